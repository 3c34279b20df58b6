/*
 * Calls the assignment functions directly on the school data from PlacementTest, with no screens.
 * AssignTeacher and AssignRoom add a member to a class lesson and return an AssignResult.
 * UnassignTeacher and UnassignRoom take one off, and AssignMessage turns a result into the text
 * the screens show. AssignTeacher also takes a callback that is asked about a further teacher; the
 * fixture's Assign counts how often that callback runs and gives it a fixed answer. Each test
 * builds class lessons with school_, places hours with PlaceHour, then checks results, counts,
 * timetable cells and ExpectSound.
 */
#include "definitions/assignment.h"

#include "engine/hour_operations.h"
#include "engine/placement_fixture.h"

namespace orvanta::testing {
namespace {

class AssignmentTest : public PlacementTest {
 protected:
  // A three-hour class lesson of the class, without teacher or room, placed on Monday 1-2 and
  // Tuesday 3.
  int PlacedLessonWithoutTeacher() {
    // The results of PlaceHour are not checked here; the tests check Pt afterwards instead.
    const int c = school_.AddCommon(school_.AddLesson(3, {2, 1}), {class_});
    PlaceHour(data(), c, 1, 1);
    PlaceHour(data(), c, 1, 2);
    PlaceHour(data(), c, 2, 3);
    return c;
  }

  AssignResult Assign(int common_no, int teacher_no, bool answer = false) {
    // Reset on every call, so each check of asked_ counts only the questions of that one call.
    asked_ = 0;
    // The callback ignores its int argument and returns `answer`. The default false declines any
    // further teacher.
    return AssignTeacher(data(), common_no, teacher_no, [&](int) {
      ++asked_;
      return answer;
    });
  }

  int asked_ = 0;
};

TEST_F(AssignmentTest, AssigningAFreeTeacherKeepsEveryHourPlaced) {
  const int c = PlacedLessonWithoutTeacher();
  ASSERT_EQ(Assign(c, teacher_), AssignResult::kAssigned);
  // A lesson with no teacher yet takes its first teacher without any question.
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(school_.Common(c).Pt, 3);
  // The teacher takes over each placed hour, for example the one at (2,3), and LET counts all
  // three.
  EXPECT_EQ(school_.Teacher(teacher_).Cm(2, 3), c);
  EXPECT_EQ(school_.Teacher(teacher_).LET, 3);
  ExpectSound();
}

TEST_F(AssignmentTest, AnHourInWhichTheTeacherIsBusyBecomesUnplaced) {
  const int c = PlacedLessonWithoutTeacher();
  const int busy = school_.AddCommon(school_.AddLesson(1), {school_.AddClass()}, {teacher_});
  // busy, which has teacher_ and another class, holds (2,3) first.
  PlaceHour(data(), busy, 2, 3);
  ASSERT_EQ(Assign(c, teacher_), AssignResult::kAssigned);
  // Only the clashing hour goes: Pt falls from 3 to 2, and the class cell at (2,3) empties. The
  // teacher keeps busy in that cell.
  EXPECT_EQ(school_.Common(c).Pt, 2);
  EXPECT_EQ(school_.Class(class_).Cm(2, 3), 0);
  EXPECT_EQ(school_.Teacher(teacher_).Cm(2, 3), busy);
  ExpectSound();
}

TEST_F(AssignmentTest, AFurtherTeacherNeedsTheUsersYes) {
  const int c = PlacedLessonWithoutTeacher();
  ASSERT_EQ(Assign(c, teacher_), AssignResult::kAssigned);
  // The same teacher a second time is refused before the callback runs.
  EXPECT_EQ(Assign(c, teacher_), AssignResult::kAlreadyAssigned);
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(AssignMessage(AssignResult::kAlreadyAssigned, false),
            "Bu ders, bu öğretmene verilmiş !");
  // A different teacher makes the callback run once. Its false answer leaves TX at 1, and
  // AssignMessage gives no text for the decline.
  EXPECT_EQ(Assign(c, other_teacher_, false), AssignResult::kDeclined);
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(school_.Common(c).TX, 1);
  EXPECT_EQ(AssignMessage(AssignResult::kDeclined, false), "");
  EXPECT_EQ(Assign(c, other_teacher_, true), AssignResult::kAssigned);
  EXPECT_EQ(school_.Common(c).TX, 2);
  EXPECT_EQ(school_.Teacher(other_teacher_).LET, 3);
  ExpectSound();
}

TEST_F(AssignmentTest, AFullTeacherListIsRefusedBeforeAsking) {
  const int c = school_.AddCommon(school_.AddLesson(1), {class_}, {teacher_});
  // With TX at kMaxMembers, AssignTeacher returns kListFull before the callback runs, even though
  // the callback would answer yes.
  school_.Common(c).TX = kMaxMembers;
  EXPECT_EQ(Assign(c, other_teacher_, true), AssignResult::kListFull);
  EXPECT_EQ(asked_, 0);
  EXPECT_FALSE(AssignMessage(AssignResult::kListFull, false).empty());
}

TEST_F(AssignmentTest, RemovingATeacherUnplacesTheLessonForEveryMember) {
  const int c = PlacedLessonWithoutTeacher();
  // A room is added first, so the unplacing can also be seen in the room's PUT.
  ASSERT_EQ(AssignRoom(data(), c, room_), AssignResult::kAssigned);
  ASSERT_EQ(Assign(c, teacher_), AssignResult::kAssigned);
  // Removing the teacher unplaces all three hours, for the class, the room and the teacher alike.
  UnassignTeacher(data(), c, teacher_);
  EXPECT_EQ(school_.Common(c).Pt, 0);
  EXPECT_EQ(school_.Class(class_).PUT, 0);
  EXPECT_EQ(school_.Room(room_).PUT, 0);
  EXPECT_EQ(school_.Teacher(teacher_).LET, 0);
  ExpectSound();
}

TEST_F(AssignmentTest, AFixedPositionKeepsItsTeacherOnTheLessonScreen) {
  const int c = AddLessonOf(2);
  EXPECT_TRUE(CanRemoveTeacherByLesson(data(), c));
  school_.Common(c).spr = 1;
  // Setting spr on the class lesson blocks removal. A number that matches no class lesson, such as
  // 4999, also gives false.
  EXPECT_FALSE(CanRemoveTeacherByLesson(data(), c));
  EXPECT_FALSE(CanRemoveTeacherByLesson(data(), 4999));
}

TEST_F(AssignmentTest, RoomsNeedNoConfirmationAndLeaveWithoutUnplacing) {
  const int c = PlacedLessonWithoutTeacher();
  const int second_room = school_.AddRoom();
  ASSERT_EQ(AssignRoom(data(), c, room_), AssignResult::kAssigned);
  ASSERT_EQ(AssignRoom(data(), c, second_room), AssignResult::kAssigned);
  // AssignRoom takes no callback, so it asks nothing; it refuses a room that is already on the
  // lesson.
  EXPECT_EQ(AssignRoom(data(), c, room_), AssignResult::kAlreadyAssigned);
  EXPECT_EQ(AssignMessage(AssignResult::kAlreadyAssigned, true), "Bu ders, bu dersliğe verilmiş !");
  EXPECT_EQ(school_.Room(second_room).LET, 3);
  // Unlike removing a teacher, removing a room keeps all three hours placed, and the other room
  // keeps its cells.
  UnassignRoom(data(), c, room_);
  EXPECT_EQ(school_.Common(c).Pt, 3);
  EXPECT_EQ(school_.Room(room_).PUT, 0);
  EXPECT_EQ(school_.Room(room_).LET, 0);
  EXPECT_EQ(school_.Room(second_room).Cm(1, 1), c);
  ExpectSound();
}

TEST_F(AssignmentTest, TheElectiveIsShownOnlyForItsTeacher) {
  const int c = AddLessonOf(2);
  // The answer true lets other_teacher_ be added beside the lesson's first teacher.
  ASSERT_EQ(Assign(c, other_teacher_, true), AssignResult::kAssigned);
  const int elective = school_.AddLesson(0);
  school_.Lesson(elective).Sc = 1;
  ASSERT_TRUE(SetElective(data(), c, other_teacher_, elective));
  EXPECT_EQ(TeacherLessonNo(data(), c, other_teacher_), elective);
  // Teachers without an elective get the class lesson's own Le.
  EXPECT_EQ(TeacherLessonNo(data(), c, teacher_), school_.Common(c).Le);
  EXPECT_FALSE(SetElective(data(), c, school_.AddTeacher(), elective));  // not its teacher
  EXPECT_FALSE(SetElective(data(), c, teacher_, 4999));                  // no such lesson
  UnassignTeacher(data(), c, teacher_);
  EXPECT_EQ(TeacherLessonNo(data(), c, other_teacher_), elective);  // moved up with its teacher
}

}  // namespace
}  // namespace orvanta::testing
