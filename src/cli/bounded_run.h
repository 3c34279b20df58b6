#pragma once

// The run control of orvanta-cli's long runs (autoplace, arrange): nobody presses "Durdur" on
// the command line, so the run stops as "Durdur" would when its time limit (--seconds) has passed
// or SIGINT or SIGTERM arrives (console_platform.h). While it runs on a terminal it shows its
// progress on one line of standard error, once a second: the elapsed time as the screens' timer
// shows it, the tour, the level and the hours placed of the total; elsewhere it writes one
// summary line at the end.

#include <chrono>
#include <iosfwd>
#include <string>

#include "data/school_data.h"
#include "engine/run_control.h"

namespace orvanta::cli {

class BoundedRun : public RunControl {
 public:
  enum class StopReason { kNone, kTimeLimit, kSignal };

  // seconds <= 0: no time limit. The data must outlive the control; the run may change it.
  BoundedRun(const SchoolData& data, int seconds, std::ostream& progress, bool on_terminal);

  RunCommand ProcessPendingInput() override;
  void RunStarted() override;
  void LevelChanged(int level) override { level_ = level; }
  void TourChanged(int tour) override { tour_ = tour; }

  StopReason stop_reason() const { return stop_reason_; }
  int seconds() const { return seconds_; }
  // After the run: ends the progress line on a terminal, writes the summary line elsewhere.
  void Finish();
  // "00:00:05  Tur 2  Seviye 3  Yerleşen 850/960" (no tour for runs without tours).
  std::string ProgressText() const;

 private:
  using Clock = std::chrono::steady_clock;
  int ElapsedSeconds() const;

  const SchoolData& data_;
  int seconds_;
  std::ostream& progress_;
  bool on_terminal_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point next_report_ = start_;
  StopReason stop_reason_ = StopReason::kNone;
  int tour_ = 0;
  int level_ = 0;
};

// Tells on standard output why a stopped run ended and that its work was saved, and returns
// the exit code: 0 after the time limit, 128 + the signal after a signal. 0 when not stopped.
int ReportStop(const BoundedRun& control);

}  // namespace orvanta::cli
