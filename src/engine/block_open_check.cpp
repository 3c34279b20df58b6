/*
 * Tests whether a block of n hours may start at (d, h): split hour, Pb hours, the lesson's Mv at
 * the first hour, HoursOpen and the classes' Dd marks.
 */
#include "engine/block_open_check.h"

#include "data/class_lesson_members.h"
#include "engine/placement_tests.h"

namespace orvanta {
namespace {

bool SplitHourInBlock(const LessonType* lesson, int n, int h) {
  if (lesson == nullptr || lesson->Nl <= 0) return false;
  // With Nl 3, no block starts at 3, and 3 hours from hour 2 are refused while 2 pass.
  return h == lesson->Nl || (h < lesson->Nl && h + n - 1 > lesson->Nl);
}

}  // namespace

bool BlockOpenAt(const SchoolData& data, const CommonType& common, int n, int d, int h) {
  const LessonType* lesson = data.lessons.Find(common.Le);
  if (SplitHourInBlock(lesson, n, h) || !common.Mv(d, h)) return false;
  for (int k = 0; k < n; ++k) {
    if (lesson != nullptr && !lesson->Pb(d, h + k)) return false;
  }
  if (!HoursOpen(data, common.No, d, h, n)) return false;
  return VisitMembers(data.classes, common.CN, common.CX, [&](const ClssType& clss) {
    for (int k = 0; k < n; ++k) {
      if (clss.Dd(d, h + k) > 0) return false;
    }
    return true;
  });
}

}  // namespace orvanta
