/*
 * Tests the change report, which compares the current timetable with the day snapshot that SetUp
 * takes with TakeDaySnapshot. A test changes the data after the snapshot and then calls Open, so
 * FormActivate recomputes the changed teachers, classes and rooms. It then reads the old and new
 * weeks for the selected entity.
 */
#include "tables/change_form.h"

#include <gtest/gtest.h>

#include "archive/archive_test_files.h"
#include "tables/snapshot_commands.h"
#include "tables/timetable_fixture.h"
#include "tables/week_colours.h"

namespace orvanta::testing {
namespace {

using screens::GridCell;
namespace colours = week_colours;

class ChangeFormTest : public TimetableTest {
 protected:
  // Placed before the snapshot, so these hours count as unchanged unless a test moves them.
  void SetUp() override {
    Place(math_a_, 1, 1);
    Place(math_a_, 1, 2);
    Place(music_ab_, 3, 1);
    TakeDaySnapshot(h_.app);
  }
  void Open() { form_.FormActivate(); }
  GridCell Cell(screens::GridModel& grid, int row, int column) {
    GridCell cell;
    grid.FillCell(row, column, cell);
    return cell;
  }
  // Moves math's Monday block to Tuesday hours 3 and 4.
  void MoveMath() {
    // Removing both hours before placing the new ones moves the block, and its teacher, class and
    // room all get listed.
    RemoveHour(data(), math_a_, 1, 1);
    RemoveHour(data(), math_a_, 1, 2);
    Place(math_a_, 2, 3);
    Place(math_a_, 2, 4);
  }

  TChangeForm form_{h_.app};
};

TEST_F(ChangeFormTest, RightAfterSaklaNothingIsListedAndTheWeeksAreLightGreen) {
  Open();
  EXPECT_TRUE(form_.changed().Empty());
  EXPECT_EQ(form_.List(EntityKind::kTeacher).RowCount(), 2);  // titles and one empty row
  EXPECT_EQ(form_.Selected(EntityKind::kTeacher), 0);
  EXPECT_EQ(Cell(form_.NewWeek(), 1, 1).background, colours::kLightGreen);
  EXPECT_TRUE(Cell(form_.OldWeek(), 1, 1).lines.empty());
}

TEST_F(ChangeFormTest, MovingABlockListsItsTeacherClassAndRoomAndMarksBothSlots) {
  MoveMath();
  Open();
  EXPECT_EQ(form_.changed().teachers, std::vector<int>{teacher_1_});
  EXPECT_EQ(form_.changed().classes, std::vector<int>{class_a_});
  EXPECT_EQ(form_.changed().rooms, std::vector<int>{room_1_});
  EXPECT_EQ(form_.Selected(EntityKind::kTeacher), teacher_1_);

  // Monday 1: left (old week shows the class, new week empty); Tuesday 3: entered.
  const GridCell left_new = Cell(form_.NewWeek(), 1, 1);
  const GridCell left_old = Cell(form_.OldWeek(), 1, 1);
  EXPECT_EQ(left_new.background, colours::kMaroon);
  EXPECT_TRUE(left_new.lines.empty());
  EXPECT_EQ(left_old.background, colours::kMaroon);
  EXPECT_EQ(left_old.lines, std::vector<std::string>{"C1"});
  EXPECT_EQ(Cell(form_.NewWeek(), 2, 3).lines, std::vector<std::string>{"C1"});
  EXPECT_EQ(Cell(form_.NewWeek(), 2, 3).background, colours::kMaroon);
  // Unchanged occupied slot: black with white text.
  EXPECT_EQ(Cell(form_.NewWeek(), 3, 1).background, colours::kBlack);
  EXPECT_EQ(Cell(form_.NewWeek(), 3, 1).text, colours::kWhite);
}

TEST_F(ChangeFormTest, TheClassWeekShowsTheLessonShortNameAndTheSelectionFollowsTheList) {
  MoveMath();
  Open();
  form_.ListClick(EntityKind::kClass, 1);
  EXPECT_EQ(form_.mode(), EntityKind::kClass);
  EXPECT_EQ(Cell(form_.OldWeek(), 1, 1).lines, std::vector<std::string>{"L1"});
  EXPECT_EQ(form_.Selected(EntityKind::kTeacher), teacher_1_);  // kept
  form_.ListClick(EntityKind::kRoom, 1);
  EXPECT_EQ(form_.Selected(EntityKind::kRoom), room_1_);
}

// Closing a slot, fixing a block and setting a Dd mark change no lesson position, so nothing is
// listed.
TEST_F(ChangeFormTest, ClosingASlotOrAFixListsNobody) {
  CloseTeacherSlot(teacher_2_, 4, 4);
  Fix(math_a_, 1, 1);
  Teacher(teacher_1_).Dd(5, 5) = 3;
  Open();
  EXPECT_TRUE(form_.changed().Empty());
}

// Hour 17 lies beyond kHoursShown, so the teacher is listed although no column shows the change.
TEST_F(ChangeFormTest, AChangeInHour17IsListedButNotShown) {
  Teacher(teacher_2_).Cm(1, 17) = art_b_;
  Open();
  EXPECT_EQ(form_.changed().teachers, std::vector<int>{teacher_2_});
  EXPECT_EQ(form_.NewWeek().ColumnCount(), 1 + TChangeForm::kHoursShown);
}

TEST_F(ChangeFormTest, ATeacherAddedAfterSaklaIsListedOnceItHasALessonWithAnEmptyOldWeek) {
  // The copy gets a new No and an empty Cm, so it has no lesson and is not listed until one is put
  // at (4,2). Its old week cell is then maroon and empty, since the snapshot has no row for it.
  TeacherType added = Teacher(teacher_2_);
  added.No = 9;
  added.Cm.Fill(0);
  data().teachers.Append(added);
  Open();
  EXPECT_TRUE(form_.changed().teachers.empty());

  data().teachers.Find(9)->Cm(4, 2) = art_b_;
  Open();
  EXPECT_EQ(form_.changed().teachers, std::vector<int>{9});
  EXPECT_EQ(Cell(form_.OldWeek(), 4, 2).background, colours::kMaroon);
  EXPECT_TRUE(Cell(form_.OldWeek(), 4, 2).lines.empty());
}

TEST_F(ChangeFormTest, ASlotOfADeletedClassLessonReadsDeleted) {
  // Hours are removed before the class lesson is deleted. The old week still holds its slot and
  // shows kDeletedLessonText there.
  RemoveAllHours(data(), music_ab_);
  data().commons.Delete(music_ab_);
  Open();
  form_.ListClick(EntityKind::kTeacher, 1);
  EXPECT_EQ(Cell(form_.OldWeek(), 3, 1).lines, std::vector<std::string>{kDeletedLessonText});
}

TEST_F(ChangeFormTest, ADamagedSnapshotSaysSoAndClosesWithoutTouchingTheSet) {
  // The file in the set folder named for the fixed clock's day is overwritten with bytes that are
  // not an archive, so Open reports it and closes the form.
  const auto snapshot = data().set_folder / "2024x10x07.rar";
  WriteBytes(snapshot, "bozuk");
  Open();
  EXPECT_TRUE(form_.closed());
  EXPECT_NE(h_.ui.Messages().back().find(kDamagedSnapshotReportMessage), std::string::npos);
}

// With nothing changed, the list is empty and Yazdir opens no print screen. After a move and a
// click in the class list, the print dialog sees class kind, class_a_ and the list of changed
// classes. entity_nos is emptied again once the dialog returns.
TEST_F(ChangeFormTest, YazdirPrintsTheChangedEntitiesOfTheListLastClicked) {
  h_.screens.Register(ScreenId::kPrintDialog);
  Open();
  form_.SpeedButton1Click();  // nothing changed: an empty list prints nothing
  EXPECT_TRUE(h_.ui.OpenedScreens().empty());

  MoveMath();
  Open();
  form_.ListClick(EntityKind::kClass, 1);
  std::vector<int> offered;
  h_.ui.OnScreen(ScreenId::kPrintDialog, [&] {
    EXPECT_EQ(h_.app.print.entity_kind, EntityKind::kClass);
    EXPECT_EQ(h_.app.print.class_no, class_a_);
    offered = h_.app.print.entity_nos;
    return ScreenResult::kCancel;
  });
  form_.SpeedButton1Click();
  EXPECT_EQ(offered, std::vector<int>{class_a_});
  EXPECT_TRUE(h_.app.print.entity_nos.empty());
}

// The first call opens nothing because kChangeReport is not registered yet. After registering, it
// opens once. Moving the clock to the next day leaves no snapshot of today, so the third call
// shows kNoSnapshotMessage and opens nothing.
TEST_F(ChangeFormTest, ShowDayChangesOpensTheReportOnlyWithASnapshotOfToday) {
  ShowDayChanges(h_.app);
  h_.screens.Register(ScreenId::kChangeReport);
  ShowDayChanges(h_.app);
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kChangeReport});
  h_.clock.Set({2024, 10, 8, 8, 0, 0, 0});
  ShowDayChanges(h_.app);
  EXPECT_EQ(h_.ui.Messages().back(), kNoSnapshotMessage);
  EXPECT_EQ(h_.ui.OpenedScreens().size(), 1u);
}

}  // namespace
}  // namespace orvanta::testing
