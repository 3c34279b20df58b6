#include "demo/demo_school_tight.h"

#include <map>

#include "data/recount.h"
#include "demo/demo_school_catalogue.h"
#include "demo/demo_school_plan.h"
#include "demo/demo_school_random.h"

namespace orvanta::demo {
namespace {

// Kept apart from the generator's own sequence, so the tight school is the normal one plus its
// closed slots.
constexpr uint64_t kTightSeedSalt = 0x7469676874ULL;

// Each teacher's lessons in the known week, by teacher No.
std::map<int, WeekMask> KnownBusy(const SchoolData& data, const DemoSchool& school) {
  std::map<int, WeekMask> busy;
  for (const KnownBlock& block : school.known_week) {
    const CommonType* common = data.commons.Find(block.common_no);
    for (int i = 1; common != nullptr && i <= common->TX; ++i) {
      busy[common->TN(i)] |= BlockMask({block.day, block.hour, block.length});
    }
  }
  return busy;
}

void CloseFreeSlots(TeacherType& teacher, WeekMask busy, DemoRandom& random) {
  for (int d = 1; d <= kDemoDays; ++d) {
    const bool day_free = (busy & BlockMask({d, 1, kDemoHours})) == 0;
    for (int h = 1; h <= kDemoHours; ++h) {
      if (busy & BlockMask({d, h, 1})) continue;
      if (day_free || random.Below(3) != 0) teacher.Mv(d, h) = false;
    }
  }
}

}  // namespace

void TightenDemoSchool(SchoolData& data, const DemoSchool& school, uint64_t seed) {
  DemoRandom random(seed ^ kTightSeedSalt);
  const std::map<int, WeekMask> busy = KnownBusy(data, school);
  for (TeacherType& teacher : data.teachers) {
    const auto found = busy.find(teacher.No);
    CloseFreeSlots(teacher, found != busy.end() ? found->second : 0, random);
  }
  RecountAll(data);
}

}  // namespace orvanta::demo
