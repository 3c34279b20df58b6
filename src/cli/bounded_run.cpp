/*
 * Implements the run control declared in bounded_run.h. The engine calls RunStarted once and then
 * ProcessPendingInput over and over. That call decides whether to stop and, on a terminal, redraws
 * the progress line at most once a second. LevelChanged and TourChanged only store the numbers
 * that ProgressText reads. Once a stop reason is set it stays set, and ReportStop turns it into a
 * message and an exit code.
 */
#include "cli/bounded_run.h"

#include <iostream>

#include "cli/console_platform.h"
#include "data/hour_totals.h"
#include "engine/elapsed_time.h"

namespace orvanta::cli {

BoundedRun::BoundedRun(const SchoolData& data, int seconds, std::ostream& progress,
                       bool on_terminal)
    : data_(data), seconds_(seconds), progress_(progress), on_terminal_(on_terminal) {}

// Resetting the clock here makes the time limit and the elapsed time count from the run's start,
// not from the control's construction.
void BoundedRun::RunStarted() {
  start_ = Clock::now();
  next_report_ = start_ + std::chrono::seconds(1);
}

RunCommand BoundedRun::ProcessPendingInput() {
  // A stop is sticky: once a reason is set, later calls return kStop without checking again.
  if (stop_reason_ != StopReason::kNone) return RunCommand::kStop;
  const Clock::time_point now = Clock::now();
  // The signal is checked first, so when a signal has arrived and the limit has also passed, the
  // reason is kSignal.
  if (ReceivedStopSignal() != 0) {
    stop_reason_ = StopReason::kSignal;
  } else if (seconds_ > 0 && now - start_ >= std::chrono::seconds(seconds_)) {
    stop_reason_ = StopReason::kTimeLimit;
  }
  if (on_terminal_ && now >= next_report_) {
    progress_ << '\r' << ProgressText() << "   " << std::flush;
    next_report_ += std::chrono::seconds(1);
    // After a gap the schedule restarts from now instead of catching up. With a report due at 3 s
    // and a call at 4.5 s, one line is drawn, 3 + 1 = 4 is still behind, and the next report is
    // due at 5.5 s.
    if (next_report_ < now) next_report_ = now + std::chrono::seconds(1);
  }
  return stop_reason_ == StopReason::kNone ? RunCommand::kNone : RunCommand::kStop;
}

int BoundedRun::ElapsedSeconds() const {
  // Truncates toward zero: 5.9 s of running gives 5.
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start_).count());
}

std::string BoundedRun::ProgressText() const {
  const HourTotals totals = ComputeHourTotals(data_);
  std::string text = ElapsedTimeText(ElapsedSeconds());
  if (tour_ > 0) text += "  Tur " + std::to_string(tour_);
  text += "  Seviye " + std::to_string(level_);
  text += "  Yerleşen " + std::to_string(totals.placed) + "/" + std::to_string(totals.total);
  return text;
}

void BoundedRun::Finish() {
  if (on_terminal_) {
    // The trailing spaces wipe what is left of a longer earlier line before the newline ends it.
    progress_ << '\r' << ProgressText() << "   \n" << std::flush;
  } else {
    progress_ << ProgressText() << "\n" << std::flush;
  }
}

int ReportStop(const BoundedRun& control) {
  switch (control.stop_reason()) {
    case BoundedRun::StopReason::kNone:
      return 0;
    case BoundedRun::StopReason::kTimeLimit:
      std::cout << "Süre sınırı (" << control.seconds()
                << " sn) doldu: çalışma durduruldu, yapılanlar kaydedildi.\n";
      return 0;
    case BoundedRun::StopReason::kSignal:
      std::cout << "Kesme isteği alındı: çalışma durduruldu, yapılanlar kaydedildi.\n";
      return ExitCodeForSignal(ReceivedStopSignal());
  }
  return 0;
}

}  // namespace orvanta::cli
