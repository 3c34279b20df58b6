/*
 * Exercises the per-teacher duty calendar on a school of two teachers and two duty places. The
 * tests cover toggling single days, day counts over the whole calendar or a range, week lookups
 * and per-place staffing, clearing by place or for everyone, and the text that lists a teacher's
 * duties for the week of a given date. The fixture names all seven days, which DutyText uses in
 * its output, and builds the DayCalendar that the week-based functions need. Day arguments are
 * positions in that calendar.
 */
#include "duty/duty_assignments.h"

#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "support/school_builder.h"

namespace orvanta {
namespace {

// A school year whose calendar starts on Monday 29 July 2024 (day 1); day 8 is Monday 5 August.
class DutyAssignmentsTest : public ::testing::Test {
 protected:
  DutyAssignmentsTest() : calendar_({2024, 10, 1}) {
    a_ = school_.AddTeacher();
    b_ = school_.AddTeacher();
    yard_ = AddPlace("BAHÇE", "BHÇ");
    hall_ = AddPlace("KORİDOR", "KOR");
    for (int d = 1; d <= kDays; ++d) {
      static const char* const kNames[] = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                           "Cuma",      "Cumartesi", "Pazar"};
      // kNames is indexed by d - 1, so day index 1 gets the first name in the list, which is also
      // the name DutyText puts first in its output.
      data().option.day_names(d).SetText(kNames[d - 1]);
    }
  }

  SchoolData& data() { return school_.data(); }
  TeacherType& A() { return school_.Teacher(a_); }
  TeacherType& B() { return school_.Teacher(b_); }
  int AddPlace(const char* name, const char* short_name) {
    // SetDefaults supplies a fresh record and its number; the returned No is the value
    // ToggleAssignment stores for each assigned day.
    DutyType place = SetDefaults(data().duties);
    place.Duty.SetText(name);
    place.SDuty.SetText(short_name);
    Insert(data(), place);
    return place.No;
  }

  testing::SchoolBuilder school_;
  DayCalendar calendar_;
  int a_ = 0, b_ = 0, yard_ = 0, hall_ = 0;
};

TEST_F(DutyAssignmentsTest, ToggleAssignsOnAFreeDayAndClearsADayWithAnyDuty) {
  ToggleAssignment(A(), kMorningShift, 8, yard_);
  EXPECT_EQ(DutyOn(A(), kMorningShift, 8), yard_);
  ToggleAssignment(A(), kMorningShift, 8, yard_);  // the same cell twice: assigned, then cleared
  EXPECT_EQ(DutyOnDay(A(), 8), 0);

  ToggleAssignment(A(), kAfternoonShift, 9, hall_);
  // A duty in either shift on a day makes the toggle clear that day instead of setting the new
  // duty.
  ToggleAssignment(A(), kMorningShift, 9, yard_);  // an afternoon duty that day: cleared, not set
  EXPECT_EQ(DutyOn(A(), kMorningShift, 9), 0);
  EXPECT_EQ(DutyOn(A(), kAfternoonShift, 9), 0);
}

TEST_F(DutyAssignmentsTest, DaysOutsideTheCalendarAndUnknownShiftsAreNeverWritten) {
  const TeacherType before = A();
  // Zero, a negative day, one past kCalendarDays and a far-off day must all leave the teacher
  // unchanged; shift 3 is outside both known shifts.
  for (int day : {0, -3, kCalendarDays + 1, 5000}) ToggleAssignment(A(), kMorningShift, day, yard_);
  ToggleAssignment(A(), 3, 10, yard_);
  ToggleMark(A(), kMorningShift, kCalendarDays + 1);
  // The week starts two days before the end of the calendar; the days still inside it are cleared,
  // and the day before the start keeps its mark.
  SetWeekMarks(A(), kCalendarDays - 2, kMorningShift, false);  // runs past day 420
  EXPECT_EQ(DutyDays(A()), 0);
  EXPECT_FALSE(A().lk(kMorningShift, kCalendarDays - 2));
  EXPECT_EQ(A().lk(kMorningShift, kCalendarDays - 3), before.lk(kMorningShift, kCalendarDays - 3));
}

TEST_F(DutyAssignmentsTest, DutyDaysCountBothShiftsOverTheWholeCalendar) {
  ToggleAssignment(A(), kMorningShift, 1, yard_);
  ToggleAssignment(A(), kAfternoonShift, 200, hall_);
  ToggleAssignment(A(), kMorningShift, kCalendarDays, yard_);
  // Days 1, 200 and the last day give 3 duty days over the whole calendar; the range 1 to 7 holds
  // only day 1.
  EXPECT_EQ(DutyDays(A()), 3);
  EXPECT_EQ(DutyDays(A(), 1, 7), 1);
}

TEST_F(DutyAssignmentsTest, WeeksRunFromMondayAndStaffingCountsPerShift) {
  EXPECT_EQ(MondayOf(calendar_, 8), 8);
  // Days 8 through 14 form one week, so day 13 shares a week with the duty on day 10 and day 15
  // does not.
  EXPECT_EQ(MondayOf(calendar_, 14), 8);  // Sunday 11 August
  ToggleAssignment(A(), kMorningShift, 10, yard_);
  ToggleAssignment(B(), kMorningShift, 10, yard_);
  ToggleAssignment(B(), kAfternoonShift, 11, yard_);
  EXPECT_TRUE(HasDutyInWeek(A(), calendar_, 13));
  EXPECT_FALSE(HasDutyInWeek(A(), calendar_, 15));
  EXPECT_EQ(StaffingCount(data(), yard_, 10, kMorningShift), 2);
  EXPECT_EQ(StaffingCount(data(), yard_, 10, kAfternoonShift), 0);
  // WeekMaximum takes the largest count for a single day of the week: two teachers on the morning
  // of day 10 and one on the afternoon of day 11.
  EXPECT_EQ(WeekMaximum(data(), yard_, 8, kMorningShift), 2);
  EXPECT_EQ(WeekMaximum(data(), yard_, 8, kAfternoonShift), 1);
  ClearWeek(B(), 8);
  EXPECT_EQ(DutyDays(B()), 0);
}

TEST_F(DutyAssignmentsTest, RemovingAPlaceAndResettingClearEveryTeacher) {
  ToggleAssignment(A(), kMorningShift, 10, yard_);
  ToggleAssignment(B(), kAfternoonShift, 30, yard_);
  ToggleAssignment(B(), kMorningShift, 31, hall_);
  RemovePlaceAssignments(data(), yard_);
  EXPECT_EQ(DutyDays(A()), 0);
  // Only yard duties are removed; B keeps the hall duty on day 31.
  EXPECT_EQ(DutyDays(B()), 1);
  ToggleMark(B(), kMorningShift, 31);
  ResetAllDuties(data());
  EXPECT_EQ(DutyDays(B()), 0);
  // ResetAllDuties clears duty days but keeps the mark set by ToggleMark.
  EXPECT_TRUE(B().lk(kMorningShift, 31));
}

TEST_F(DutyAssignmentsTest, DutyTextNamesTheShiftsOnlyWhenBothAreInUse) {
  ToggleAssignment(A(), kMorningShift, 8, yard_);
  ToggleAssignment(A(), kMorningShift, 10, hall_);
  EXPECT_EQ(DutyText(data(), A(), calendar_, "07.08.2024"),
            "Pazartesi BAHÇE -  Çarşamba KORİDOR");
  ToggleAssignment(B(), kAfternoonShift, 9, hall_);
  EXPECT_EQ(DutyText(data(), A(), calendar_, "5.8.2024"),
            "Pazartesi BAHÇE (Sabah) -  Çarşamba KORİDOR (Sabah)");
  EXPECT_EQ(DutyText(data(), B(), calendar_, "11.08.2024"), "Salı  KORİDOR (Öğle)");
}

TEST_F(DutyAssignmentsTest, DutyTextIsEmptyForNoDateOrADateBeforeTheCalendar) {
  ToggleAssignment(A(), kMorningShift, 8, yard_);
  // An empty text, an impossible day, a missing year, non-digits, trailing characters and a day
  // before the calendar starts all give an empty text.
  for (const char* text : {"", "31.02.2024", "5.8", "aa.bb.cccc", "05.08.2024x", "28.07.2024"}) {
    EXPECT_EQ(DutyText(data(), A(), calendar_, text), "") << text;
  }
}

TEST(DutyTextTest, IsEmptyWithoutDutyPlaces) {
  testing::SchoolBuilder school;
  TeacherType& teacher = school.Teacher(school.AddTeacher());
  // Place number 1 refers to no duty record, because this school has none; DutyText must then
  // return an empty text.
  teacher.dt(kMorningShift, 8) = 1;  // a place number left behind by a damaged file
  EXPECT_EQ(DutyText(school.data(), teacher, DayCalendar({2024, 10, 1}), "05.08.2024"), "");
}

}  // namespace
}  // namespace orvanta
