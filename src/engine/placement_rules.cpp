/*
 * Tests whether a block of n hours of a class lesson may start at hour h of day d under the
 * placement rules. Each predicate checks one rule against the member grids, the teachers' run
 * values and the option settings. RulesHold joins them with &&, so later rules are not evaluated
 * once one fails. DayGapHolds alone also depends on the search phase. A class group is identified
 * by the Id of a lesson's first class.
 */
#include "engine/placement_rules.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/class_lesson_members.h"
#include "engine/first_members.h"
#include "engine/gap_measures.h"
#include "engine/placement_settings.h"

namespace orvanta {
namespace {

// The hours first..last of a day, kept within the grid (a day span of 0 is empty).
struct HourSpan {
  int first;
  int last;
};
// Example: LC1 0 and LC2 0 give first 1 and last 0, so loops over the span do nothing.
HourSpan Span(int first, int last) { return {std::max(first, 1), std::min(last, kHours)}; }

// The Id of the first class of a class lesson; empty when it has none.
std::string_view FirstClassId(const SchoolData& data, const CommonType* common) {
  if (common == nullptr) return {};
  const ClssType* clss = FirstClass(data, *common);
  return clss != nullptr ? clss->Id.Raw() : std::string_view{};
}

// Walks a teacher's lessons of day d from hour `from` towards hour `to` (step +1 or -1; nothing
// when `to` lies behind) and reports whether a lesson of another class group was met; sets
// *broken when a lesson of the own group follows such a lesson.
bool MeetsOtherGroup(const SchoolData& data, const TeacherType& teacher, int d, int from, int to,
                     int step, std::string_view own_id, bool* broken) {
  bool met_other = false;
  // The comparison follows the step: with step -1 the walk goes downwards while x >= to.
  for (int x = from; step > 0 ? x <= to : x >= to; x += step) {
    const int no = teacher.Cm(d, x);
    if (no <= 0) continue;
    // A missing record yields an empty Id, which counts as another group unless own_id is empty
    // too.
    if (FirstClassId(data, data.commons.Find(no)) != own_id) {
      met_other = true;
    } else if (met_other) {
      *broken = true;
    }
  }
  return met_other;
}

// How many free hours a new block of the teacher may leave to its nearest lesson of the day.
int GapAllowance(const SchoolData& data, const TeacherType& teacher) {
  const int most_gaps = RunValueOf(teacher, RunValue::kMostWeekGaps);
  if (most_gaps <= 0) return 0;
  const int gaps = GapCount(teacher, DaysInUse(data));
  // A teacher whose week already has the most gaps allowed gets no further free hours.
  if (gaps >= most_gaps) return 0;
  // Example: most 4, current 3, longest 2 gives min(2, 1) = 1 free hour.
  return std::min(RunValueOf(teacher, RunValue::kLongestGap), most_gaps - gaps);
}

}  // namespace

bool DaySpreadHolds(const SchoolData& data, const CommonType& common, int n, int d, int h) {
  // LTP(d) is the lesson's placed hours that day. With none, any block is allowed.
  if (common.LTP(d) == 0) return true;
  // The only second block allowed on a day is a single hour with the one-plus-one setting on and
  // exactly one hour already placed.
  if (n != 1 || Setting(data.option, PlacementSetting::kOnePlusOne) != 1 || common.LTP(d) != 1) {
    return false;
  }
  // The single hour must sit directly beside a placed hour of the lesson. For example, with hour 3
  // placed, a new single at 2 or 4 passes, while one at 6 fails.
  return (h > 1 && common.LH(d, h - 1) > 0) || (h < kHours && common.LH(d, h + 1) > 0);
}

bool DailyMaximumHolds(const SchoolData& data, const CommonType& common, int n, int d) {
  return VisitMembers(data.teachers, common.TN, common.TX, [&](const TeacherType& teacher) {
    const int maximum = RunValueOf(teacher, RunValue::kDailyMaximum);
    // Blocks at least as long as the maximum always pass. Example: maximum 6, 5 hours already
    // placed that day, n = 2 gives 7 > 6 and fails, while n = 6 passes.
    return !(n < maximum && teacher.LTP(d) + n > maximum);
  });
}

bool TeacherGapRuleHolds(const SchoolData& data, const TeacherType& teacher, int n, int d, int h) {
  // The rule holds when it is switched off or the teacher has no hours that day yet.
  if (RunValueOf(teacher, RunValue::kGapRuleOff) == 1 || teacher.LTP(d) == 0) return true;
  // A lesson directly before or after the block leaves no gap.
  if (h > 1 && teacher.Cm(d, h - 1) > 0) return true;
  if (h + n < kHours && teacher.Cm(d, h + n) > 0) return true;
  // The allowance needs the whole week's gap count; a walk that meets a lesson with no free hour
  // between holds whenever the allowance cannot be negative, so the count is made only when a
  // walk needs it.
  std::optional<int> allowance;
  const auto within_allowance = [&](int free_hours) {
    // No free hour to the neighbour holds whenever the longest gap is not negative, without
    // counting the week's gaps.
    if (free_hours == 0 && RunValueOf(teacher, RunValue::kLongestGap) >= 0) return true;
    if (!allowance) allowance = GapAllowance(data, teacher);
    return free_hours <= *allowance;
  };
  const HourSpan span = Span(teacher.LC1(d), teacher.LC2(d));
  if (teacher.LC1(d) < h) {
    int free_hours = 0;
    // The walk goes backwards to the nearest lesson, counting only hours that are both movable and
    // Lm as free.
    for (int x = h - 1; x >= span.first; --x) {
      if (teacher.Cm(d, x) > 0) {
        if (within_allowance(free_hours)) return true;
        // When the hours to the earlier lesson exceed the allowance, the forward walk still gets
        // its chance.
        break;
      }
      if (teacher.Mv(d, x) && teacher.Lm(d, x)) ++free_hours;
    }
  }
  if (teacher.LC2(d) > h + n) {
    int free_hours = 0;
    for (int x = h + n; x <= span.last; ++x) {
      if (teacher.Cm(d, x) > 0) return within_allowance(free_hours);
      if (teacher.Mv(d, x) && teacher.Lm(d, x)) ++free_hours;
    }
  }
  // This is reached when neither walk met a lesson within the allowance, or neither met a lesson
  // at all.
  return false;
}

bool GapsHold(const SchoolData& data, const CommonType& common, int n, int d, int h) {
  // Every teacher of the lesson must keep their gap rule.
  return VisitMembers(data.teachers, common.TN, common.TX, [&](const TeacherType& teacher) {
    return TeacherGapRuleHolds(data, teacher, n, d, h);
  });
}

bool SameClassHolds(const SchoolData& data, const CommonType& common, int n, int d) {
  const TeacherType* teacher = FirstTeacher(data, common);
  const ClssType* clss = FirstClass(data, common);
  if (teacher == nullptr || clss == nullptr) return true;
  if (RunValueOf(*teacher, RunValue::kSameClassApart) == 0) return true;
  int hours = 0;
  const HourSpan span = Span(clss->LC1(d), clss->LC2(d));
  for (int x = span.first; x <= span.last; ++x) {
    // This counts the teacher's hours, within the class's hours of the day, in lessons of the same
    // first class but a different lesson (Le).
    const CommonType* other = data.commons.Find(teacher->Cm(d, x));
    if (other != nullptr && other->CX >= 1 && other->CN(1) == common.CN(1) &&
        other->Le != common.Le) {
      ++hours;
    }
  }
  // Example: 1 such hour with n = 1 passes (2); with n = 2 it fails (3); with 0 hours any n
  // passes.
  return !(hours > 0 && hours + n > 2);
}

bool GroupHolds(const SchoolData& data, const CommonType& common, int n, int d) {
  const LessonType* lesson = data.lessons.Find(common.Le);
  if (lesson == nullptr || lesson->Gr.Empty()) return true;
  if (Setting(data.option, PlacementSetting::kGroupApart) == 0) return true;
  const ClssType* clss = FirstClass(data, common);
  if (clss == nullptr) return true;
  // The count starts with the new block's own n hours.
  int hours = n;
  const HourSpan span = Span(clss->LC1(d), clss->LC2(d));
  for (int x = span.first; x <= span.last; ++x) {
    const CommonType* other = data.commons.Find(clss->Cm(d, x));
    if (other == nullptr) continue;
    const LessonType* other_lesson = data.lessons.Find(other->Le);
    if (other_lesson != nullptr && other_lesson->Gr.Raw() == lesson->Gr.Raw()) ++hours;
  }
  // Example: n = 2 and one hour of the same group already that day gives 3, which fails.
  return hours <= 2;
}

bool ClassGroupSwitchHolds(const SchoolData& data, const CommonType& common, int n, int d, int h) {
  const TeacherType* teacher = FirstTeacher(data, common);
  if (teacher == nullptr || RunValueOf(*teacher, RunValue::kClassGroupSwitch) == 0) return true;
  const std::string_view own_id = FirstClassId(data, &common);
  const auto other_group_at = [&](int x) {
    const int no = teacher->Cm(d, x);
    return no > 0 && FirstClassId(data, data.commons.Find(no)) != own_id;
  };
  // Another group directly before or after the block breaks the rule at once.
  if (h > 1 && other_group_at(h - 1)) return false;
  if (h + n < kHours && other_group_at(h + n)) return false;
  bool broken = false;
  bool other_before = false;
  bool other_after = false;
  if (h > 2) {
    other_before = MeetsOtherGroup(data, *teacher, d, h - 1, std::max(teacher->LC1(d), 1), -1,
                                   own_id, &broken);
  }
  if (teacher->LC2(d) - n - 2 > h) {
    other_after = MeetsOtherGroup(data, *teacher, d, h, std::min(teacher->LC2(d), kHours), 1,
                                  own_id, &broken);
  }
  // The rule fails when the own group follows another group in a walk, or when other groups lie on
  // both sides.
  return !broken && !(other_before && other_after);
}

bool LoneDayHolds(const SchoolData& data, const CommonType& common, int n, int d) {
  const TeacherType* teacher = FirstTeacher(data, common);
  if (teacher == nullptr) return true;
  // This refuses a block that would leave the teacher with a single hour that day.
  return !(RunValueOf(*teacher, RunValue::kLoneDay) == 1 && teacher->LTP(d) + n == 1);
}

bool DayGapHolds(const SchoolData& data, const CommonType& common, int d, SearchPhase phase) {
  const int setting = Setting(data.option, PlacementSetting::kDayBetween);
  const bool first_round = phase.attempt == 1 && phase.pass == 1;
  // Setting 1 applies in every round, setting 0 only in attempt 1, pass 1; any other case holds.
  if (!(setting == 1 || (setting == 0 && first_round))) return true;
  int days_with_hours = 0;
  int only_day = 0;
  for (int x = 1; x <= DaysInUse(data); ++x) {
    if (common.LTP(x) > 0) {
      ++days_with_hours;
      only_day = x;
    }
  }
  // Example: the only other day is 2. Placing on day 3 (distance 1) fails and day 4 passes. With
  // no days used, or two or more days used, the rule holds.
  return days_with_hours != 1 || std::abs(only_day - d) >= 2;
}

bool RulesHold(const SchoolData& data, const CommonType& common, int n, int d, int h,
               SearchPhase phase) {
  return DaySpreadHolds(data, common, n, d, h) && DailyMaximumHolds(data, common, n, d) &&
         GapsHold(data, common, n, d, h) && SameClassHolds(data, common, n, d) &&
         GroupHolds(data, common, n, d) && ClassGroupSwitchHolds(data, common, n, d, h) &&
         LoneDayHolds(data, common, n, d) && DayGapHolds(data, common, d, phase);
}

}  // namespace orvanta
