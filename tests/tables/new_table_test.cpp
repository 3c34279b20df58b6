/*
 * Tests ClearTimetable, which clears the parts of the timetable chosen in NewTableChoices, and the
 * TDumpForm screen whose ticks pick those parts. The parametrised table covers each mix of the
 * program, closed and electives options. For each mix it gives whether the math, art and music
 * hours stay placed, whether art stays fixed and whether teacher 1's slot stays closed. The
 * separate tests cover the marks, duties and special settings planted in SetUp. Every case must
 * still pass the invariant check afterwards.
 */
#include "tables/new_table.h"

#include <gtest/gtest.h>

#include "tables/dump_form.h"
#include "tables/timetable_fixture.h"

namespace orvanta::testing {
namespace {

// Monday 1-2 math (movable), Tuesday 1-2 art (fixed), Wednesday 1 music with spr > 0 (its
// position is kept as fixed-position), a closed free slot of teacher 1, marks and settings.
class NewTableTest : public TimetableTest {
 protected:
  void SetUp() override {
    Place(math_a_, 1, 1);
    Place(math_a_, 1, 2);
    Place(art_b_, 2, 1);
    Place(art_b_, 2, 2);
    Fix(art_b_, 2, 1);
    Common(music_ab_).spr = 1;
    Place(music_ab_, 3, 1);
    CloseTeacherSlot(teacher_1_, 4, 4);
    Teacher(teacher_1_).Dd(5, 5) = 2;
    Teacher(teacher_1_).Pl(5, 5) = 1;
    Class(class_a_).Dd(5, 6) = 3;
    Teacher(teacher_2_).dt(1, 10) = 4;
    Teacher(teacher_2_).lk(1, 10) = false;
    Teacher(teacher_2_).sp_cn(6) = 5;
    // Checks the set is sound before any clearing, so a later failure points at ClearTimetable.
    ExpectSound();
  }

  bool MathPlaced() { return Teacher(teacher_1_).Cm(1, 1) == math_a_; }
  bool ArtPlaced() { return Teacher(teacher_2_).Cm(2, 1) == art_b_; }
  // Mv false means the block cannot be moved, which is what fixed means here.
  bool ArtFixed() { return !Teacher(teacher_2_).Mv(2, 1); }
  bool MusicPlaced() { return Teacher(teacher_1_).Cm(3, 1) == music_ab_; }
  bool SlotClosed() { return !Teacher(teacher_1_).Mv(4, 4); }
};

// One row holds the choices and the five expected outcomes, in the order of the predicates above.
struct Case {
  const char* name;
  NewTableChoices choices;
  bool math, art, art_fixed, music, closed;
};

class NewTableCombinations : public NewTableTest, public ::testing::WithParamInterface<Case> {};

TEST_P(NewTableCombinations, KeepWhatTheyMust) {
  const Case& c = GetParam();
  ClearTimetable(data(), c.choices);
  EXPECT_EQ(MathPlaced(), c.math);
  EXPECT_EQ(ArtPlaced(), c.art);
  EXPECT_EQ(ArtFixed(), c.art_fixed);
  EXPECT_EQ(MusicPlaced(), c.music);
  EXPECT_EQ(SlotClosed(), c.closed);
  ExpectSound();
}

// Options not named here stay off, as in the "Nothing" row built from {}.
NewTableChoices Choose(bool program, bool closed, bool electives = false) {
  NewTableChoices choices;
  choices.program = program;
  choices.closed = closed;
  choices.electives = electives;
  return choices;
}

// Program alone removes only the movable math. Closed alone opens the slot and unfixes art without
// moving anything. The two together also remove art, since it is no longer fixed. Electives alone
// remove only music, whose spr is above 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, NewTableCombinations,
    ::testing::Values(Case{"Nothing", {}, true, true, true, true, true},
                      Case{"ProgramKeepsFixedAndFixedPosition", Choose(true, false), false, true,
                           true, true, true},
                      Case{"ClosedOpensAndUnfixesButMovesNothing", Choose(false, true), true, true,
                           false, true, false},
                      Case{"ProgramAndClosedRemoveFormerlyFixedBlocks", Choose(true, true), false,
                           false, false, true, false},
                      Case{"ElectivesRemoveOnlyFixedPositionLessons", Choose(false, false, true),
                           true, true, true, false, true},
                      Case{"Everything", Choose(true, true, true), false, false, false, false,
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewTableTest, ElectivesLeaveTheClassLessonUnplacedForTheNextActivation) {
  ClearTimetable(data(), Choose(false, false, true));
  // Both of music's teachers lose the Wednesday hour, and its Pt drops to 0.
  EXPECT_EQ(Common(music_ab_).Pt, 0);
  EXPECT_EQ(Teacher(teacher_2_).Cm(3, 1), 0);
}

TEST_F(NewTableTest, ActivitiesClearTeacherAndClassMarks) {
  NewTableChoices choices;
  choices.activities = true;
  ClearTimetable(data(), choices);
  EXPECT_EQ(Teacher(teacher_1_).Dd(5, 5), 0);
  EXPECT_EQ(Teacher(teacher_1_).Pl(5, 5), 0);
  EXPECT_EQ(Class(class_a_).Dd(5, 6), 0);
  EXPECT_TRUE(MathPlaced());
}

TEST_F(NewTableTest, DutiesAreClearedAndSavedSpecialSettingsReset) {
  NewTableChoices choices;
  choices.duties = true;
  choices.special = true;
  int saves = 0;
  // The callback counts saves: duties and special together cause exactly one.
  ClearTimetable(data(), choices, [&] { ++saves; });
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Teacher(teacher_2_).dt(1, 10), 0);
  // Clearing duties empties dt and sets lk back to true.
  EXPECT_TRUE(Teacher(teacher_2_).lk(1, 10));
  EXPECT_EQ(Teacher(teacher_2_).sp_cn(6), 0);
  // Resetting special settings turns sp_cn(6) from 5 to 0 and leaves sp_cn(4) at 1.
  EXPECT_EQ(Teacher(teacher_2_).sp_cn(4), 1);
}

TEST_F(NewTableTest, TheScreenClearsItsBoxesAtActivationAndRunsTheTickedOnes) {
  TDumpForm form(h_.app);
  form.FormActivate();
  form.CheckBoxClick(0, true);
  // Cancel discards the tick, and the next activation shows the box empty again.
  form.CancelBtnClick();
  EXPECT_TRUE(MathPlaced());
  form.FormActivate();
  EXPECT_FALSE(form.Checked(0));
  form.CheckBoxClick(0, true);  // "Programı Sil"
  form.OkBtnClick();
  EXPECT_FALSE(MathPlaced());
  EXPECT_TRUE(ArtPlaced());
  EXPECT_EQ(form.result(), ScreenResult::kOk);
}

TEST_F(NewTableTest, TheScreenWithNothingTickedChangesNothingAndClosesWithOk) {
  TDumpForm form(h_.app);
  form.FormActivate();
  form.OkBtnClick();
  EXPECT_TRUE(form.closed());
  EXPECT_TRUE(MathPlaced());
  EXPECT_TRUE(SlotClosed());
}

}  // namespace
}  // namespace orvanta::testing
