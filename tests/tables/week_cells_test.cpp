/*
 * Tests WeekCellLines, which gives the text lines shown in one day-and-hour cell of a teacher,
 * class or room week grid. The fixture builds one class lesson with two teachers and a room, and
 * places it on day 1, hour 1. The builder names entities as a prefix plus a number, which Name
 * reproduces. Each test changes one entity and reads the cell again.
 */
#include "tables/week_cells.h"

#include <gtest/gtest.h>

#include "engine/hour_operations.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

using Lines = std::vector<std::string>;

// Class C<k> takes lesson L<l> from teachers T<t> and T<t2> in room R<r>, placed on Monday's
// first hour.
class WeekCellsTest : public ::testing::Test {
 protected:
  WeekCellsTest() {
    lesson_ = school_.AddLesson(2);
    teacher_ = school_.AddTeacher();
    second_teacher_ = school_.AddTeacher();
    clss_ = school_.AddClass();
    room_ = school_.AddRoom();
    common_ = school_.AddCommon(lesson_, {clss_}, {teacher_, second_teacher_}, {room_});
    EXPECT_TRUE(PlaceHour(school_.data(), common_, 1, 1));
  }

  Lines Cell(EntityKind kind, int no, int d, int h) {
    return WeekCellLines(school_.data(), kind, no, d, h);
  }
  static std::string Name(const char* prefix, int no) { return prefix + std::to_string(no); }

  SchoolBuilder school_;
  int lesson_ = 0, teacher_ = 0, second_teacher_ = 0, clss_ = 0, room_ = 0, common_ = 0;
};

TEST_F(WeekCellsTest, EachKindShowsItsLinesOfTheLessonHeld) {
  EXPECT_EQ(Cell(EntityKind::kTeacher, teacher_, 1, 1),
            (Lines{Name("C", clss_), Name("L", lesson_), Name("R", room_)}));
  EXPECT_EQ(Cell(EntityKind::kClass, clss_, 1, 1),
            (Lines{Name("L", lesson_), Name("T", teacher_)}));
  EXPECT_EQ(Cell(EntityKind::kRoom, room_, 1, 1),
            (Lines{Name("C", clss_), Name("L", lesson_), Name("T", teacher_)}));
  // An empty slot and an unknown room number both give no lines.
  EXPECT_EQ(Cell(EntityKind::kTeacher, teacher_, 1, 2), Lines{});
  EXPECT_EQ(Cell(EntityKind::kRoom, 4999, 1, 1), Lines{});
}

TEST_F(WeekCellsTest, AnElectiveTeacherShowsTheLessonHeTeaches) {
  const int elective = school_.AddLesson(2);
  // LN(2) goes with the second teacher, so only that teacher's second line changes.
  school_.Common(common_).LN(2) = elective;
  EXPECT_EQ(Cell(EntityKind::kTeacher, second_teacher_, 1, 1)[1], Name("L", elective));
  EXPECT_EQ(Cell(EntityKind::kTeacher, teacher_, 1, 1)[1], Name("L", lesson_));
  // An elective that no longer exists falls back to the class lesson's lesson.
  school_.Common(common_).LN(2) = 4999;
  EXPECT_EQ(Cell(EntityKind::kTeacher, second_teacher_, 1, 1)[1], Name("L", lesson_));
}

TEST_F(WeekCellsTest, AFreeTeacherSlotShowsItsPayMark) {
  PayCategory& category = school_.data().pay_settings.categories(4);
  category.name2.SetText("NÖBET");
  // A Dd of 4 on a free slot selects pay category 4.
  school_.Teacher(teacher_).Dd(1, 2) = 4;
  EXPECT_EQ(Cell(EntityKind::kTeacher, teacher_, 1, 2), Lines{"NÖBET"});
  // Once name3 is set, it is shown instead of name2.
  category.name3.SetText("NB");
  EXPECT_EQ(Cell(EntityKind::kTeacher, teacher_, 1, 2), Lines{"NB"});
}

TEST_F(WeekCellsTest, AnActivityTakesTheClasssSecondLine) {
  const int activity = school_.AddLesson(1);
  school_.Lesson(activity).Dr = false;
  school_.Class(clss_).Dd(1, 2) = activity;
  // With no lesson in the slot, the first line stays empty and the activity goes on the second.
  EXPECT_EQ(Cell(EntityKind::kClass, clss_, 1, 2), (Lines{"", Name("L", activity)}));
  school_.Class(clss_).Dd(1, 1) = activity;
  EXPECT_EQ(Cell(EntityKind::kClass, clss_, 1, 1),
            (Lines{Name("L", lesson_), Name("L", activity)}));
}

}  // namespace
}  // namespace orvanta::testing
