/*
 * Tests the week_colours rules that choose a slot's background, text colour, badges and edge mark,
 * and the lines WeekCellLines writes into a slot. Each case builds a fresh ColourSchool, so one
 * setup's placements or closings never reach another case. The first test also checks that
 * WeekGrid::FillCell paints the same background as SlotColoursOf. All cases look at slot (1,1)
 * unless they name another.
 */
#include "screens/week_colours.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/recount.h"
#include "engine/hour_operations.h"
#include "screens/week_grid.h"
#include "screens/week_slot.h"
#include "tables/week_cells.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

using namespace week_colours;

// Teacher T is shown; C = the selected class lesson of class K1 taught by T and T2; T also
// teaches class K2 (lesson B), so T's lesson area does not hang on K1 alone.
struct ColourSchool {
  // t3 teaches nothing here. It is used only as the teacher of a lesson added to make K1 busy
  // without touching T.
  ColourSchool() {
    t = school.AddTeacher();
    t2 = school.AddTeacher();
    t3 = school.AddTeacher();
    k1 = school.AddClass();
    k2 = school.AddClass();
    c = school.AddCommon(school.AddLesson(2), {k1}, {t});
    shared = school.AddCommon(school.AddLesson(2), {k1}, {t, t2});
    b = school.AddCommon(school.AddLesson(2), {k2}, {t});
  }
  // ASSERT_TRUE inside a helper returns only from Place, so a failed placement is reported while
  // the calling case goes on.
  void Place(int common) { ASSERT_TRUE(PlaceHour(school.data(), common, 1, 1)); }

  SchoolBuilder school;
  int t, t2, t3, k1, k2, c, shared, b;
};

// setup gives the class-lesson number passed as the selected one. 0 stands for nothing selected.
struct Case {
  const char* condition;
  std::function<int(ColourSchool&)> setup;  // returns the selected class lesson
  GridColor background;
  GridColor text;
};

TEST(WeekColoursTest, TheLaterConditionWinsInTheTeachersWeek) {
  // Each setup makes one more condition hold at (1,1). The expected pair is the one the test name
  // says wins when conditions overlap.
  const Case cases[] = {
      {"nothing selected", [](ColourSchool&) { return 0; }, kWhite, kBlack},
      {"C selected, its classes free", [](ColourSchool& s) { return s.c; }, kLightGreen, kBlack},
      {"C selected, a class of C busy",
       [](ColourSchool& s) {
         s.Place(s.school.AddCommon(s.school.AddLesson(1), {s.k1}, {s.t3}));
         return s.c;
       },
       kDarkGrey, kWhite},
      {"the slot's lesson has two teachers",
       [](ColourSchool& s) {
         s.Place(s.school.AddCommon(s.school.AddLesson(1), {s.k2}, {s.t, s.t2}));
         return s.c;
       },
       kPurple, kWhite},
      {"C's usable mask false",
       [](ColourSchool& s) {
         // RecountAll after changing LC1 brings the derived counts in line before the colours are
         // read. Changing only K1 leaves the slot white.
         s.school.Class(s.k1).LC1(1) = 2;
         RecountAll(s.school.data());
         return s.c;
       },
       kWhite, kBlack},
      {"free, another teacher of C busy",
       [](ColourSchool& s) {
         s.Place(s.school.AddCommon(s.school.AddLesson(1), {s.k2}, {s.t2}));
         return s.shared;
       },
       kSilver, kBlack},
      {"free, another teacher of C closed",
       [](ColourSchool& s) {
         s.school.Teacher(s.t2).Mv(1, 1) = false;
         return s.shared;
       },
       kOrange, kBlack},
      {"the teacher closed",
       [](ColourSchool& s) {
         s.school.Teacher(s.t).Mv(1, 1) = false;
         return s.c;
       },
       kLightRed, kBlack},
      {"the slot holds C",
       [](ColourSchool& s) {
         s.Place(s.c);
         return s.c;
       },
       kDarkGrey, kYellow},
      {"outside the teacher's lesson area",
       [](ColourSchool& s) {
         // Changing both K1 and K2, every class T teaches here, turns the slot grey, while
         // changing K1 alone stays white because B keeps T's area open.
         s.school.Class(s.k1).LC1(1) = 2;
         s.school.Class(s.k2).LC1(1) = 2;
         RecountAll(s.school.data());
         return s.c;
       },
       kGrey, kBlack},
      {"the slot's lesson has a fixed position",
       [](ColourSchool& s) {
         // spr is set before placing B, so B sits at (1,1) with a fixed position when the colours
         // are read.
         s.school.Common(s.b).spr = 1;
         s.Place(s.b);
         return s.c;
       },
       kMaroon, kWhite},
  };
  for (const Case& c : cases) {
    ColourSchool s;
    const int selected = c.setup(s);
    const SlotColours colours =
        SlotColoursOf(s.school.data(), EntityKind::kTeacher, s.t, selected, 1, 1);
    EXPECT_EQ(colours.background, c.background) << c.condition;
    EXPECT_EQ(colours.text, c.text) << c.condition;

    // The same expectation through WeekGrid proves the grid takes its background from
    // SlotColoursOf for the shown teacher and selection.
    WeekGrid grid(s.school.data(), EntityKind::kTeacher);
    grid.Show(s.t, selected);
    screens::GridCell cell;
    grid.FillCell(1, 1, cell);
    EXPECT_EQ(cell.background, c.background) << c.condition;
  }
}

// In the class week, an activity lesson with Dr false in Dd gives magenta, a closed hour gives
// red, and hour 9 gives grey. The selected lesson's own slot is black with yellow text, where the
// teacher week uses dark grey. Lines for a class slot put the lesson's "L" name on the second
// line.
TEST(WeekColoursTest, ClassAndRoomWeeksUseTheirOwnGrids) {
  ColourSchool s;
  const int activity = s.school.AddLesson(1);
  s.school.Lesson(activity).Dr = false;
  s.school.Class(s.k1).Dd(1, 2) = activity;
  s.school.Class(s.k1).Mv(1, 3) = false;
  const SchoolData& data = s.school.data();
  EXPECT_EQ(SlotColoursOf(data, EntityKind::kClass, s.k1, 0, 1, 2).background, kMagenta);
  EXPECT_EQ(SlotColoursOf(data, EntityKind::kClass, s.k1, 0, 1, 3).background, kRed);
  // Hours outside the class's day are grey.
  EXPECT_EQ(SlotColoursOf(data, EntityKind::kClass, s.k1, 0, 1, 9).background, kGrey);
  s.Place(s.c);
  EXPECT_EQ(SlotColoursOf(data, EntityKind::kClass, s.k1, s.c, 1, 1).background, kBlack);
  EXPECT_EQ(SlotColoursOf(data, EntityKind::kClass, s.k1, s.c, 1, 1).text, kYellow);
  EXPECT_EQ(WeekCellLines(data, EntityKind::kClass, s.k1, 1, 2),
            (std::vector<std::string>{"", "L" + std::to_string(activity)}));
  EXPECT_EQ(WeekCellLines(data, EntityKind::kTeacher, s.t, 1, 1),
            (std::vector<std::string>{"C1", "L1", ""}));
}

// roomed has classes K1 and K2 and one room. At (1,1), where K2 is busy, badge 0 has a dark grey
// frame and no fill, badge 1 has a silver frame, and there is no edge mark. Closing K2 at (1,2)
// gives badge 0 a blue fill with a green frame, and closing the room at (1,3) fills badge 1 blue.
TEST(WeekColoursTest, MarkersShowTheFirstClassAndTheRoomOfTheSelectedLesson) {
  ColourSchool s;
  const int room = s.school.AddRoom();
  const int roomed = s.school.AddCommon(s.school.AddLesson(1), {s.k1, s.k2}, {s.t}, {room});
  s.school.Class(s.k2).Mv(1, 2) = false;
  s.school.Room(room).Mv(1, 3) = false;
  s.Place(s.b);  // K2 busy at (1, 1)
  screens::GridCell busy, closed_class, closed_room;
  AddSlotMarkers(s.school.data(), EntityKind::kTeacher, s.t, roomed, 1, 1, busy);
  AddSlotMarkers(s.school.data(), EntityKind::kTeacher, s.t, roomed, 1, 2, closed_class);
  AddSlotMarkers(s.school.data(), EntityKind::kTeacher, s.t, roomed, 1, 3, closed_room);
  EXPECT_EQ(busy.badges[0].frame, kDarkGrey);
  EXPECT_FALSE(busy.badges[0].fill.is_set);
  EXPECT_EQ(busy.badges[1].frame, kSilver);
  EXPECT_FALSE(busy.edge_mark.is_set);
  EXPECT_EQ(closed_class.badges[0].fill, kBlue);
  EXPECT_EQ(closed_class.badges[0].frame, kGreen);
  EXPECT_EQ(closed_room.badges[1].fill, kBlue);

  ASSERT_TRUE(PlaceHour(s.school.data(), roomed, 2, 1));
  screens::GridCell joint;
  // With nothing selected, a placed lesson that has two classes draws an olive edge mark.
  AddSlotMarkers(s.school.data(), EntityKind::kTeacher, s.t, 0, 2, 1, joint);
  EXPECT_EQ(joint.edge_mark, kOlive);
}

}  // namespace
}  // namespace orvanta::testing
