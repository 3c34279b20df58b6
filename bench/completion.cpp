// Measures "Otomat" and "Otomat" followed by the completion search ("Tamamla") on generated demo
// schools, normal and tight (demo --tight), and on real schools given as folders of record
// files: one row per school with the hours to place, the hours each leaves unplaced, the
// teachers' gaps after each, the processor seconds each took, Otomat's tries per second, the
// completion's clash search moves, its one-block moves, those per second of the whole completion
// and (block, slot) pairs weighed per second, and whether
// the result keeps every rule (check --rules) and invariant.
//
//   completion [--otomat-seconds S] [--complete-seconds S] [--sizes 12,24,...] [--why]
//              [--seed S] [SCHOOL_DIR...]
//
// --why lists, after each school, the class lessons left incomplete and those of them that
// cannot be placed whole under the school's settings.
//
// Each run is bounded by processor time, as `--seconds` bounds it by the clock (a stopped Otomat
// keeps what it placed); the completion gets six times as long above 3000 hours, and no move
// bound. Demo schools use the seed of the autoplace benchmark; the completion uses seed 1 unless
// --seed says otherwise.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "cli/placement_summary.h"
#include "data/record_defaults.h"
#include "data/recount.h"
#include "demo/demo_school.h"
#include "demo/demo_school_tight.h"
#include "engine/auto_placement.h"
#include "engine/completion_search.h"
#include "engine/day_shortage.h"
#include "engine/invariant_check.h"
#include "engine/rule_judge.h"
#include "engine/run_control.h"

namespace {

using namespace orvanta;
namespace fs = std::filesystem;

constexpr uint64_t kSeedBase = 1000;

struct Settings {
  bool why = false;  // --why: which unplaced hours cannot be placed at all
  int otomat_seconds = 10;
  int complete_seconds = 10;
  uint64_t seed = 1;  // the completion's
  std::vector<int> sizes = {12, 24, 48, 96};
  std::vector<std::string> schools;
};

struct Measured {
  int unplaced;
  int gaps;
  double seconds;
};

Measured Measure(SchoolData& data, double seconds) {
  const cli::PlacementSummary summary = cli::SummarisePlacement(data);
  return {summary.remaining, summary.gaps, seconds};
}

// The class lessons left incomplete, then those the automatic runs can never complete under the
// school's settings (as orvanta-cli and the screen report them).
void ExplainUnplaced(const SchoolData& data) {
  for (const CommonType& common : data.commons) {
    if (common.TX <= 0 || common.Pt >= common.Wl) continue;
    const LessonType* lesson = data.lessons.Find(common.Le);
    std::printf("    %-24s %d of %d placed\n",
                lesson != nullptr ? lesson->Lesson.Text().c_str() : "?", common.Pt, common.Wl);
  }
  std::printf("%s", DayShortageReport(data, FindDayShortages(data)).c_str());
}

// Stops a run as "Durdur" would once it has used this much processor time: on a shared machine
// a wall-clock bound gives a busy run less work. The clock is read on every 64th poll only.
class CpuBound : public RunControl {
 public:
  explicit CpuBound(double seconds) : limit_(static_cast<std::clock_t>(seconds * CLOCKS_PER_SEC)) {}
  RunCommand ProcessPendingInput() override {
    if (!stopped_ && ++polls_ % 64 == 0) stopped_ = std::clock() - start_ >= limit_;
    return stopped_ ? RunCommand::kStop : RunCommand::kNone;
  }
  double Seconds() const { return static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC; }

 private:
  std::clock_t limit_;
  std::clock_t start_ = std::clock();
  int64_t polls_ = 0;
  bool stopped_ = false;
};

void RunSchool(const std::string& name, SchoolData& data, const Settings& settings) {
  const int total = cli::SummarisePlacement(data).total;

  CpuBound otomat_control(settings.otomat_seconds);
  AutoPlacement otomat(data, otomat_control);
  otomat.RunAll(0);
  const double cpu = otomat_control.Seconds();
  const Measured after_otomat = Measure(data, cpu);
  const double tries_per_second = cpu > 0 ? otomat.search().tries() / cpu : 0;

  const int seconds = settings.complete_seconds * (total > 3000 ? 6 : 1);
  CpuBound complete_control(seconds);
  CompletionSearch completion(data, complete_control);
  completion.Run(settings.seed, CompletionSearch::kNoMoveBound);
  const Measured after_completion = Measure(data, complete_control.Seconds());
  const double completion_cpu = std::max(after_completion.seconds, 1e-3);

  const bool sound = CheckInvariants(data).empty() && JudgeRules(data).empty();
  if (settings.why) ExplainUnplaced(data);
  std::printf("%-26s %6d | %6d %6d %7.2f %10.0f | %6d %6d %7.2f %11lld %9lld %9.0f %9.0f | %s\n",
              name.c_str(), total, after_otomat.unplaced, after_otomat.gaps, after_otomat.seconds,
              tries_per_second, after_completion.unplaced, after_completion.gaps,
              after_completion.seconds, static_cast<long long>(completion.clash_moves()),
              static_cast<long long>(completion.moves()), completion.moves() / completion_cpu,
              completion.candidates() / completion_cpu, sound ? "yes" : "NO");
  std::fflush(stdout);
}

void RunDemo(int classes, bool tight, const Settings& settings) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  const uint64_t seed = kSeedBase + static_cast<uint64_t>(classes);
  const demo::DemoSchool school = demo::GenerateDemoSchool(data, classes, seed);
  if (tight) demo::TightenDemoSchool(data, school, seed);
  RunSchool("demo " + std::to_string(classes) + (tight ? " tight" : ""), data, settings);
}

// Opens a copy of the school's record files in a fresh data root, as orvanta-cli would.
void RunRealSchool(const fs::path& folder, const Settings& settings) {
  const fs::path root = fs::temp_directory_path() / ("orvanta-bench-" + folder.filename().string());
  fs::remove_all(root);
  {
    cli::CliContext init;
    init.root_option = root.string();
    init.Data();
  }
  const fs::path set = root / "Quillen" / "Orvanta" / "01";
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".prg") {
      fs::copy_file(entry.path(), set / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  cli::CliContext context;
  context.root_option = root.string();
  RunSchool(folder.filename().string(), context.Data(), settings);
  fs::remove_all(root);
}

std::vector<int> ParseSizes(const char* text) {
  std::vector<int> sizes;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) sizes.push_back(std::stoi(item));
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--otomat-seconds") == 0 && has_value) {
      settings.otomat_seconds = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--complete-seconds") == 0 && has_value) {
      settings.complete_seconds = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--seed") == 0 && has_value) {
      settings.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--why") == 0) {
      settings.why = true;
    } else if (std::strcmp(argv[i], "--sizes") == 0 && has_value) {
      settings.sizes = ParseSizes(argv[++i]);
    } else {
      settings.schools.push_back(argv[i]);
    }
  }
  std::printf("%-26s %6s | %-36s | %-73s | %s\n", "", "", "Otomat", "Otomat + Tamamla", "");
  std::printf("%-26s %6s | %6s %6s %7s %10s | %6s %6s %7s %11s %9s %9s %9s | %s\n", "school",
              "hours", "left", "gaps", "cpu s", "tries/s", "left", "gaps", "cpu s", "clash moves",
              "moves", "moves/s", "pairs/s", "rules ok");
  for (const bool tight : {false, true}) {
    for (const int classes : settings.sizes) RunDemo(classes, tight, settings);
  }
  for (const std::string& folder : settings.schools) RunRealSchool(folder, settings);
  return 0;
}
