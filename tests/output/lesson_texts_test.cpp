/*
 * Tests how lesson texts are gathered for one class lesson and how the three text lines of a week
 * cell are chosen for teachers, classes and rooms. It also covers the marks of free slots,
 * fixed-position lessons and the two-shift check. Each test changes the fixture's school, then
 * calls the function under test on data().
 */
#include "output/lesson_texts.h"

#include <gtest/gtest.h>

#include "print_fixture.h"

namespace orvanta {
namespace {

using testing::PrintFixture;

class LessonTextsTest : public PrintFixture {};

// With no teacher given, the texts are those of the lesson's first teacher, and the weekly hours
// come back as text.
TEST_F(LessonTextsTest, TextsOfAClassLessonForItsFirstTeacher) {
  const TStrObj t = LessonTexts(data(), school_.Common(common_));
  EXPECT_EQ(t.common, common_);
  EXPECT_EQ(t.teacher, teacher_);
  EXPECT_EQ(t.lesson_short_name, "MAT");
  EXPECT_EQ(t.lesson_name, "MATEMATİK");
  EXPECT_EQ(t.first_teacher_short_name, "AYIL");
  EXPECT_EQ(t.first_teacher_name, "AHMET YILMAZ");
  EXPECT_EQ(t.class_text, "9-A");
  EXPECT_EQ(t.room_short_name, "LB1");
  EXPECT_EQ(t.room_name, "LAB-1");
  EXPECT_EQ(t.weekly_hours, "2");
}

TEST_F(LessonTextsTest, ElectiveTeacherGetsHisLessonAndJointNamesAreUsed) {
  const int second = school_.AddTeacher();
  const int elective = school_.AddLesson(2);
  Name(school_.Lesson(elective), "ALMANCA", "ALM");
  CommonType& common = school_.Common(common_);
  common.TX = 2;
  common.TN(2) = second;
  common.LN(2) = elective;
  common.use_cn = true;
  common.cn_name.SetText("9-AB");
  common.tn_name.SetText("YABANCI DİL");
  // Asking for the second teacher gives that teacher's own lesson LN(2), while the first teacher's
  // short name stays. With use_cn set, cn_name replaces the class text. Without a teacher, the
  // lesson stays "MAT".
  const TStrObj t = LessonTexts(data(), common, second);
  EXPECT_EQ(t.teacher, second);
  EXPECT_EQ(t.lesson_short_name, "ALM");
  EXPECT_EQ(t.lesson_name, "ALMANCA");
  EXPECT_EQ(t.first_teacher_short_name, "AYIL");
  EXPECT_EQ(t.class_text, "9-AB");
  EXPECT_EQ(t.joint_teacher_name, "YABANCI DİL");
  EXPECT_EQ(LessonTexts(data(), common).lesson_short_name, "MAT");
}

TEST_F(LessonTextsTest, MissingMembersGiveEmptyTexts) {
  CommonType& common = school_.Common(common_);
  common.TX = 0;
  common.RX = 0;
  // With no teachers and no rooms, the teacher number is 0 and the names are empty, but the lesson
  // name still comes from the lesson.
  const TStrObj t = LessonTexts(data(), common);
  EXPECT_EQ(t.teacher, 0);
  EXPECT_EQ(t.first_teacher_name, "");
  EXPECT_EQ(t.room_name, "");
  EXPECT_EQ(t.lesson_name, "MATEMATİK");
}

TEST_F(LessonTextsTest, SlotLinesOfEachKind) {
  struct Case {
    EntityKind kind;
    int entity;
    bool rooms;
    SlotLines lines;
  };
  // A teacher's cell shows class, lesson and room; a class's shows lesson, teacher and room; rooms
  // only add the third line when asked. A room's cell always shows class, lesson and teacher. An
  // unknown entity, or an hour with nothing placed, gives empty lines.
  const Case cases[] = {
      {EntityKind::kTeacher, teacher_, false, {"9-A", "MAT", ""}},
      {EntityKind::kTeacher, teacher_, true, {"9-A", "MAT", "LB1"}},
      {EntityKind::kClass, class_, false, {"MAT", "AYIL", ""}},
      {EntityKind::kClass, class_, true, {"MAT", "AYIL", "LB1"}},
      {EntityKind::kRoom, room_, false, {"9-A", "MAT", "AYIL"}},
      {EntityKind::kTeacher, 999, true, {}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(PrintSlotLines(data(), k.kind, k.entity, 1, 1, k.rooms), k.lines)
        << static_cast<int>(k.kind) << " rooms " << k.rooms;
  }
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kTeacher, teacher_, 1, 3, true), SlotLines{});
}

TEST_F(LessonTextsTest, MarksOfFreeSlots) {
  data().pay_settings.categories(2).name3.SetText("EKD");
  TeacherType& teacher = school_.Teacher(teacher_);
  teacher.Dd(2, 1) = 2;
  teacher.Pl(2, 1) = 3;
  teacher.Dd(2, 2) = 2;
  // Dd 2 selects pay category 2, whose name3 becomes the first line, and Pl 3 is shown as " 3";
  // hour 2 has no Pl and leaves that line empty. A class's Dd holding a lesson number shows only
  // that lesson's short name.
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kTeacher, teacher_, 2, 1, false),
            (SlotLines{"EKD", " 3", ""}));
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kTeacher, teacher_, 2, 2, false),
            (SlotLines{"EKD", "", ""}));
  school_.Class(class_).Dd(3, 1) = math_;
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kClass, class_, 3, 1, true),
            (SlotLines{"MAT", "", ""}));
}

TEST_F(LessonTextsTest, FixedPositionLessonsShowNoTeacherInClassAndRoomWeeks) {
  school_.Common(common_).spr = 1;
  // spr blanks the teacher line in class and room cells; the teacher's own week is unchanged.
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kClass, class_, 1, 1, false)[1], "");
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kRoom, room_, 1, 1, false)[2], "");
  EXPECT_EQ(PrintSlotLines(data(), EntityKind::kTeacher, teacher_, 1, 1, false)[0], "9-A");
}

TEST_F(LessonTextsTest, AfternoonClassesMakeTwoShifts) {
  EXPECT_FALSE(HasTwoShifts(data()));
  ClssType& clss = school_.Class(class_);
  // A first hour of 3 does not make a class an afternoon class, but 4 does. One such class is
  // enough to make the school two-shift.
  clss.LC1(3) = 3;
  EXPECT_FALSE(IsAfternoonClass(clss));
  clss.LC1(3) = 4;
  EXPECT_TRUE(IsAfternoonClass(clss));
  EXPECT_TRUE(HasTwoShifts(data()));
}

}  // namespace
}  // namespace orvanta
