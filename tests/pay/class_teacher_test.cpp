// "SINIF ÖĞRETMENİ": when the command is offered and what it does to a teacher's week.

#include "pay/class_teacher.h"

#include <gtest/gtest.h>

#include "pay/pay_recount.h"
#include "pay/pay_sums.h"
#include "pay_test_teacher.h"

namespace orvanta {
namespace {

TEST(ClassTeacherTest, IsOfferedOnlyWithoutHoursOfLessonsOrOfTheGrandTotal) {
  struct Case {
    const char* name;
    int category;  // one mark of this category on Monday hour 8; 0 = none
    bool enabled;
  };
  const Case cases[] = {
      {"empty week", 0, true},
      {"a lesson hour", 1, false},
      {"an extra-lesson hour counts as a lesson", 4, false},
      {"guidance pay is a member of the grand total", 5, false},
      {"management duty is a member of the grand total", 9, false},
      {"guidance lesson is neither", 2, true},
      {"a category outside the grand total", 19, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PayTeacher teacher;
    if (c.category != 0) teacher.Mark(1, 8, c.category, 1);
    EXPECT_EQ(ClassTeacherEnabled(DefaultPaySettings(), teacher.record()), c.enabled);
  }
}

TEST(ClassTeacherTest, MarksTheFreeMorningHoursOfTheWeekdaysAndSetsTheQuota) {
  PayTeacher builder;
  builder
      .Lessons(3, 2, 1, 2)  // a guidance class lesson on Wednesday hour 2 stays
      .Mark(1, 7, 11, 2)    // an afternoon activity stays
      .Mark(6, 1, 11, 1);   // Saturday is not a school day of the class
  TeacherType teacher = builder.record();
  teacher.PX1(1) = 15;
  teacher.PX1(2) = 12;
  teacher.PX1(3) = 2;
  teacher.PX1(4) = 6;
  teacher.PX1(5) = 1;
  teacher.PX1(6) = 2;
  MakeClassTeacher(teacher);
  EXPECT_EQ(teacher.PX1(1), 18);
  EXPECT_EQ(teacher.PX1(2), 10);
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(teacher.PX1(i), 0) << i;
  EXPECT_EQ(teacher.PX1(6), 2);  // the status is the teacher's own
  for (int d = 1; d <= 5; ++d) {
    EXPECT_EQ(MarkedHours(teacher, d, 1), d == 3 ? "6 5 4 3 1" : "6 5 4 3 2 1") << d;
  }
  EXPECT_EQ(teacher.Dd(3, 2), 2);
  EXPECT_EQ(teacher.Dd(1, 7), 11);
  EXPECT_EQ(teacher.Pl(1, 7), 2);
  EXPECT_EQ(MarkedHours(teacher, 6, 1), "");
  EXPECT_EQ(teacher.Dd(6, 1), 11);

  // 29 lesson hours against the quota of 18: 11 of them are paid as extra lessons.
  PayRecount(DefaultPaySettings(), teacher);
  EXPECT_EQ(WeekSlotValues(teacher, 4), 11);
  EXPECT_EQ(WeekSum(DefaultPaySettings(), teacher, 1), 29);
}

}  // namespace
}  // namespace orvanta
