/*
 * Checks the list functions of class_lesson_lists on the school of PlacementTest. Each function
 * returns record numbers or display lines for one screen's list: class lessons that lack a teacher
 * or a room, lessons that can be assigned, joined or chosen as electives, and the default class to
 * copy from. No screen is opened; each test adds what it needs through school_ and compares the
 * result.
 */
#include "definitions/class_lesson_lists.h"

#include <gmock/gmock.h>

#include "engine/placement_fixture.h"

namespace orvanta::testing {
namespace {

class ClassLessonListsTest : public PlacementTest {};

TEST_F(ClassLessonListsTest, LessonsWithoutTeacherOrRoomInListOrder) {
  const int full = AddLessonOf(2);
  // no_teacher has a room but no teacher, and bare has neither. full, from AddLessonOf, has both
  // teacher_ and room_, as the checks below show.
  const int no_teacher = school_.AddCommon(school_.AddLesson(1), {class_}, {}, {room_});
  const int bare = school_.AddCommon(school_.AddLesson(1), {class_});
  EXPECT_EQ(ClassLessonsWithoutTeacher(data()), (std::vector<int>{no_teacher, bare}));
  EXPECT_EQ(ClassLessonsWithoutRoom(data()), (std::vector<int>{bare}));
  EXPECT_EQ(ClassLessonsOfTeacher(data(), teacher_), (std::vector<int>{full}));
  // The expected list is built from the data itself, so every class lesson in it except bare is
  // expected to hold room_.
  std::vector<int> in_list_order;
  for (const CommonType& common : data().commons) {
    if (common.No != bare) in_list_order.push_back(common.No);
  }
  EXPECT_EQ(ClassLessonsOfRoom(data(), room_), in_list_order);
}

TEST_F(ClassLessonListsTest, FixedLessonsAreNotOfferedForAssignmentByLesson) {
  const int plain = school_.AddLesson(2);
  const int fixed = school_.AddLesson(2);
  const int unused = school_.AddLesson(2);
  school_.Lesson(fixed).Spr = 1;
  school_.AddCommon(plain, {class_});
  school_.AddCommon(fixed, {class_});
  // Only plain is listed: fixed has Spr set, and unused is given to no class.
  EXPECT_EQ(AssignableLessons(data()), (std::vector<int>{plain}));
  EXPECT_EQ(ClassLessonsOfLesson(data(), unused), (std::vector<int>{}));
}

TEST_F(ClassLessonListsTest, LessonKindsForTheClassLessonScreens) {
  const int lesson = school_.AddLesson(2);
  const int elective = school_.AddLesson(1);
  const int activity = school_.AddLesson(0);
  school_.Lesson(elective).Sc = 1;
  school_.Lesson(activity).Dr = false;
  // With Dr false, activity drops out of all three lists. With Sc set, elective leaves the taught
  // list but stays joinable.
  EXPECT_EQ(TaughtLessons(data()), (std::vector<int>{lesson}));
  EXPECT_THAT(JoinableLessons(data()), ::testing::UnorderedElementsAre(lesson, elective));
  EXPECT_EQ(ElectiveLessons(data()), (std::vector<int>{elective}));
}

TEST_F(ClassLessonListsTest, CopySourceIsTheClassBeforeTheTarget) {
  const int second = school_.AddClass();
  const int third = school_.AddClass();
  // The copy source is the class before the target in list order. For the first class it is the
  // one after it, and with no other class it is 0.
  EXPECT_EQ(DefaultCopySource(data(), third), second);
  EXPECT_EQ(DefaultCopySource(data(), second), class_);
  EXPECT_EQ(DefaultCopySource(data(), class_), second);  // the target is first
  data().classes.Delete(second);
  data().classes.Delete(third);
  EXPECT_EQ(DefaultCopySource(data(), class_), 0);
}

TEST_F(ClassLessonListsTest, JointNamesReplaceTheMembersWhenAskedFor) {
  const int second = school_.AddClass();
  // The number 4999 matches no class, so ClassLines leaves it out.
  const int c = school_.AddCommon(school_.AddLesson(2), {class_, second, 4999},
                                  {teacher_, other_teacher_}, {room_});
  CommonType& common = school_.Common(c);
  EXPECT_EQ(ClassLines(data(), common), (std::vector<std::string>{"C1", "C2"}));
  EXPECT_EQ(TeacherLines(data(), common, true), (std::vector<std::string>{"T1", "T2"}));
  EXPECT_EQ(RoomLines(data(), common), (std::vector<std::string>{"R1"}));
  common.cn_name.SetText("9-AB");
  common.use_cn = true;
  common.tn_name.SetText("EKİP");
  common.use_tn = true;
  // Once use_cn and use_tn are set, the joint name replaces the member lines, whatever flag
  // TeacherLines gets.
  EXPECT_EQ(ClassLines(data(), common), (std::vector<std::string>{"9-AB"}));
  EXPECT_EQ(TeacherLines(data(), common, false), (std::vector<std::string>{"EKİP"}));
  EXPECT_EQ(JointClassLessons(data()), (std::vector<int>{c}));
}

}  // namespace
}  // namespace orvanta::testing
