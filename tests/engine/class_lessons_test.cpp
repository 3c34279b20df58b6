/*
 * Exercises the functions that create, find, delete, split, merge and copy class lessons on a
 * PlacementTest school with one class, teacher and room. Each test builds records through school_,
 * calls one function on data() and checks the class lesson records together with the teachers',
 * classes' and rooms' counters and grids. ExpectSound then checks that the whole data set is
 * consistent. JointLessonsTest adds three classes, each with its own single-class lesson of one
 * 3-hour lesson, so that merging and splitting can be traced class by class.
 */
#include "engine/class_lessons.h"

#include "engine/hour_operations.h"
#include "engine/placement_fixture.h"

namespace orvanta::testing {
namespace {

class ClassLessonsTest : public PlacementTest {};

TEST_F(ClassLessonsTest, AddClassLessonTakesTheLessonsSettings) {
  // A 5-hour lesson with form 2, 2, 1; its Sc, Spr and Dv are set so the test can see each one
  // copied.
  const int lesson = school_.AddLesson(5, {2, 2, 1});
  school_.Lesson(lesson).Sc = 1;
  school_.Lesson(lesson).Spr = 3;
  school_.Lesson(lesson).Dv = true;
  // AddClassLesson fills the new class lesson from the lesson record: weekly hours, form, Sc, Spr
  // stored as spr, and Dv.
  const int c = AddClassLesson(data(), class_, lesson);
  ASSERT_NE(c, 0);
  const CommonType& common = school_.Common(c);
  EXPECT_EQ(common.CX, 1);
  EXPECT_EQ(common.CN(1), class_);
  EXPECT_EQ(common.Le, lesson);
  EXPECT_EQ(common.Wl, 5);
  EXPECT_EQ(common.LF(2), 2);
  EXPECT_EQ(common.LF(3), 1);
  EXPECT_EQ(common.Sc, 1);
  EXPECT_EQ(common.spr, 3);
  EXPECT_TRUE(common.Dv);
  // A far slot, day 7 hour 18, is open on the new lesson too.
  EXPECT_TRUE(common.Mv(7, 18));
  // 4999 is used as a lesson number, and on the next line as a class number, that has no record;
  // both calls return 0.
  EXPECT_EQ(AddClassLesson(data(), class_, 4999), 0);
  EXPECT_EQ(AddClassLesson(data(), 4999, lesson), 0);
}

// FindClassLesson also matches a joint lesson whose class list contains the class. It returns 0
// for a class with no lesson of that number and for a lesson that class does not have.
TEST_F(ClassLessonsTest, FindClassLessonFindsJointLessonsToo) {
  const int lesson = school_.AddLesson(2);
  const int second = school_.AddClass();
  EXPECT_EQ(FindClassLesson(data(), second, lesson), 0);
  const int joint = school_.AddCommon(lesson, {class_, second});
  EXPECT_EQ(FindClassLesson(data(), second, lesson), joint);
  EXPECT_EQ(FindClassLesson(data(), second, school_.AddLesson(2)), 0);
}

// The hour is placed and fixed before deletion. Afterwards the teacher's cell is empty and movable
// again, and the room counts no placed hour.
TEST_F(ClassLessonsTest, DeleteClassLessonClearsItsHours) {
  const int c = AddLessonOf(2);
  PlaceHour(data(), c, 1, 1);
  SetBlockMovable(data(), c, 1, 1, false);
  DeleteClassLesson(data(), c);
  EXPECT_FALSE(data().commons.Has(c));
  EXPECT_EQ(school_.Teacher(teacher_).Cm(1, 1), 0);
  EXPECT_TRUE(school_.Teacher(teacher_).Mv(1, 1));
  EXPECT_EQ(school_.Room(room_).PUT, 0);
  ExpectSound();
}

// The joint lesson has one hour placed on day 2 hour 2. Splitting it gives each class its own
// unplaced lesson with no teacher, and the teacher is left with no placed hour.
TEST_F(ClassLessonsTest, SplitMakesOneUnplacedLessonPerClass) {
  const int lesson = school_.AddLesson(3);
  const int second = school_.AddClass();
  const int joint = school_.AddCommon(lesson, {class_, second}, {teacher_});
  PlaceHour(data(), joint, 2, 2);
  SplitClassLesson(data(), joint);
  int of_lesson = 0;  // the freed No is reused, so count the lesson's class lessons instead
  for (const CommonType& common : data().commons) of_lesson += common.Le == lesson ? 1 : 0;
  EXPECT_EQ(of_lesson, 2);
  for (const int k : {class_, second}) {
    const int own = FindClassLesson(data(), k, lesson);
    ASSERT_NE(own, 0);
    EXPECT_EQ(school_.Common(own).CX, 1);
    EXPECT_EQ(school_.Common(own).TX, 0);
    EXPECT_EQ(school_.Common(own).Pt, 0);
    // Each class keeps the lesson's 3 weekly hours as its LET.
    EXPECT_EQ(school_.Class(k).LET, 3);
  }
  EXPECT_EQ(school_.Teacher(teacher_).PUT, 0);
  ExpectSound();
}


// Builds three classes, the fixture's class_ first, and gives each one a single-class lesson of
// lesson_ (3 hours, form {2, 1}) taught by teacher_.
class JointLessonsTest : public ClassLessonsTest {
 protected:
  JointLessonsTest() : lesson_(school_.AddLesson(3, {2, 1})) {
    for (int i = 0; i < 3; ++i) classes_.push_back(i == 0 ? class_ : school_.AddClass());
    for (const int k : classes_) singles_.push_back(school_.AddCommon(lesson_, {k}, {teacher_}));
  }

  // Counts by lesson number rather than by class lesson number, because merge and split create new
  // numbers.
  int LessonsOf(int lesson_no) {
    int count = 0;
    for (const CommonType& common : data().commons) count += common.Le == lesson_no ? 1 : 0;
    return count;
  }

  int lesson_;
  std::vector<int> classes_;
  std::vector<int> singles_;  // one single-class lesson of lesson_ per class, with teacher_
};

// singles_[1] is placed and singles_[0] has use_cn set before the merge. The joint lesson lists
// the classes in the order given, has no teacher, is unplaced and takes weekly hours and form from
// the lesson. use_cn is cleared, and the teacher's PUT and LET drop to 0 while each class keeps 3.
TEST_F(JointLessonsTest, MergeMakesOneUnplacedLessonOfTheClassesInTheOrderChosen) {
  PlaceHour(data(), singles_[1], 1, 1);
  school_.Common(singles_[0]).use_cn = true;
  const int joint = MergeClassLessons(data(), {singles_[2], singles_[0], singles_[1]});
  ASSERT_NE(joint, 0);
  // The joint lesson is numbered apart from every lesson that went into it.
  for (const int single : singles_) EXPECT_NE(joint, single);
  EXPECT_EQ(LessonsOf(lesson_), 1);
  const CommonType& merged = school_.Common(joint);
  EXPECT_EQ(merged.CX, 3);
  EXPECT_EQ(merged.CN(1), classes_[2]);
  EXPECT_EQ(merged.CN(2), classes_[0]);
  EXPECT_EQ(merged.CN(3), classes_[1]);
  EXPECT_EQ(merged.TX, 0);
  EXPECT_EQ(merged.Pt, 0);
  EXPECT_EQ(merged.Wl, 3);
  EXPECT_EQ(merged.LF(1), 2);
  EXPECT_FALSE(merged.use_cn);
  EXPECT_EQ(school_.Teacher(teacher_).PUT, 0);
  EXPECT_EQ(school_.Teacher(teacher_).LET, 0);
  EXPECT_EQ(school_.Class(classes_[1]).LET, 3);
  ExpectSound();
}

// Each list below must be refused: fewer than two lessons, lessons of different lessons, one that
// is already joint, a repeat, an unknown number, or 51 entries.
TEST_F(JointLessonsTest, MergeRefusesListsItCannotJoin) {
  const int other = school_.AddCommon(school_.AddLesson(2), {classes_[0]});
  const int joint = school_.AddCommon(lesson_, {classes_[0], classes_[1]});
  const std::vector<std::pair<const char*, std::vector<int>>> refused = {
      {"one lesson", {singles_[0]}},
      {"two lessons", {singles_[0], other}},
      {"a joint lesson", {singles_[0], joint}},
      {"listed twice", {singles_[0], singles_[0]}},
      {"no such class lesson", {singles_[0], 4999}},
      {"too many", std::vector<int>(51, singles_[0])},
  };
  // Counted once; a refused call must not add or remove any class lesson.
  const int before = data().commons.Count();
  for (const auto& [name, nos] : refused) {
    EXPECT_EQ(MergeClassLessons(data(), nos), 0) << name;
    EXPECT_EQ(data().commons.Count(), before) << name;
  }
}

// The merge lists the classes as 2, 0, 1. After the split, the lessons of lesson_ come out of the
// commons list in the order of classes_.
TEST_F(JointLessonsTest, SplitAfterMergeGivesBackOneLessonPerClassInListOrder) {
  const int joint = MergeClassLessons(data(), {singles_[2], singles_[0], singles_[1]});
  SplitClassLesson(data(), joint);
  ASSERT_EQ(LessonsOf(lesson_), 3);
  std::vector<int> classes_in_list_order;
  for (const CommonType& common : data().commons) {
    if (common.Le != lesson_) continue;
    EXPECT_EQ(common.CX, 1);
    EXPECT_EQ(common.TX, 0);
    classes_in_list_order.push_back(common.CN(1));
  }
  EXPECT_EQ(classes_in_list_order, classes_);
  ExpectSound();
}

// After the merge, class 1 holds lesson_ through the joint lesson, so copying class 2's lessons
// into class 1 adds nothing. The count stays at 2: the joint lesson plus class 2's own.
TEST_F(JointLessonsTest, AClassInAJointLessonGetsNoSecondLessonOfIt) {
  const int joint = MergeClassLessons(data(), {singles_[0], singles_[1]});
  EXPECT_EQ(FindClassLesson(data(), classes_[1], lesson_), joint);
  EXPECT_EQ(CopyClassLessons(data(), classes_[2], classes_[1]), 0);
  EXPECT_EQ(LessonsOf(lesson_), 2);
}

// Class 0 has the joint lesson_, cut to 1 weekly hour, and a single 2-hour lesson with teacher and
// room. The target gets two single-class lessons with no teacher or room, each with the lesson
// record's weekly hours. Its LET is 3 + 2 = 5.
TEST_F(JointLessonsTest, CopyGivesTheTargetSingleClassLessonsWithTheLessonsDefaults) {
  const int target = school_.AddClass();
  const int second_lesson = school_.AddLesson(2);
  school_.AddCommon(second_lesson, {classes_[0]}, {teacher_}, {room_});
  const int joint = MergeClassLessons(data(), {singles_[0], singles_[1]});
  school_.Common(joint).Wl = 1;  // changed on the class lesson only
  EXPECT_EQ(CopyClassLessons(data(), classes_[0], target), 2);
  for (const int lesson : {lesson_, second_lesson}) {
    const int copy = FindClassLesson(data(), target, lesson);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(school_.Common(copy).CX, 1);
    EXPECT_EQ(school_.Common(copy).TX, 0);
    EXPECT_EQ(school_.Common(copy).RX, 0);
    EXPECT_EQ(school_.Common(copy).Wl, school_.Lesson(lesson).Wl);
  }
  EXPECT_EQ(school_.Class(target).LET, 5);
  EXPECT_EQ(CopyClassLessons(data(), classes_[0], target), 0);  // it has them now
  ExpectSound();
}

}  // namespace
}  // namespace orvanta::testing
