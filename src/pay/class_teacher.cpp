/*
 * ClassTeacherEnabled allows the command only while the teacher's weekly sums of category 30 and
 * of lesson hours are both zero. MakeClassTeacher sets PX1 and fills the free slots of days 1..5,
 * hours 1..6.
 */
#include "pay/class_teacher.h"

#include "pay/pay_codes.h"
#include "pay/pay_sums.h"

namespace orvanta {
namespace {

constexpr int kGrandTotalCategory = 30;
constexpr int kClassTeacherDivisor = 10;
constexpr int kLastWeekday = 5;

}  // namespace

bool ClassTeacherEnabled(const PaySettings& settings, const TeacherType& teacher) {
  return WeekSum(settings, teacher, kGrandTotalCategory) == 0 &&
         WeekSum(settings, teacher, kLessonCategory) == 0;
}

void MakeClassTeacher(TeacherType& teacher) {
  teacher.PX1(1) = kClassTeacherQuota;
  teacher.PX1(2) = kClassTeacherDivisor;
  for (int i = 3; i <= 5; ++i) teacher.PX1(i) = 0;
  for (int d = 1; d <= kLastWeekday; ++d) {
    for (int h = 1; h <= kClassTeacherLastHour; ++h) {
      // Slots whose Cm is not zero keep their Dd and Pl unchanged.
      if (teacher.Cm(d, h) != 0) continue;
      teacher.Dd(d, h) = kLessonCategory;
      teacher.Pl(d, h) = 1;
    }
  }
}

}  // namespace orvanta
