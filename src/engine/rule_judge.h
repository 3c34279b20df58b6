#pragma once

// An independent judge of the rules of the automatic placement, for `orvanta-cli check --rules`
// and for tests of the engine. It reads the finished timetable and names every placed block that
// breaks a rule the automatic placement keeps, with the school's settings and the teachers' own
// preferences (not the run values a run left behind):
// - day spread: at most one block of a class lesson a day (with the 1 + 1 setting, two single
//   hours side by side);
// - daily maximum: on a teacher's day, the blocks shorter than the maximum add up to at most the
//   maximum (a block that long or longer may always come);
// - the lesson's split hour (Nl): no block starts at it or runs from it into the next hour;
// - the lesson's red hours (Pb);
// - closed slots: a member closed where the others are open, a class's out-of-lesson activity,
//   the class lesson's own closed first hour, an hour outside the class lesson's usable span;
// - same class (when the first teacher is held to it): a teacher meets the class in other
//   lessons of the day for at most 2 hours together with the block;
// - group (when switched on): a class has at most 2 hours of one lesson group a day;
// - day gap (when switched on): a class lesson on two days keeps a free day between them.
// Each block is judged as if it were placed last, with the rest of the week as it stands; for
// these rules that is the same as asking whether some order of placement allows it. A block
// whose members are all closed or fixed at a slot is taken as fixed by hand, not as closed.
// Reads everything and changes nothing. REQUIRES: the data is recounted.

#include <string>
#include <string_view>
#include <vector>

#include "data/school_data.h"

namespace orvanta {

enum class JudgedRule {
  kDaySpread,
  kDailyMaximum,
  kSplitHour,
  kLessonHours,
  kClosedSlot,
  kSameClass,
  kGroup,
  kDayGap,
};

struct RuleFinding {
  JudgedRule rule;
  int common_no;
  int teacher_no;  // the teacher the rule is about (the first teacher where it is the class's)
  int day;
  int hour;  // the block's first hour
  int length;
  std::string detail;  // Turkish, what exactly is broken
};

// The findings in class-lesson list order, then by day, hour and rule.
std::vector<RuleFinding> JudgeRules(const SchoolData& data);

// The rule's Turkish name ("Günlük en fazla saat", ...).
std::string_view RuleName(JudgedRule rule);

// One line: rule, teacher, class, lesson, day and hours, detail.
std::string DescribeFinding(const SchoolData& data, const RuleFinding& finding);

}  // namespace orvanta
