/*
 * Registers the "demo" command. It fills an empty open program set with a generated school,
 * optionally tightens it, saves it and prints the counts and hour totals. A set that already holds
 * definitions is refused with exit code 1 before anything is generated or saved.
 */
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "data/hour_totals.h"
#include "data/program_set_io.h"
#include "demo/demo_school.h"
#include "demo/demo_school_catalogue.h"
#include "demo/demo_school_tight.h"

namespace orvanta::cli {
namespace {

constexpr const char* kSetNotEmpty =
    "Açık program boş değil: örnek okul yalnızca dersi, sınıfı, dersliği, öğretmeni ve sınıf "
    "dersi olmayan bir programa kurulabilir.";

struct DemoOptions {
  int classes = demo::kDefaultDemoClasses;
  uint64_t seed = demo::kDefaultDemoSeed;
  bool tight = false;
};

void RunDemo(CliContext& context, const DemoOptions& options) {
  SchoolData& data = context.Data();
  // Checked before generating, so a refusal leaves the set untouched.
  if (demo::HoldsDefinitions(data)) {
    std::cerr << kSetNotEmpty << "\n";
    throw CLI::RuntimeError(1);
  }
  const demo::DemoSchool school = demo::GenerateDemoSchool(data, options.classes, options.seed);
  // The tightening step uses the same seed as the generation.
  if (options.tight) demo::TightenDemoSchool(data, school, options.seed);
  // Saved once, after both steps, so a tight school is never saved untightened; the totals below
  // are computed from the saved data.
  SaveAll(data);
  const HourTotals hours = ComputeHourTotals(data);
  std::cout << "Örnek okul kuruldu: " << data.classes.Count() << " sınıf, " << data.teachers.Count()
            << " öğretmen, " << data.rooms.Count() << " derslik, " << data.commons.Count()
            << " sınıf dersi, " << data.duties.Count() << " nöbet yeri (tohum " << options.seed
            << ")\n"
            << "Toplam: " << hours.total << "  Yerleşen: " << hours.placed
            << "  Kalan: " << hours.remaining() << "\n";
}

}  // namespace

void AddDemoCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "demo", "Boş açık programa örnek bir okul kurar (tam yerleşebilir bir hafta) ve kaydeder");
  auto options = std::make_shared<DemoOptions>();
  // CLI::Range rejects a count outside 1..kMaxDemoClasses during parsing, before the callback
  // runs.
  command->add_option("--classes", options->classes, "Sınıf sayısı, 9..12. sınıflara dağıtılır")
      ->check(CLI::Range(1, demo::kMaxDemoClasses))
      ->option_text("N");
  command->add_option("--seed", options->seed, "Aynı tohum aynı okulu verir")->option_text("S");
  command->add_flag("--tight", options->tight,
                    "Sıkı okul: öğretmenlerin boş saatlerinin çoğu kapalı, boş günleri izin günü "
                    "(yine tam yerleşebilir)");
  command->callback([&context, options] { RunDemo(context, *options); });
}

}  // namespace orvanta::cli
