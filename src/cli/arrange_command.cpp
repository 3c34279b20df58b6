/*
 * Implements the arrange subcommand. It checks the teacher number, then runs one Arrangement step
 * under a BoundedRun that can stop it on a time limit or on a stop signal. It then saves, and
 * prints the outcome message, a placement summary and the elapsed time. The exit status comes from
 * the stop report first and from the outcome second. gaps-all is the only mode that needs no
 * teacher.
 */
#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>

#include "cli/bounded_run.h"
#include "cli/commands.h"
#include "cli/console_platform.h"
#include "cli/placement_summary.h"
#include "data/program_set_io.h"
#include "engine/arrangement.h"

namespace orvanta::cli {
namespace {

// Filled by the parser. teacher_no stays 0 without --teacher, and seconds stays 0 without
// --seconds, since its range starts at 1.
struct ArrangeOptions {
  std::string mode;
  int teacher_no = 0;
  int seconds = 0;
};

// IsMember already limits mode to four values, so any mode not matched here is gaps-all.
ArrangementOutcome RunMode(Arrangement& arrangement, const ArrangeOptions& options) {
  if (options.mode == "gaps") return arrangement.RemoveGaps(options.teacher_no);
  if (options.mode == "lone") return arrangement.RemoveLoneDays(options.teacher_no);
  if (options.mode == "balance") return arrangement.BalanceDailyLoads(options.teacher_no);
  // "Boşlukları Al (Tümü)" keeps what each teacher's step achieved and shows no message.
  arrangement.RemoveGapsForAll();
  return ArrangementOutcome::kSucceeded;
}

void RunArrange(CliContext& context, const ArrangeOptions& options) {
  const bool for_all = options.mode == "gaps-all";
  // Checked here rather than by the parser, because gaps-all needs no teacher.
  if (!for_all && options.teacher_no <= 0) {
    throw CLI::ValidationError("--teacher", "bu düzenleme için öğretmen No'su gerekir");
  }
  SchoolData& data = context.Data();
  if (!for_all && !data.teachers.Has(options.teacher_no)) {
    std::cerr << "Bu No'ya sahip bir öğretmen yok: " << options.teacher_no << "\n";
    throw CLI::RuntimeError(1);
  }
  BoundedRun control(data, options.seconds, std::cerr, StandardErrorIsTerminal());
  Arrangement arrangement(data, control);
  const auto start = std::chrono::steady_clock::now();
  // Stop signals are caught only around the run and the save, and they are restored before
  // anything is printed.
  InstallStopSignals();
  const ArrangementOutcome outcome = RunMode(arrangement, options);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  control.Finish();
  const bool stopped = control.stop_reason() != BoundedRun::StopReason::kNone;
  // A failed command has left the grids as they were; only a result is saved, and what a
  // stopped run has kept.
  if (outcome != ArrangementOutcome::kFailed || stopped) SaveAll(data);
  RestoreStopSignals();
  const std::string_view message = ArrangementMessage(outcome);
  // gaps-all prints no message, since RunMode always reports success for it; an empty message also
  // prints nothing.
  if (!message.empty() && !for_all) std::cout << message << "\n";
  PrintSummary(std::cout, SummarisePlacement(data));
  std::cout << "Süre: " << std::fixed << std::setprecision(2) << elapsed.count() << " sn\n";
  // A stopped run returns with ReportStop's status and never reaches the failure check below, even
  // when its outcome is kFailed.
  if (stopped) {
    if (const int exit_code = ReportStop(control); exit_code != 0) {
      throw CLI::RuntimeError(exit_code);
    }
    return;
  }
  if (outcome == ArrangementOutcome::kFailed) throw CLI::RuntimeError(1);
}

}  // namespace

void AddArrangeCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "arrange",
      "Bir öğretmenin boşluklarını, tek düşen günlerini ya da günlük yükünü düzenler ve "
      "başarılı olursa kaydeder");
  // Shared so the option storage lives as long as the callback that reads it.
  auto options = std::make_shared<ArrangeOptions>();
  command
      ->add_option("mode", options->mode,
                   "gaps: Boşlukları Al, gaps-all: Boşlukları Al (Tümü), lone: Tek Düşenleri "
                   "Kaldır, balance: Düzenle")
      ->required()
      ->check(CLI::IsMember({"gaps", "gaps-all", "lone", "balance"}));
  command->add_option("--teacher", options->teacher_no, "Öğretmenin No'su")->option_text("NO");
  command
      ->add_option("--seconds", options->seconds,
                   "En çok bu kadar saniye çalışır, sonra Durdur gibi durur ve kaydeder")
      ->check(CLI::Range(1, 1000000))
      ->option_text("N");
  // context is captured by reference, so it must outlive the CLI app.
  command->callback([&context, options] { RunArrange(context, *options); });
}

}  // namespace orvanta::cli
