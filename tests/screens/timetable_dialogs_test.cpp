/*
 * Tests the dialogs opened from the timetable: room choice, the report of incomplete lessons, the
 * conditioned-teachers close map and the class-lesson properties. Each test builds its own
 * ScreenFixture and places hours directly with PlaceHour. It then reads the dialog's lists as row
 * numbers through Nos, so expectations are plain vectors in display order.
 */
#include <gtest/gtest.h>

#include "engine/hour_operations.h"
#include "engine/invariant_check.h"
#include "screens/close_map_form.h"
#include "screens/prop_form.h"
#include "screens/report_form.h"
#include "screens/screen_fixture.h"
#include "screens/uygun_form.h"

namespace orvanta::testing {
namespace {

// Collects each row's no in display order. An empty grid gives an empty vector.
std::vector<int> Nos(const ListGrid& grid) {
  std::vector<int> nos;
  for (const ListRow& row : grid.rows()) nos.push_back(row.no);
  return nos;
}

// A two-hour block is placed at Monday 1–2 and fixed. busy is taken at hour 2 and closed is closed
// at hour 1, so only free is offered. After Ok, free holds the lesson at both hours with PUT 2,
// and the fixing is copied into free's Mv.
TEST(RoomDialogTest, OffersTheFreeOpenRoomsAndGivesOneKeepingTheFixing) {
  ScreenFixture s;
  const int teacher = s.school.AddTeacher();
  const int common =
      s.school.AddCommon(s.school.AddLesson(2, {2}), {s.school.AddClass()}, {teacher});
  const int busy = s.school.AddRoom();
  const int closed = s.school.AddRoom();
  const int free = s.school.AddRoom();
  ASSERT_TRUE(PlaceHour(s.school.data(), common, 1, 1));
  ASSERT_TRUE(PlaceHour(s.school.data(), common, 1, 2));
  SetBlockMovable(s.school.data(), common, 1, 1, false);
  s.school.Room(busy).Cm(1, 2) = 999;
  s.school.Room(closed).Mv(1, 1) = false;
  s.school.Room(closed).Mv(3, 3) = false;  // closed where the lesson is not: no matter

  TUygunForm dialog(s.app, common);
  EXPECT_EQ(Nos(dialog.rooms()), (std::vector<int>{free}));
  // Freeing busy after the dialog was built does not change the result: Ok still gives free.
  s.school.Room(busy).Cm(1, 2) = 0;
  dialog.OkBtnClick();
  EXPECT_EQ(dialog.result(), ScreenResult::kOk);
  EXPECT_EQ(s.school.Common(common).RN(1), free);
  EXPECT_EQ(s.school.Room(free).Cm(1, 2), common);
  EXPECT_EQ(s.school.Room(free).PUT, 2);
  EXPECT_FALSE(s.school.Room(free).Mv(1, 1));  // the block stays fixed for every member
  EXPECT_FALSE(s.school.Teacher(teacher).Mv(1, 2));
  EXPECT_EQ(CheckInvariants(s.school.data()), "");
}

// complete has all its hours placed, and the second lesson has no teacher, so only open is listed.
// open names second before first, and Ok on the report moves the screen from first to second with
// open selected.
TEST(ReportDialogTest, ListsTheTaughtIncompleteLessonsAndGitSelectsTheFirstTeacher) {
  ScreenFixture s;
  const int first = s.school.AddTeacher();
  const int second = s.school.AddTeacher();
  const int clss = s.school.AddClass();
  const int complete = s.school.AddCommon(s.school.AddLesson(1), {clss}, {first});
  s.school.AddCommon(s.school.AddLesson(1), {clss});  // no teacher
  const int open = s.school.AddCommon(s.school.AddLesson(2), {clss}, {second, first});
  ASSERT_TRUE(PlaceHour(s.school.data(), complete, 1, 1));
  TTeDisForm& screen = s.Open(EntityKind::kTeacher).teacher_screen();
  ASSERT_EQ(screen.entity_no(), first);
  // Runs in place of the modal report when ShowEditDialog is called: checks the rows and clicks Ok
  // as a user would.
  s.ui.OnEditDialog([&](EditDialog& dialog) {
    auto& report = dynamic_cast<TReportForm&>(dialog);
    EXPECT_EQ(Nos(report.commons()), (std::vector<int>{open}));
    report.OkBtnClick();
    return report.result();
  });
  screen.ReportBtnClick();
  EXPECT_EQ(screen.entity_no(), second);
  EXPECT_EQ(screen.common_no(), open);
}

// The dialog slot is (1,1) for common, whose teacher is a. The default filter lists b, who is
// closed there, with an X because b teaches clss. The with-lesson filter lists c, whose lesson
// sits at (1,1), and the without-lesson filter lists a. After F8 closes a, the without-lesson list
// is empty, and the closed filter lists a and b.
TEST(ConditionedTeachersDialogTest, TheChoiceFiltersAndF8ClosesForTheShownTeacher) {
  ScreenFixture s;
  const int a = s.school.AddTeacher();
  const int b = s.school.AddTeacher();
  const int c = s.school.AddTeacher();
  const int clss = s.school.AddClass();
  const int common = s.school.AddCommon(s.school.AddLesson(2), {clss}, {a});
  s.school.AddCommon(s.school.AddLesson(2), {clss}, {b});
  const int other = s.school.AddCommon(s.school.AddLesson(2), {s.school.AddClass()}, {c});
  s.school.Teacher(b).Mv(1, 1) = false;
  ASSERT_TRUE(PlaceHour(s.school.data(), other, 1, 1));
  s.app.timetable.dialog_common_no = common;
  s.app.timetable.dialog_day = 1;
  s.app.timetable.dialog_hour = 1;

  TCloseMapForm dialog(s.app);
  EXPECT_EQ(Nos(dialog.teachers()), (std::vector<int>{b}));
  EXPECT_EQ(dialog.teachers().rows()[0].cells[2].lines[0], "X");  // b teaches the class
  dialog.RadioGroupClick(TCloseMapForm::kOpenWithLesson);
  EXPECT_EQ(Nos(dialog.teachers()), (std::vector<int>{c}));
  EXPECT_EQ(dialog.teachers().rows()[0].cells[2].lines[0], "");
  dialog.RadioGroupClick(TCloseMapForm::kOpenWithoutLesson);
  EXPECT_EQ(Nos(dialog.teachers()), (std::vector<int>{a}));
  EXPECT_EQ(dialog.week().entity_no(), a);
  EXPECT_EQ(dialog.week().common_no(), common);

  dialog.week().SetSlot(1, 1);
  EXPECT_TRUE(dialog.Grid1KeyDown(screens::GridKey::kF8));
  EXPECT_FALSE(s.school.Teacher(a).Mv(1, 1));
  EXPECT_TRUE(dialog.teachers().rows().empty());
  dialog.RadioGroupClick(TCloseMapForm::kClosed);
  EXPECT_EQ(Nos(dialog.teachers()), (std::vector<int>{a, b}));
  dialog.GitBtnClick();
  EXPECT_EQ(dialog.result(), ScreenResult::kOk);
  EXPECT_EQ(s.app.timetable.dialog_teacher_no, a);
}

// One of the three weekly hours is placed, so Remaining is 2. Teachers are listed in the order
// given to AddCommon, the room list is empty, and the teacher week shows "C1" at the placed slot.
TEST(PropertiesDialogTest, ShowsTheMembersAndTheirWeeks) {
  ScreenFixture s;
  const int t1 = s.school.AddTeacher();
  const int t2 = s.school.AddTeacher();
  const int k = s.school.AddClass();
  const int common = s.school.AddCommon(s.school.AddLesson(3), {k}, {t1, t2});
  ASSERT_TRUE(PlaceHour(s.school.data(), common, 2, 2));
  s.app.timetable.dialog_common_no = common;
  TPropForm dialog(s.app);
  EXPECT_EQ(dialog.WeeklyHours(), 3);
  EXPECT_EQ(dialog.Remaining(), 2);
  EXPECT_EQ(Nos(dialog.members(TPropForm::kTeachers)), (std::vector<int>{t1, t2}));
  EXPECT_TRUE(dialog.members(TPropForm::kRooms).rows().empty());
  EXPECT_EQ(dialog.week(TPropForm::kClasses).entity_no(), k);
  screens::GridCell cell;
  dialog.week(TPropForm::kTeachers).FillCell(2, 2, cell);
  EXPECT_EQ(cell.lines, (std::vector<std::string>{"C1"}));
}

}  // namespace
}  // namespace orvanta::testing
