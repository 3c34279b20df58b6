/*
 * Tests the arrangement form on the shared timetable fixture. SetUp splits math into four one-hour
 * blocks, places math, art and music, hands teacher_1_ over and activates the form. The tests
 * cover the first display and the two-digit threshold field. They also check that a run which
 * fails leaves Cm untouched, that the state is shown while running with a stop from the input
 * pump, and that Git hands a teacher back.
 */
#include "tables/arrange_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/gap_measures.h"
#include "tables/timetable_fixture.h"

namespace orvanta::testing {
namespace {

// Teacher 1 teaches math on Monday hours 1 and 4 (two gaps) and music on Wednesday.
class ArrangeFormTest : public TimetableTest {
 protected:
  // Four blocks of one hour each, so every Place call puts a single hour. Monday hours 1 and 4
  // leave gaps at hours 2 and 3.
  void SetUp() override {
    Common(math_a_).LF.Fill(0);
    Common(math_a_).LF(1) = 1;
    Common(math_a_).LF(2) = 1;
    Common(math_a_).LF(3) = 1;
    Common(math_a_).LF(4) = 1;
    Place(math_a_, 1, 1);
    Place(math_a_, 1, 4);
    Place(math_a_, 2, 1);
    Place(math_a_, 3, 2);
    Place(art_b_, 2, 3);
    Place(art_b_, 2, 4);
    Place(music_ab_, 3, 1);
    ExpectSound();
    // Set before FormActivate so the form opens on teacher_1_.
    hand_over_.teacher_no = teacher_1_;
    form_.FormActivate();
  }

  // Declared before form_, so it is constructed first and form_ can keep it from its initializer.
  ArrangementHandOver hand_over_;
  TArrangeForm form_{h_.app, hand_over_};
};

TEST_F(ArrangeFormTest, OpensOnTheHandedOverTeacherWithItsCounts) {
  EXPECT_EQ(form_.teacher_no(), teacher_1_);
  EXPECT_EQ(form_.ElapsedText(), "00:00:00");
  EXPECT_EQ(form_.LevelText(), "0");
  screens::GridCell gaps;
  form_.TeacherGrid().FillCell(1, 3, gaps);
  // The gaps cell must equal the GapCount the engine computes for the same teacher and 5.
  EXPECT_EQ(gaps.lines, std::vector<std::string>{std::to_string(GapCount(Teacher(teacher_1_), 5))});
  screens::GridCell slot;
  form_.WeekGrid().FillCell(1, 1, slot);
  EXPECT_EQ(slot.lines, std::vector<std::string>{"C1"});
}

TEST_F(ArrangeFormTest, ThresholdFieldTakesTwoDigits) {
  // Non-digits are dropped and only the first two digits are kept: "1a23" becomes "12".
  form_.Edit3Change("1a23");
  EXPECT_EQ(form_.Edit3(), "12");
  form_.Edit3Change("");
  EXPECT_EQ(form_.Edit3(), "");
}

// With threshold 9 the command fails, shows its message and leaves the teacher's Cm byte for byte
// as before.
TEST_F(ArrangeFormTest, GapsWithinTheThresholdFailAndNothingMoves) {
  form_.Edit3Change("9");
  const cm_type before = Teacher(teacher_1_).Cm;
  form_.NullBtnClick();
  EXPECT_EQ(h_.ui.Messages().back(), "İşlem Başarısız !");
  EXPECT_EQ(std::memcmp(&before, &Teacher(teacher_1_).Cm, sizeof before), 0);
}

TEST_F(ArrangeFormTest, WhileRunningOnlyDurdurIsEnabledAndItStopsTheCommand) {
  bool saw_running = false;
  // The pump runs while the command works. It records that only Durdur is enabled and stops the
  // command, so FullBtnClick returns with running false.
  form_.SetInputPump([&] {
    saw_running = form_.running() && form_.StopBtnEnabled() && !form_.IdleEnabled();
    form_.StopBtnClick();
  });
  form_.Edit3Change("0");
  form_.FullBtnClick();
  EXPECT_TRUE(saw_running);
  EXPECT_FALSE(form_.running());
  EXPECT_TRUE(form_.IdleEnabled());
  ExpectSound();
}

TEST_F(ArrangeFormTest, GitHandsTheSelectedTeacherOver) {
  form_.SelectTeacher(teacher_2_);
  form_.GoBtnClick();
  EXPECT_EQ(form_.result(), ScreenResult::kOk);
  EXPECT_TRUE(hand_over_.go);
  EXPECT_EQ(hand_over_.teacher_no, teacher_2_);
}

TEST_F(ArrangeFormTest, DoubleClickShowsTheDayGaps) {
  form_.TeacherGridDblClick();
  EXPECT_NE(h_.ui.Messages().back().find("T1"), std::string::npos);
}

}  // namespace
}  // namespace orvanta::testing
