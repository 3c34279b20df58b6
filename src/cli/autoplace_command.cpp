/*
 * Implements the autoplace subcommand. It runs either the completion search or AutoPlacement, for
 * all teachers or for one, under a BoundedRun, and then saves whatever the run left, whatever the
 * result. It prints the engine's message, a placement summary, the elapsed time and the day
 * shortage report, and exits with ReportStop's status. The parser makes --seed need --complete and
 * keeps --complete and --teacher apart.
 */
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>

#include "cli/bounded_run.h"
#include "cli/commands.h"
#include "cli/console_platform.h"
#include "cli/placement_summary.h"
#include "data/program_set_io.h"
#include "engine/auto_placement.h"
#include "engine/completion_search.h"
#include "engine/day_shortage.h"

namespace orvanta::cli {
namespace {

struct AutoplaceOptions {
  int teacher_no = 0;
  int seconds = 0;
  bool complete = false;
  // Used only with --complete; without --seed it is 1.
  uint64_t seed = 1;
};

RunResult RunEngine(SchoolData& data, RunControl& control, const AutoplaceOptions& options) {
  if (options.complete) {
    CompletionSearch completion(data, control);
    // A time limit selects kNoMoveBound and no limit selects kDefaultMoveBound; for example,
    // --complete --seconds 60 searches with kNoMoveBound.
    return completion.Run(options.seed, options.seconds > 0 ? CompletionSearch::kNoMoveBound
                                                            : CompletionSearch::kDefaultMoveBound);
  }
  AutoPlacement placement(data, control);
  // teacher_no 0 means --teacher was not given, so every teacher is placed with none selected.
  return options.teacher_no != 0 ? placement.RunTeacher(options.teacher_no)
                                 : placement.RunAll(/*selected_teacher_no=*/0);
}

void RunAutoplace(CliContext& context, const AutoplaceOptions& options) {
  SchoolData& data = context.Data();
  // Checked before any engine runs, so an unknown number changes nothing and saves nothing.
  if (options.teacher_no != 0 && !data.teachers.Has(options.teacher_no)) {
    std::cerr << "Bu No'ya sahip bir öğretmen yok: " << options.teacher_no << "\n";
    throw CLI::RuntimeError(1);
  }
  BoundedRun control(data, options.seconds, std::cerr, StandardErrorIsTerminal());
  const auto start = std::chrono::steady_clock::now();
  InstallStopSignals();
  const RunResult result = RunEngine(data, control, options);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  control.Finish();
  // Saved whatever the result, unlike arrange: even a stopped run keeps its placements.
  SaveAll(data);
  RestoreStopSignals();
  std::cout << result.message << "\n";
  PrintSummary(std::cout, SummarisePlacement(data));
  std::cout << "Süre: " << std::fixed << std::setprecision(2) << elapsed.count() << " sn\n";
  const std::vector<DayShortage> shortages = FindDayShortages(data);
  std::cout << DayShortageReport(data, shortages);
  // The hint is printed when any shortage would fit with one plus one, which is the setting that
  // the suggested command turns on.
  if (std::ranges::any_of(shortages, &DayShortage::fits_with_one_plus_one)) {
    std::cout << "Komut satırında: orvanta-cli placement-settings --set 5=E\n";
  }
  // A nonzero stop status becomes the exit code only after all the output has been printed.
  if (const int exit_code = ReportStop(control); exit_code != 0) {
    throw CLI::RuntimeError(exit_code);
  }
}

}  // namespace

void AddAutoplaceCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "autoplace",
      "Otomatik yerleştirir (Otomat; --teacher ile yalnızca o öğretmen, --complete ile kalan "
      "saatleri tamamlama araması) ve kaydeder");
  auto options = std::make_shared<AutoplaceOptions>();
  command->add_option("--teacher", options->teacher_no, "Öğretmenin No'su (Öğretmen)")
      ->option_text("NO");
  command
      ->add_option("--seconds", options->seconds,
                   "En çok bu kadar saniye çalışır, sonra Durdur gibi durur ve kaydeder")
      ->check(CLI::Range(1, 1000000))
      ->option_text("N");
  CLI::Option* complete = command->add_flag(
      "--complete", options->complete,
      "Tamamla: Otomat'ın bıraktığı saatleri daha güçlü bir aramayla yerleştirir");
  command->add_option("--seed", options->seed, "Tamamlama aramasının tohumu (aynı tohum aynı sonuç)")
      ->needs(complete)
      ->option_text("S");
  // Together with needs above, this keeps --teacher out of completion runs.
  complete->excludes("--teacher");
  command->callback([&context, options] { RunAutoplace(context, *options); });
}

}  // namespace orvanta::cli
