/*
 * Checks what deleting a class, room, teacher, lesson or duty place does to the records that refer
 * to it. Each test places an hour of a class lesson on the PlacementTest school, deletes one
 * definition and checks which class lessons stay, whether they stay placed and which grid cells
 * are cleared. ExpectSound then checks that the data set is consistent.
 */
#include "engine/definition_deletes.h"

#include "engine/class_lessons.h"
#include "engine/hour_operations.h"
#include "engine/placement_fixture.h"

namespace orvanta::testing {
namespace {

class DefinitionDeletesTest : public PlacementTest {};

// The class is also recorded as the teacher's Clss. Deleting the class removes its only class
// lesson, clears that reference and frees the teacher's placed hour.
TEST_F(DefinitionDeletesTest, DeletingTheOnlyClassOfALessonDeletesTheLesson) {
  const int c = AddLessonOf(2);
  PlaceHour(data(), c, 1, 1);
  school_.Teacher(teacher_).Clss = class_;
  DeleteClass(data(), class_);
  EXPECT_FALSE(data().classes.Has(class_));
  EXPECT_FALSE(data().commons.Has(c));
  EXPECT_EQ(school_.Teacher(teacher_).Clss, 0);
  EXPECT_EQ(school_.Teacher(teacher_).PUT, 0);
  ExpectSound();
}

// The joint lesson survives with class_ alone, and it is unplaced.
TEST_F(DefinitionDeletesTest, DeletingOneClassOfAJointLessonUnplacesItAndDropsTheClass) {
  const int second = school_.AddClass();
  const int c = school_.AddCommon(school_.AddLesson(2), {class_, second}, {teacher_}, {room_});
  PlaceHour(data(), c, 1, 1);
  DeleteClass(data(), second);
  ASSERT_TRUE(data().commons.Has(c));
  EXPECT_EQ(school_.Common(c).Pt, 0);
  EXPECT_EQ(school_.Common(c).CX, 1);
  EXPECT_EQ(school_.Common(c).CN(1), class_);
  ExpectSound();
}

// The lesson stays placed on day 3 hour 4 with no room, and the class grid still shows it there.
TEST_F(DefinitionDeletesTest, DeletingARoomKeepsItsLessonsPlacedForTheOthers) {
  const int c = AddLessonOf(2);
  PlaceHour(data(), c, 3, 4);
  DeleteRoom(data(), room_);
  EXPECT_FALSE(data().rooms.Has(room_));
  EXPECT_EQ(school_.Common(c).Pt, 1);
  EXPECT_EQ(school_.Common(c).RX, 0);
  EXPECT_EQ(school_.Class(class_).Cm(3, 4), c);
  ExpectSound();
}

// The lesson keeps its class but has no teacher, and its hour leaves the class grid.
TEST_F(DefinitionDeletesTest, DeletingATeacherLeavesItsLessonsUnplaced) {
  const int c = AddLessonOf(2);
  PlaceHour(data(), c, 1, 1);
  DeleteTeacher(data(), teacher_);
  EXPECT_FALSE(data().teachers.Has(teacher_));
  ASSERT_TRUE(data().commons.Has(c));
  EXPECT_EQ(school_.Common(c).TX, 0);
  EXPECT_EQ(school_.Common(c).Pt, 0);
  EXPECT_EQ(school_.Class(class_).Cm(1, 1), 0);
  ExpectSound();
}

// Dd marks equal to the lesson's number are cleared in class and teacher grids; a mark of lesson +
// 1 and the other lesson's placed hour stay.
TEST_F(DefinitionDeletesTest, DeletingALessonDeletesItsClassLessonsAndActivityMarks) {
  const int lesson = school_.AddLesson(2);
  const int c = school_.AddCommon(lesson, {class_}, {teacher_});
  const int kept = AddLessonOf(1);
  PlaceHour(data(), c, 1, 1);
  PlaceHour(data(), kept, 1, 2);
  school_.Class(class_).Dd(2, 2) = lesson;
  school_.Teacher(teacher_).Dd(2, 3) = lesson;
  school_.Teacher(teacher_).Dd(2, 4) = lesson + 1;
  DeleteLesson(data(), lesson);
  EXPECT_FALSE(data().lessons.Has(lesson));
  EXPECT_FALSE(data().commons.Has(c));
  EXPECT_TRUE(data().commons.Has(kept));
  EXPECT_EQ(school_.Class(class_).Dd(2, 2), 0);
  EXPECT_EQ(school_.Teacher(teacher_).Dd(2, 3), 0);
  EXPECT_EQ(school_.Teacher(teacher_).Dd(2, 4), lesson + 1);
  EXPECT_EQ(school_.Teacher(teacher_).Cm(1, 2), kept);
  ExpectSound();
}

// Two duty records are numbered 1 and 2. The teacher's dt, cd1 and cd2 cells hold duty numbers;
// every cell holding 1 must be cleared, including dt(2, 420), and every cell holding 2 kept.
TEST_F(DefinitionDeletesTest, DeletingADutyPlaceDropsTheRecordAndEveryTeachersDutyThere) {
  for (int no : {1, 2}) {
    DutyType duty{};
    duty.No = no;
    duty.RecNo = no;
    data().duties.Append(duty);
  }
  TeacherType& teacher = school_.Teacher(teacher_);
  teacher.dt(1, 5) = 1;
  teacher.dt(2, 420) = 1;
  teacher.dt(1, 6) = 2;
  teacher.cd1(2, 3) = 1;
  teacher.cd2(1, 7) = 2;

  DeleteDutyPlace(data(), 1);

  EXPECT_FALSE(data().duties.Has(1));
  EXPECT_TRUE(data().duties.Has(2));
  EXPECT_EQ(teacher.dt(1, 5), 0);
  EXPECT_EQ(teacher.dt(2, 420), 0);
  EXPECT_EQ(teacher.cd1(2, 3), 0);
  EXPECT_EQ(teacher.dt(1, 6), 2) << "another place's duty stays";
  EXPECT_EQ(teacher.cd2(1, 7), 2);
}

}  // namespace
}  // namespace orvanta::testing
