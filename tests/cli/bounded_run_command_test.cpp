/*
 * Tests time-limited automatic placement through the command line and through the BoundedRun
 * controller directly. The command tests build tight demo schools with fixed seeds and stop
 * autoplace after a second or two. The saved week must then pass check with its rules, and option
 * combinations outside the allowed ones must be refused. The direct tests drive BoundedRun with a
 * progress stream that is not a terminal, covering a SIGTERM stop and its exit status, and the
 * progress line.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/bounded_run.h"
#include "cli/command_runner.h"
#include "cli/console_platform.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

class BoundedRunCommandTest : public ::testing::Test {
 protected:
  CommandResult Run(const std::vector<std::string>& args) { return RunCommand(root_.path(), args); }

  TempDir root_;
};

TEST_F(BoundedRunCommandTest, AutoplaceStopsAtItsTimeLimitSavesAndSaysSo) {
  // With a tight 24-class school and a fixed seed, the one-second limit is expected to run out
  // before placement ends.
  ASSERT_EQ(Run({"demo", "--classes", "24", "--tight", "--seed", "5"}).exit_code, 0);
  const CommandResult run = Run({"autoplace", "--seconds", "1"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("Süre sınırı (1 sn) doldu"), std::string::npos) << run.out;
  // Not on a terminal: one summary line on standard error.
  EXPECT_NE(run.err.find("00:00:01  Tur "), std::string::npos) << run.err;

  // What was placed before the stop must have been saved consistent and with no broken placement
  // rule.
  const CommandResult check = Run({"check", "--rules"});
  EXPECT_EQ(check.exit_code, 0) << check.out;
  EXPECT_NE(check.out.find("Yerleşim tutarlı."), std::string::npos);
  EXPECT_NE(check.out.find("kurallarına aykırı blok yok"), std::string::npos) << check.out;
}

TEST_F(BoundedRunCommandTest, CompletionAfterOtomatLeavesNoMoreUnplacedAndNoBrokenRule) {
  ASSERT_EQ(Run({"demo", "--classes", "12", "--tight", "--seed", "2"}).exit_code, 0);
  ASSERT_EQ(Run({"autoplace", "--seconds", "1"}).exit_code, 0);
  // --complete runs on top of the first bounded run, and the JSON report must then show a
  // consistent week with no rule findings.
  const CommandResult complete = Run({"autoplace", "--complete", "--seconds", "2", "--seed", "4"});
  ASSERT_EQ(complete.exit_code, 0) << complete.err;
  const CommandResult check = Run({"check", "--rules", "--json"});
  ASSERT_EQ(check.exit_code, 0) << check.out;
  const nlohmann::json report = nlohmann::json::parse(check.out);
  EXPECT_TRUE(report["consistent"].get<bool>());
  EXPECT_TRUE(report["rule_findings"].empty()) << check.out;
}

TEST_F(BoundedRunCommandTest, CompleteTakesNoTeacherAndSeedNeedsComplete) {
  ASSERT_EQ(Run({"demo", "--classes", "4"}).exit_code, 0);
  // --complete and --teacher are refused together, --seed without --complete is refused, and
  // arrange gaps-all refuses a zero-second limit.
  EXPECT_NE(Run({"autoplace", "--complete", "--teacher", "1"}).exit_code, 0);
  EXPECT_NE(Run({"autoplace", "--seed", "3"}).exit_code, 0);
  EXPECT_NE(Run({"arrange", "gaps-all", "--seconds", "0"}).exit_code, 0);
}

TEST(BoundedRun, AStopSignalStopsTheRunAsDurdur) {
  SchoolData data("/nonexistent");
  std::ostringstream progress;
  cli::BoundedRun control(data, 0, progress, /*on_terminal=*/false);
  cli::InstallStopSignals();
  // Nothing is pending before a signal. raise runs the installed handler before returning, so the
  // next poll reports a stop caused by the signal.
  EXPECT_EQ(control.ProcessPendingInput(), RunCommand::kNone);
  std::raise(SIGTERM);
  EXPECT_EQ(control.ProcessPendingInput(), RunCommand::kStop);
  EXPECT_EQ(control.stop_reason(), cli::BoundedRun::StopReason::kSignal);
  cli::RestoreStopSignals();
  // Handlers are restored before the report so no later test runs with them. The status follows
  // the shell convention: 128 + 15 = 143 for SIGTERM.
  EXPECT_EQ(cli::ReportStop(control), 128 + SIGTERM);
}

TEST(BoundedRun, ProgressShowsTheElapsedTimeAsTheScreenTimer) {
  SchoolData data("/nonexistent");
  std::ostringstream progress;
  cli::BoundedRun control(data, 0, progress, /*on_terminal=*/false);
  // Tour and level show as numbers; with no time passed and an empty school the line shows zero
  // seconds and 0/0 placed.
  control.RunStarted();
  control.TourChanged(2);
  control.LevelChanged(3);
  EXPECT_EQ(control.ProgressText(), "00:00:00  Tur 2  Seviye 3  Yerleşen 0/0");
}

}  // namespace
}  // namespace orvanta::testing
