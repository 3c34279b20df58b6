// The automatic runs of the teacher timetable screen and the screen's side of their control.

#include <algorithm>

#include "screens/te_dis_form.h"

namespace orvanta {

namespace {

// Returns the interval from `from` to `to` as fractional milliseconds, so gaps shorter than one
// millisecond still add to the slice statistics.
double MillisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

void TTeDisForm::RunAutomatic(const char* component, const Run& run) {
  // A second call while a run is going returns at once and does not run its callback.
  if (running_) return;
  running_ = true;
  pending_ = RunCommand::kNone;
  elapsed_seconds_ = 0;
  level_ = 0;
  slices_ = {};
  run_start_ = last_yield_ = std::chrono::steady_clock::now();
  Changed();
  RunResult result;
  try {
    result = run();
  } catch (...) {
    running_ = completing_ = false;
    Refresh();
    throw;
  }
  const auto end = std::chrono::steady_clock::now();
  // The stretch from the last yield to the end is a slice as well; without this line a long final
  // stretch would be missing from the longest gap in the log.
  slices_.longest_ms = std::max(slices_.longest_ms, MillisecondsBetween(last_yield_, end));
  slices_.total_ms = MillisecondsBetween(run_start_, end);
  running_ = completing_ = false;
  app_.log.Write(kFormName, component,
                 result.message + " (" + std::to_string(slices_.yields) + " ara, en uzun " +
                     std::to_string(static_cast<int>(slices_.longest_ms)) + " ms)");
  Refresh();
  app_.ui.ShowMessage(result.details.empty() ? result.message
                                             : result.message + "\n\n" + result.details);
}

// Called again and again from inside the run and cheap until kYieldInterval has passed since the
// last yield. It then processes input and hands out the pending command once, resetting it to
// kNone so that each command is returned a single time.
RunCommand TTeDisForm::ProcessPendingInput() {
  ++slices_.scans;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_yield_ < kYieldInterval) return RunCommand::kNone;
  slices_.longest_ms = std::max(slices_.longest_ms, MillisecondsBetween(last_yield_, now));
  ++slices_.yields;
  if (process_input) process_input();
  // The time is taken after process_input, so the time spent handling input does not count toward
  // the next work slice.
  last_yield_ = std::chrono::steady_clock::now();
  // While completing, a stop is requested once kCompleteTimeLimit has passed since the run began.
  if (completing_ && last_yield_ - run_start_ >= kCompleteTimeLimit) pending_ = RunCommand::kStop;
  const RunCommand command = pending_;
  pending_ = RunCommand::kNone;
  return command;
}

void TTeDisForm::RunStarted() {
  elapsed_seconds_ = 0;
  Changed();
}

void TTeDisForm::TeacherSelected(int teacher_no) {
  // The click handler runs only when the teacher is listed; otherwise the selection and the week
  // stay as they were.
  if (entity_grid().SelectNo(teacher_no)) EntityGridClick();
}

void TTeDisForm::CommonSelected(int common_no) {
  if (common_grid().SelectNo(common_no)) TimetableScreen::CommonGridClick();
}

void TTeDisForm::BlockPlaced() { Refresh(); }

}  // namespace orvanta
