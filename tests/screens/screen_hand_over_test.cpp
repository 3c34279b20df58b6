// The contract with the screens other parts of the program register: what the teacher screen
// hands them and what it does with their answer.

#include <gtest/gtest.h>

#include "screens/screen_fixture.h"

namespace orvanta::testing {
namespace {

class HandOverTest : public ::testing::Test {
 protected:
  HandOverTest() {
    first_ = s_.school.AddTeacher();
    second_ = s_.school.AddTeacher();
    s_.school.AddCommon(s_.school.AddLesson(1), {s_.school.AddClass()}, {first_, second_});
    for (ScreenId screen :
         {ScreenId::kArrangement, ScreenId::kSpecialSettings, ScreenId::kDaySnapshot,
          ScreenId::kChangeReport, ScreenId::kUndoDayChanges, ScreenId::kProgramOptions}) {
      s_.screens.Register(screen);
    }
    screen_ = &s_.Open(EntityKind::kTeacher).teacher_screen();
  }

  ScreenFixture s_;
  int first_ = 0;
  int second_ = 0;
  TTeDisForm* screen_ = nullptr;
};

TEST_F(HandOverTest, TheArrangementGetsTheTeacherAndNamesTheOneToSelect) {
  ASSERT_TRUE(screen_->FindGridEntity(second_));
  // The arrangement may run only when nothing is left: place the one hour.
  ScreenFixture::DoubleClick(*screen_, 1, 1);
  ASSERT_TRUE(screen_->ArrangeEnabled());
  s_.ui.OnScreen(ScreenId::kArrangement, [&] {
    EXPECT_EQ(s_.app.timetable.dialog_teacher_no, second_);
    s_.app.timetable.dialog_teacher_no = first_;
    return ScreenResult::kOk;
  });
  screen_->ArrangeBtnClick();
  EXPECT_EQ(screen_->entity_no(), first_);
}

TEST_F(HandOverTest, SpecialSettingsGetTheSelectedTeacher) {
  ASSERT_TRUE(screen_->FindGridEntity(second_));
  int seen = 0;
  s_.ui.OnScreen(ScreenId::kSpecialSettings, [&] {
    seen = s_.app.timetable.dialog_teacher_no;
    return ScreenResult::kOk;
  });
  screen_->SpecialBtnClick();
  EXPECT_EQ(seen, second_);
}

TEST_F(HandOverTest, TheSnapshotCommandsOpenTheirScreensAndAnUndoReloadsTheScreen) {
  ASSERT_TRUE(screen_->FindGridEntity(second_));
  screen_->SAKLA1Click();
  screen_->DEENLERGSTER1Click();
  s_.ui.OnScreen(ScreenId::kUndoDayChanges, [&] {
    // The records were read again: the old ones are gone.
    s_.school.data().teachers.Delete(first_);
    return ScreenResult::kOk;
  });
  screen_->DEKLKLERGERAL1Click();
  EXPECT_EQ(s_.ui.OpenedScreens(),
            (std::vector<ScreenId>{ScreenId::kDaySnapshot, ScreenId::kChangeReport,
                                   ScreenId::kUndoDayChanges}));
  EXPECT_EQ(screen_->entity_grid().rows().size(), 1u);
  EXPECT_EQ(screen_->entity_no(), second_);
}

TEST_F(HandOverTest, F2OpensThePrintDialogAndShowsTheTeacherThePreviewShowedLast) {
  s_.screens.Register(ScreenId::kPrintDialog);
  s_.app.print.entity_nos = {99};  // left over from an earlier report print
  int handed = 0;
  s_.ui.OnScreen(ScreenId::kPrintDialog, [&] {
    handed = s_.app.print.teacher_no;
    EXPECT_EQ(s_.app.print.entity_kind, EntityKind::kTeacher);
    EXPECT_TRUE(s_.app.print.entity_nos.empty());
    s_.app.print.teacher_no = second_;  // the preview moved on to the second teacher
    return ScreenResult::kOk;
  });
  screen_->FormKeyDown(screens::GridKey::kF2);
  EXPECT_EQ(handed, first_);
  EXPECT_EQ(screen_->entity_no(), second_);
  EXPECT_TRUE(s_.ui.Messages().empty());
}

}  // namespace
}  // namespace orvanta::testing
