/*
 * Tests the teacher screen model through a fixture that builds one teacher, one class and one
 * three-hour lesson joined into a single class lesson. Each test opens the screen and drives it
 * with double-clicks, F8, F9 and button clicks on week slots. It then reads the resulting counts
 * and flags back from the school data. The last test drives the settlement dialog on its own
 * fixture and checks which forms of the weekly hours it accepts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/invariant_check.h"
#include "screens/screen_fixture.h"
#include "screens/wlc_form.h"

namespace orvanta::testing {
namespace {

using screens::GridKey;

// The screen is opened lazily by Screen(), so a test can add teachers, classes or lessons first
// and the screen sees them when it opens.
class TeacherScreenTest : public ::testing::Test {
 protected:
  TeacherScreenTest() {
    teacher_ = s_.school.AddTeacher();
    clss_ = s_.school.AddClass();
    // Three weekly hours in one block of three, so three double-clicks fill the block and
    // PlaceHere puts all three hours at once.
    lesson_ = s_.school.AddLesson(3, {3});
    common_ = s_.school.AddCommon(lesson_, {clss_}, {teacher_});
  }
  TTeDisForm& Screen() {
    // Opens only on the first call and reuses the host afterwards, so data added after the first
    // Screen() call is not guaranteed to be listed.
    if (!s_.host) s_.Open(EntityKind::kTeacher);
    return s_.Teacher();
  }
  const CommonType& Common(int no) { return s_.school.Common(no); }

  ScreenFixture s_;
  int teacher_ = 0;
  int clss_ = 0;
  int lesson_ = 0;
  int common_ = 0;
};

// After the clicks on Monday hours 3, 4 and 5, Pt is 3 and LH(1,5) and LT(1,4) read 3. A
// double-click on the middle hour 4 splits the block: Pt drops to 2, and hours 3 and 5 each read
// LT 1.
TEST_F(TeacherScreenTest, DoubleClicksBuildOneBlockAndSplitIt) {
  TTeDisForm& screen = Screen();
  ASSERT_EQ(screen.common_no(), common_);
  for (int h : {3, 4, 5}) ScreenFixture::DoubleClick(screen, 1, h);
  EXPECT_EQ(Common(common_).Pt, 3);
  EXPECT_EQ(Common(common_).LH(1, 5), 3);
  EXPECT_EQ(Common(common_).LT(1, 4), 3);

  ScreenFixture::DoubleClick(screen, 1, 4);
  EXPECT_EQ(Common(common_).Pt, 2);
  EXPECT_EQ(Common(common_).LT(1, 3), 1);
  EXPECT_EQ(Common(common_).LH(1, 5), 5);
  EXPECT_EQ(Common(common_).LT(1, 5), 1);
  EXPECT_EQ(CheckInvariants(s_.school.data()), "");
  // The lists follow: "K" of the teacher row and of the class-lesson row.
  EXPECT_EQ(screen.entity_grid().SelectedRow()->cells[4].lines[0], "1");
  EXPECT_EQ(screen.common_grid().SelectedRow()->cells[5].lines[0], "1");
}

// F8 on a placed hour clears Mv for every member of the block: the teacher's hour 2 and the
// class's hour 1 both read false. While the block is fixed, double-clicks leave Pt at 2. A second
// F8 releases it, and the next double-click removes one hour, leaving Pt 1.
TEST_F(TeacherScreenTest, F8FixesAPlacedBlockUntilPressedAgain) {
  TTeDisForm& screen = Screen();
  ScreenFixture::DoubleClick(screen, 2, 1);
  ScreenFixture::DoubleClick(screen, 2, 2);
  ScreenFixture::Key(screen, 2, 1, GridKey::kF8);
  EXPECT_FALSE(s_.school.Teacher(teacher_).Mv(2, 2));
  EXPECT_FALSE(s_.school.Class(clss_).Mv(2, 1));

  ScreenFixture::DoubleClick(screen, 2, 2);
  ScreenFixture::DoubleClick(screen, 2, 1);
  EXPECT_EQ(Common(common_).Pt, 2);

  ScreenFixture::Key(screen, 2, 2, GridKey::kF8);
  ScreenFixture::DoubleClick(screen, 2, 2);
  EXPECT_EQ(Common(common_).Pt, 1);
}

// On a free slot, F8 closes the slot instead of fixing a block. A hand double-click there places
// nothing. The automatic run still places all three hours elsewhere on Monday, keeps (1,1) empty,
// shows its message and is no longer running afterwards.
TEST_F(TeacherScreenTest, F8ClosesAFreeSlotForTheHandAndForTheRuns) {
  TTeDisForm& screen = Screen();
  // Leave Monday as the only day, then close its first hour.
  for (int d = 2; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) s_.school.Teacher(teacher_).Mv(d, h) = false;
  }
  ScreenFixture::Key(screen, 1, 1, GridKey::kF8);
  EXPECT_FALSE(s_.school.Teacher(teacher_).Mv(1, 1));
  ScreenFixture::DoubleClick(screen, 1, 1);
  EXPECT_EQ(Common(common_).Pt, 0);

  screen.TeOtoBtnClick();
  EXPECT_EQ(Common(common_).Pt, 3);
  EXPECT_EQ(Common(common_).LH(1, 1), 0);
  EXPECT_EQ(s_.ui.Messages().back(), "Yerleşmeyen Ders Kalmadı !");
  EXPECT_FALSE(screen.running());
}

// Three class lessons are set up for the teacher. The first has two hours, is placed on Wednesday
// 1–2 and is fixed with F8. common_ is placed at (1,1). The joint lesson, shared with another
// teacher and class, is placed at (4,4). FindGridCommon selects the row that the next double-click
// places.
TEST_F(TeacherScreenTest, SilLeavesFixedLessonsAndRemovesJointShares) {
  const int other_teacher = s_.school.AddTeacher();
  const int other_class = s_.school.AddClass();
  const int fixed = s_.school.AddCommon(s_.school.AddLesson(2, {2}), {clss_}, {teacher_});
  const int joint =
      s_.school.AddCommon(s_.school.AddLesson(1), {clss_, other_class}, {teacher_, other_teacher});
  TTeDisForm& screen = Screen();
  ASSERT_TRUE(screen.FindGridCommon(fixed));
  ScreenFixture::DoubleClick(screen, 3, 1);
  ScreenFixture::DoubleClick(screen, 3, 2);
  ScreenFixture::Key(screen, 3, 1, GridKey::kF8);
  ASSERT_TRUE(screen.FindGridCommon(common_));
  ScreenFixture::DoubleClick(screen, 1, 1);
  ASSERT_TRUE(screen.FindGridCommon(joint));
  ScreenFixture::DoubleClick(screen, 4, 4);
  ASSERT_EQ(s_.school.Teacher(other_teacher).Cm(4, 4), joint);

  // The queued "no" answers the confirmation, so nothing is removed and common_ keeps its one
  // hour.
  s_.ui.QueueConfirmation(false);
  screen.DelBtnClick();
  EXPECT_EQ(Common(common_).Pt, 1);

  // No answer is queued now, so Confirm gives default_confirmation. The fixed lesson keeps both
  // hours, while the unfixed ones are emptied, including the joint lesson's slots in the other
  // teacher's and the other class's weeks.
  screen.DelBtnClick();
  EXPECT_EQ(Common(fixed).Pt, 2);
  EXPECT_EQ(Common(common_).Pt, 0);
  EXPECT_EQ(Common(joint).Pt, 0);
  EXPECT_EQ(s_.school.Teacher(other_teacher).Cm(4, 4), 0);
  EXPECT_EQ(s_.school.Class(other_class).Cm(4, 4), 0);
  EXPECT_EQ(CheckInvariants(s_.school.data()), "");
}

// Arrangement stays disabled while any of the three hours is unplaced. It becomes enabled only
// after the third double-click.
TEST_F(TeacherScreenTest, ArrangementWaitsUntilNothingIsLeftUnplaced) {
  TTeDisForm& screen = Screen();
  EXPECT_FALSE(screen.ArrangeEnabled());
  for (int h : {1, 2}) ScreenFixture::DoubleClick(screen, 1, h);
  EXPECT_FALSE(screen.ArrangeEnabled());
  ScreenFixture::DoubleClick(screen, 1, 3);
  EXPECT_TRUE(screen.ArrangeEnabled());
  // Index 10 of the button list is the one commented here.
  screen.buttons()[10].run();  // "Düzenle"
  EXPECT_EQ(s_.ui.OpenedScreens().size(), 0u);  // kArrangement is not registered here
  EXPECT_EQ(s_.ui.Messages().back(), kNotYetAvailableMessage);
}

// PlaceHere is enabled while common_ has unplaced hours. With the slot set to Tuesday hour 3, it
// places the whole block at hours 3 to 5 and then disables itself.
TEST_F(TeacherScreenTest, PlaceHereIsEnabledOnlyForAnIncompleteClassLesson) {
  TTeDisForm& screen = Screen();
  EXPECT_TRUE(screen.PlaceHereEnabled());
  screen.week().SetSlot(2, 3);
  screen.BURAYAYERLETR1Click();
  EXPECT_EQ(Common(common_).LH(2, 3), 3);
  EXPECT_EQ(Common(common_).LT(2, 5), 3);
  EXPECT_FALSE(screen.PlaceHereEnabled());
}

TEST_F(TeacherScreenTest, F9PutsAndTakesThePayMarkOfAFreeSlot) {
  TTeDisForm& screen = Screen();
  // F9 needs a chosen pay category. The test asserts one is chosen before pressing.
  ASSERT_GT(screen.pl_no(), 0);
  // F9 on a free slot toggles the mark: the first press gives Dd a value above zero and the second
  // press returns it to zero.
  ScreenFixture::Key(screen, 1, 6, GridKey::kF9);
  EXPECT_GT(s_.school.Teacher(teacher_).Dd(1, 6), 0);
  ScreenFixture::Key(screen, 1, 6, GridKey::kF9);
  EXPECT_EQ(s_.school.Teacher(teacher_).Dd(1, 6), 0);
}

// Both teacher_ and colleague teach clss_ and are closed at (2,2), so the map reads 2 there.
// stranger is also closed, but teaches another class and is not counted. No one is closed at
// (2,3), so it reads 0.
TEST_F(TeacherScreenTest, TheClosednessMapCountsTheClosedTeachersOfTheClasses) {
  const int colleague = s_.school.AddTeacher();
  const int stranger = s_.school.AddTeacher();
  s_.school.AddCommon(s_.school.AddLesson(1), {clss_}, {colleague});
  s_.school.AddCommon(s_.school.AddLesson(1), {s_.school.AddClass()}, {stranger});
  for (int t : {teacher_, colleague, stranger}) s_.school.Teacher(t).Mv(2, 2) = false;
  const ClosednessMap map = ComputeClosednessMap(s_.school.data(), teacher_);
  EXPECT_EQ(map[2][2], 2);
  EXPECT_EQ(map[2][3], 0);

  TTeDisForm& screen = Screen();
  // F3 shows the map on the week, and a left click on any slot hides it again.
  screen.FormKeyDown(GridKey::kF3);
  EXPECT_TRUE(screen.week().map_shown());
  screen.week().Clicked({1, 1}, screens::GridButton::kLeft);
  EXPECT_FALSE(screen.week().map_shown());
}

// The lesson has four weekly hours in the form 2+2 and is shared by two class lessons. "3+1" is
// accepted, while "1+3" (increasing) and "2+1" (summing to 3, not 4) are rejected. Saving changes
// LF and Dv only on the edited class lesson: the other one and the lesson itself keep 2.
TEST(SettlementDialogTest, AcceptsOnlyNonIncreasingFormsOfTheWeeklyHours) {
  ScreenFixture s;
  const int lesson = s.school.AddLesson(4, {2, 2});
  const int common = s.school.AddCommon(lesson, {s.school.AddClass()});
  const int other = s.school.AddCommon(lesson, {s.school.AddClass()});
  struct Case {
    const char* form;
    bool accepted;
  };
  for (const Case& c :
       {Case{"2+2", true}, Case{"3+1", true}, Case{"1+3", false}, Case{"2+1", false}}) {
    // A new dialog per case, so each change starts from the stored form "2+2" and not from the
    // previous case's text.
    TWLCForm dialog(s.app, common);
    EXPECT_EQ(dialog.fields().Text(TWLCForm::kForm), "2+2");
    dialog.FieldChange(TWLCForm::kForm, c.form);
    EXPECT_EQ(dialog.OkBtnEnabled(), c.accepted) << c.form;
  }
  TWLCForm dialog(s.app, common);
  dialog.FieldChange(TWLCForm::kForm, "3+1");
  dialog.FieldChange(TWLCForm::kDivisible, "1");
  dialog.OkBtnClick();
  EXPECT_EQ(dialog.result(), ScreenResult::kOk);
  EXPECT_EQ(s.school.Common(common).LF(1), 3);
  EXPECT_EQ(s.school.Common(common).LF(2), 1);
  EXPECT_TRUE(s.school.Common(common).Dv);
  EXPECT_EQ(s.school.Common(other).LF(1), 2);
  EXPECT_EQ(s.school.Lesson(lesson).Lf(1), 2);
}

}  // namespace
}  // namespace orvanta::testing

namespace orvanta::testing {
namespace {

// F9 on the teacher screen's week, with the category chosen in the pay category list (pl_no).
TEST_F(TeacherScreenTest, F9MarksAFreeSlotWithTheChosenCategoryByTheSetMarkRules) {
  struct Case {
    const char* name;
    int chosen;         // pl_no
    int club_category;  // the teacher's PX2[3]
    int marked_before;  // Dd of slot (1, 6) before F9 (count 2)
    int expected_dd;
    int expected_pl;
  };
  // "any other category" case: choosing 13 gives Dd 13 and Pl 1. Choosing 1 gives Dd 1 and Pl 1.
  // Choosing the teacher's own club category 7 gives Dd 7 and Pl 1. A slot already marked is
  // cleared to 0/0 whatever is chosen.
  const Case cases[] = {
      {"lesson hour", 1, 6, 0, 1, 1},
      {"any other category counts one hour", 13, 6, 0, 13, 1},
      {"the teacher's own club category", 7, 7, 0, 7, 1},
      {"a marked slot is cleared whatever is chosen", 13, 6, 11, 0, 0},
      {"a marked lesson hour is cleared", 1, 6, 1, 0, 0},
  };
  TTeDisForm& screen = Screen();
  // Puts a lesson in the teacher's week at (1,1) while slot (1,6), which the cases press F9 on,
  // stays free.
  ScreenFixture::DoubleClick(screen, 1, 1);
  ASSERT_GT(s_.school.Teacher(teacher_).Cm(1, 1), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TeacherType& teacher = s_.school.Teacher(teacher_);
    teacher.PX2(3) = c.club_category;
    teacher.Dd(1, 6) = c.marked_before;
    // A pre-marked slot gets Pl 2, which differs from the 0 expected after clearing, so the test
    // can see the clear happen.
    teacher.Pl(1, 6) = c.marked_before == 0 ? 0 : 2;
    ASSERT_TRUE(screen.pay_grid().SelectNo(c.chosen));
    ASSERT_EQ(screen.pl_no(), c.chosen);
    ScreenFixture::Key(screen, 1, 6, GridKey::kF9);
    EXPECT_EQ(teacher.Dd(1, 6), c.expected_dd);
    EXPECT_EQ(teacher.Pl(1, 6), c.expected_pl);
  }
}

// The whole TeacherType is compared byte for byte with a copy, so F9 on an occupied slot must
// change no field, whether category 1 or 13 is chosen.
TEST_F(TeacherScreenTest, F9OnASlotWithALessonChangesNothing) {
  TTeDisForm& screen = Screen();
  ScreenFixture::DoubleClick(screen, 1, 1);
  TeacherType& teacher = s_.school.Teacher(teacher_);
  teacher.Dd(1, 1) = 1;
  teacher.Pl(1, 1) = 1;
  const TeacherType before = teacher;
  for (int chosen : {1, 13}) {
    ASSERT_TRUE(screen.pay_grid().SelectNo(chosen));
    ScreenFixture::Key(screen, 1, 1, GridKey::kF9);
    EXPECT_EQ(std::memcmp(&teacher, &before, sizeof before), 0) << chosen;
  }
}

}  // namespace
}  // namespace orvanta::testing
