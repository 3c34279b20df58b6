// Measures how often "Otomat" lets the window process its input on generated demo schools: the
// scans (each one asks), the longest time between two asks, and the longest slice the teacher
// screen gives the window (it takes a turn at most every 20 ms, so its slice is that interval
// plus the longest gap between asks). The window stays responsive while the slice is under
// 50 ms. The gaps are measured on the wall clock and in processor time; on a busy machine the
// wall-clock gap also holds the time other processes had the processor.
//
//   run_slices [CLASSES...]     (default: 12 24 48)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "data/record_defaults.h"
#include "demo/demo_school.h"
#include "engine/auto_placement.h"

namespace {

using namespace orvanta;
using Clock = std::chrono::steady_clock;

constexpr double kTurnIntervalMs = 20.0;  // TTeDisForm::kYieldInterval

class MeasuringControl : public RunControl {
 public:
  RunCommand ProcessPendingInput() override {
    const Clock::time_point now = Clock::now();
    const std::clock_t cpu_now = std::clock();
    if (scans_ > 0) {
      longest_gap_ms_ =
          std::max(longest_gap_ms_, std::chrono::duration<double, std::milli>(now - last_).count());
      longest_cpu_gap_ms_ = std::max(
          longest_cpu_gap_ms_, 1000.0 * static_cast<double>(cpu_now - last_cpu_) / CLOCKS_PER_SEC);
    }
    last_ = now;
    last_cpu_ = cpu_now;
    ++scans_;
    return RunCommand::kNone;
  }
  long long scans() const { return scans_; }
  double longest_gap_ms() const { return longest_gap_ms_; }
  double longest_cpu_gap_ms() const { return longest_cpu_gap_ms_; }

 private:
  Clock::time_point last_;
  std::clock_t last_cpu_ = 0;
  double longest_cpu_gap_ms_ = 0;
  long long scans_ = 0;
  double longest_gap_ms_ = 0;
};

void MeasureSchool(int classes) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  demo::GenerateDemoSchool(data, classes, 1000 + static_cast<uint64_t>(classes));
  MeasuringControl control;
  AutoPlacement placement(data, control);
  const Clock::time_point start = Clock::now();
  placement.RunAll(0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%7d %8.2f %10lld %10.0f %10.3f %10.3f %9.1f\n", classes, seconds, control.scans(),
              control.scans() / std::max(seconds, 1e-9), control.longest_gap_ms(),
              control.longest_cpu_gap_ms(), kTurnIntervalMs + control.longest_cpu_gap_ms());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {12, 24, 48};
  std::printf("classes  seconds      scans    scans/s    gap ms  cpu gap ms  slice ms\n");
  for (int classes : sizes) MeasureSchool(classes);
  return 0;
}
