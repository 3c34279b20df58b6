// Measures how often "Otomat" lets the window process its input on generated demo schools: the
// scans (each one asks), the longest time between two asks, and the longest slice the teacher
// screen gives the window (it takes a turn at most every 20 ms, so its slice is that interval
// plus the longest gap between asks). The window stays responsive while the slice is under
// 50 ms.
//
//   run_slices [CLASSES...]     (default: 12 24 48)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    if (scans_ > 0) {
      longest_gap_ms_ =
          std::max(longest_gap_ms_, std::chrono::duration<double, std::milli>(now - last_).count());
    }
    last_ = now;
    ++scans_;
    return RunCommand::kNone;
  }
  long long scans() const { return scans_; }
  double longest_gap_ms() const { return longest_gap_ms_; }

 private:
  Clock::time_point last_;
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
  std::printf("%7d %9.2f %12lld %12.0f %12.3f %12.1f\n", classes, seconds, control.scans(),
              control.scans() / std::max(seconds, 1e-9), control.longest_gap_ms(),
              kTurnIntervalMs + control.longest_gap_ms());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {12, 24, 48};
  std::printf("classes  seconds        scans    scans/s  longest gap ms  slice ms\n");
  for (int classes : sizes) MeasureSchool(classes);
  return 0;
}
