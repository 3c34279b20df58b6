/*
 * Exercises RebuildAfterDefinitionsChange on a small school. Each test places hours or marks slots
 * through the fixture, changes records or grids directly, rebuilds, and then checks what came
 * back. Hours that still fit return to their old slots. Hours of class lessons that lost their
 * teacher, left their day window, clash with another lesson or were deleted are dropped. The
 * Rebuild helper follows every rebuild with the fixture's invariant check.
 */
#include "workflows/rebuild.h"

#include <gtest/gtest.h>

#include "workflows/school_fixture.h"
#include "engine/hour_operations.h"
#include "engine/manual_placement.h"

namespace orvanta::testing {
namespace {

class RebuildTest : public SchoolTest {
 protected:
  RebuildTest() {
    math_ = AddLesson("MATEMATİK", 4);
    physics_ = AddLesson("FİZİK", 2);
    class_a_ = AddClass("9 A");
    class_b_ = AddClass("9 B");
    teacher_ = AddTeacher("AYŞE KAYA");
    other_teacher_ = AddTeacher("ALİ VURAL");
    room_ = AddRoom("LAB");
  }

  // Every rebuild through this helper also runs CheckInvariants, so a test fails on broken
  // cross-links even when its own expectations hold.
  RebuildSummary Rebuild() {
    const RebuildSummary summary = RebuildAfterDefinitionsChange(data());
    ExpectInvariants();
    return summary;
  }

  int math_, physics_, class_a_, class_b_, teacher_, other_teacher_, room_;
};

TEST_F(RebuildTest, PlacedHoursThatStillFitComeBackInTheSameSlots) {
  const int common = AddClassLesson(math_, {class_a_}, {teacher_}, {room_});
  Place(common, 1, 2, 2);
  Place(common, 3, 5);

  const RebuildSummary summary = Rebuild();

  // Two hours on day 1 plus one on day 3 make 3 before the rebuild, and all three still fit, so 3
  // remain after it.
  EXPECT_EQ(summary.hours_before, 3);
  EXPECT_EQ(summary.hours_after, 3);
  EXPECT_EQ(Common(common).LH(1, 3), 2);
  EXPECT_EQ(Common(common).LT(1, 3), 2);
  EXPECT_EQ(Class(class_a_).Cm(3, 5), common);
  EXPECT_EQ(Room(room_).Cm(1, 2), common);
  EXPECT_EQ(Teacher(teacher_).PUT, 3);
  EXPECT_EQ(Teacher(teacher_).LTP(1), 2);
}

TEST_F(RebuildTest, DanglingClassTeacherLinkIsCleared) {
  Teacher(teacher_).Clss = class_b_;
  Teacher(other_teacher_).Clss = 77;
  Rebuild();
  EXPECT_EQ(Teacher(teacher_).Clss, class_b_);
  // No class has number 77, so that link is reset to 0, while the link to the existing class_b_
  // survives.
  EXPECT_EQ(Teacher(other_teacher_).Clss, 0);
}

TEST_F(RebuildTest, ClassLessonWithoutTeacherLosesItsHours) {
  const int without = AddClassLesson(physics_, {class_a_});
  const int with = AddClassLesson(math_, {class_b_}, {teacher_});
  Place(without, 2, 1, 2);
  Place(with, 2, 1, 2);

  Rebuild();

  // The physics lesson has no teacher and loses both its hours, which leaves class_a_ empty; the
  // math lesson with a teacher keeps its 2.
  EXPECT_EQ(Common(without).Pt, 0);
  EXPECT_EQ(Class(class_a_).Cm(2, 1), 0);
  EXPECT_EQ(Class(class_a_).PUT, 0);
  EXPECT_EQ(Common(with).Pt, 2);
}

TEST_F(RebuildTest, JointLessonOfTwoTeachersIsPlacedOnce) {
  const int joint = AddClassLesson(math_, {class_a_, class_b_}, {teacher_, other_teacher_});
  Place(joint, 4, 3, 2);
  Rebuild();
  // The 2-hour block counts once for the joint lesson, yet the second teacher and the second class
  // each show both hours.
  EXPECT_EQ(Common(joint).Pt, 2);
  EXPECT_EQ(Teacher(other_teacher_).PUT, 2);
  EXPECT_EQ(Class(class_b_).PUT, 2);
}

TEST_F(RebuildTest, HoursOutsideANarrowedWindowStayUnplaced) {
  const int common = AddClassLesson(math_, {class_a_}, {teacher_});
  Place(common, 1, 2);
  Place(common, 1, 6, 2);
  Class(class_a_).LC2(1) = 5;

  const RebuildSummary summary = Rebuild();

  // Hours 6 and 7 lie past the new day-1 end of 5, so only hour 2 is placed again.
  EXPECT_EQ(summary.hours_after, 1);
  EXPECT_EQ(Common(common).LD(1, 2), 1);
  EXPECT_EQ(Teacher(teacher_).Cm(1, 6), 0);
}

// A teacher added to a placed lesson behind the core's back holds two lessons in one slot: only
// the first one the journal offers comes back.
TEST_F(RebuildTest, ConflictingHoursComeBackOnce) {
  const int math = AddClassLesson(math_, {class_a_}, {teacher_});
  Place(math, 2, 3);
  const int physics = AddClassLesson(physics_, {class_b_}, {other_teacher_});
  Place(physics, 2, 3);
  Common(physics).TN(2) = teacher_;  // a second teacher added behind the core's back
  Common(physics).TX = 2;

  Rebuild();

  // Math is restored; physics would now need teacher_ in the same slot, so it stays out.
  EXPECT_EQ(Common(math).Pt, 1);
  EXPECT_EQ(Common(physics).Pt, 0);
}

TEST_F(RebuildTest, ClosedAndFixedSlotsAreClosedAndFixedAgain) {
  const int common = AddClassLesson(math_, {class_a_}, {teacher_}, {room_});
  Place(common, 1, 1, 2);
  SetBlockMovable(data(), common, 1, 1, false);
  Class(class_a_).Mv(3, 4) = Boolean{0};
  Teacher(teacher_).Mv(5, 7) = Boolean{0};
  Room(room_).Mv(2, 2) = Boolean{0};

  Rebuild();

  EXPECT_FALSE(Class(class_a_).Mv(3, 4));
  EXPECT_FALSE(Teacher(teacher_).Mv(5, 7));
  EXPECT_FALSE(Room(room_).Mv(2, 2));
  EXPECT_EQ(Common(common).Pt, 2);
  for (int h = 1; h <= 2; ++h) {
    EXPECT_FALSE(Class(class_a_).Mv(1, h)) << "fixed again for every member";
    EXPECT_FALSE(Teacher(teacher_).Mv(1, h));
    EXPECT_FALSE(Room(room_).Mv(1, h));
  }
  // Hour 3 lay outside the fixed block, so it stays movable.
  EXPECT_TRUE(Class(class_a_).Mv(1, 3));
}

TEST_F(RebuildTest, MarksOfFreeSlotsComeBack) {
  const int activity = AddLesson("REHBERLİK", 0);
  Teacher(teacher_).Dd(2, 8) = 30;
  Teacher(teacher_).Pl(2, 8) = 3;
  Class(class_a_).Dd(4, 1) = activity;

  Rebuild();

  EXPECT_EQ(Teacher(teacher_).Dd(2, 8), 30);
  EXPECT_EQ(Teacher(teacher_).Pl(2, 8), 3);
  EXPECT_EQ(Class(class_a_).Dd(4, 1), activity);
}

TEST_F(RebuildTest, HoursOfDeletedClassLessonsAreCleared) {
  const int common = AddClassLesson(math_, {class_a_}, {teacher_});
  Place(common, 1, 1, 2);
  // Deleting the record directly leaves its two hours in the grids, and the rebuild must clear
  // them.
  data().commons.Delete(common);

  Rebuild();

  EXPECT_EQ(Teacher(teacher_).Cm(1, 1), 0);
  EXPECT_EQ(Class(class_a_).Cm(1, 2), 0);
  EXPECT_EQ(Teacher(teacher_).PUT, 0);
}

TEST_F(RebuildTest, DayWindowsAreNormalised) {
  ClssType& clss = Class(class_a_);
  clss.LC1(1) = 0;
  clss.LC2(1) = 5;
  clss.LC1(2) = 6;
  clss.LC2(2) = 3;
  clss.LC1(3) = 2;
  clss.LC2(3) = 40;
  Rebuild();
  // The expected ends are these: a window starting at 0 gets end 0, an end below its start (3 < 6)
  // is raised to 6, and an end past the grid (40) is cut to 18.
  EXPECT_EQ(Class(class_a_).LC2(1), 0);
  EXPECT_EQ(Class(class_a_).LC2(2), 6);
  EXPECT_EQ(Class(class_a_).LC2(3), 18);
}

TEST_F(RebuildTest, CallsProcessEventsWhileReplaying) {
  int events = 0;
  RebuildAfterDefinitionsChange(data(), [&] { ++events; });
  // With the fixture's two teachers, two classes and one room, this is 5 × 126 = 630 slots, so
  // 1,890 calls are expected.
  const int slots = (data().teachers.Count() + data().classes.Count() + data().rooms.Count()) * 126;
  EXPECT_EQ(events, 3 * slots) << "before each entry of each of the three passes";
}

}  // namespace
}  // namespace orvanta::testing
