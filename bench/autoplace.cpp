// Measures "Otomat" on generated demo schools: one row per school size with the classes,
// teachers, hours to place, the share placed, the teachers' gaps and lone days, the seconds the
// run took, the process's peak memory so far, and the tries of the block search with their rate
// per second of processor time. Every school has a complete placement (the demo
// school is built from one), so the share placed measures the engine alone.
//
//   autoplace [CLASSES...]     (default: 12 24 48 96)

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/placement_summary.h"
#include "cli/unattended_run.h"
#include "data/record_defaults.h"
#include "engine/auto_placement.h"
#include "demo/demo_school.h"
#include "peak_memory.h"

namespace {

using namespace orvanta;

// Each size has its own fixed seed, so a row is comparable from one build to the next.
constexpr uint64_t kSeedBase = 1000;

void MeasureSchool(int classes) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  demo::GenerateDemoSchool(data, classes, kSeedBase + static_cast<uint64_t>(classes));

  cli::UnattendedRun control;
  AutoPlacement placement(data, control);
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  placement.RunAll(/*selected_teacher_no=*/0);
  const double cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const int64_t tries = placement.search().tries();

  const cli::PlacementSummary summary = cli::SummarisePlacement(data);
  const double share = summary.total > 0 ? 100.0 * summary.placed / summary.total : 100.0;
  std::printf("%7d %9d %6d %8.2f %6d %6d %9.2f %9.1f %11lld %10.0f\n", classes,
              data.teachers.Count(), summary.total, share, summary.gaps, summary.lone_days,
              elapsed.count(), bench::PeakMemoryMiB(), static_cast<long long>(tries),
              cpu > 0 ? tries / cpu : 0.0);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {12, 24, 48, 96};
  std::printf(
      "classes  teachers  hours  placed%%   gaps   lone   seconds  peak MiB       tries    tries/s\n");
  for (int classes : sizes) MeasureSchool(classes);
  return 0;
}
