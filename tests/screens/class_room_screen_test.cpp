/*
 * Tests the class, room and teacher timetable screens hosted by TfrmCommon over a small school
 * built in memory. The fixture first opens an empty program set. It then adds two teachers, two
 * classes, a room and one two-hour common lesson that joins them all. CommonRows reduces a
 * screen's lesson list to pairs of number and aux. On the class screen, aux is the teacher that a
 * row stands for. The tests check how lessons are listed, what F8, F9 and double-clicks do to a
 * week slot, how a selection passes between screens, and what happens when a list would be empty.
 */
#include <gtest/gtest.h>

#include "data/recount.h"
#include "engine/invariant_check.h"
#include "screens/screen_fixture.h"

namespace orvanta::testing {
namespace {

using screens::GridKey;

class ClassScreenTest : public ::testing::Test {
 protected:
  ClassScreenTest() {
    // The set is opened before anything is built, as the fixture requires.
    s_.OpenEmptySet();
    first_teacher_ = s_.school.AddTeacher();
    second_teacher_ = s_.school.AddTeacher();
    clss_ = s_.school.AddClass();
    other_class_ = s_.school.AddClass();
    room_ = s_.school.AddRoom();
    // The arguments are the lesson, its classes, its teachers and its rooms, in that order.
    joint_ = s_.school.AddCommon(s_.school.AddLesson(2), {clss_, other_class_},
                                 {first_teacher_, second_teacher_}, {room_});
  }

  std::vector<std::pair<int, int>> CommonRows(TimetableScreen& screen) {
    std::vector<std::pair<int, int>> rows;
    for (const ListRow& row : screen.common_grid().rows()) rows.emplace_back(row.no, row.aux);
    return rows;
  }

  ScreenFixture s_;
  int first_teacher_ = 0;
  int second_teacher_ = 0;
  int clss_ = 0;
  int other_class_ = 0;
  int room_ = 0;
  int joint_ = 0;
};

TEST_F(ClassScreenTest, AJointLessonIsListedOncePerTeacherUnlessItHasAFixedPosition) {
  // A class whose only lesson has no teacher is left out of the class list below.
  const int untaught_class = s_.school.AddClass();
  s_.school.AddCommon(s_.school.AddLesson(1), {untaught_class});
  TClDisForm& screen = s_.Open(EntityKind::kClass).class_screen();
  std::vector<int> classes;
  for (const ListRow& row : screen.entity_grid().rows()) classes.push_back(row.no);
  EXPECT_EQ(classes, (std::vector<int>{clss_, other_class_}));
  EXPECT_EQ(CommonRows(screen), (std::vector<std::pair<int, int>>{{joint_, first_teacher_},
                                                                  {joint_, second_teacher_}}));
  // The short-name cell is bold because teachers share this lesson.
  EXPECT_TRUE(screen.common_grid().rows()[0].cells[0].bold);

  // With spr set to 1, the lesson is listed once, under its first teacher. FormActivate rebuilds
  // the lists.
  s_.school.Common(joint_).spr = 1;
  screen.FormActivate();
  EXPECT_EQ(CommonRows(screen), (std::vector<std::pair<int, int>>{{joint_, first_teacher_}}));
}

// A teacher's and a room's list show a class lesson alike: classes, lesson, short name (bold when
// teachers share it), weekly hours, the members of the other kind, the hours left.
TEST_F(ClassScreenTest, TeacherAndRoomListsNameTheClassLessonsOtherMembers) {
  const std::string lesson = s_.school.Lesson(s_.school.Common(joint_).Le).SLesson.Text();
  const ListRow room_row = s_.Open(EntityKind::kRoom).room_screen().common_grid().rows().at(0);
  EXPECT_EQ(room_row.no, joint_);
  // Two classes share the lesson, so its class cell has two lines.
  EXPECT_EQ(room_row.cells[0].lines.size(), 2u);
  EXPECT_EQ(room_row.cells[2].lines, std::vector<std::string>{lesson});
  EXPECT_TRUE(room_row.cells[2].bold);
  EXPECT_EQ(room_row.cells[4].lines.size(), 2u);  // both teachers
  EXPECT_EQ(room_row.cells[5].lines, std::vector<std::string>{"2"});
  // The row's height in lines follows its tallest cell, here 2.
  EXPECT_EQ(room_row.lines, 2);

  const ListRow teacher_row =
      s_.Open(EntityKind::kTeacher).teacher_screen().common_grid().rows().at(0);
  EXPECT_EQ(teacher_row.no, joint_);
  EXPECT_TRUE(teacher_row.cells[2].bold);
  // Unlike the room row, the teacher row puts the weekly hours in column 3 and the room in column
  // 4.
  EXPECT_EQ(teacher_row.cells[3].lines, std::vector<std::string>{"2"});
  EXPECT_EQ(teacher_row.cells[4].lines,
            std::vector<std::string>{s_.school.Room(room_).Room.Text()});
  EXPECT_EQ(teacher_row.lines, 2);
}

TEST_F(ClassScreenTest, F9PutsAndTakesTheActivityOnlyInAFreeSlot) {
  const int activity = s_.school.AddLesson(1);
  s_.school.Lesson(activity).Dr = false;
  TClDisForm& screen = s_.Open(EntityKind::kClass).class_screen();
  // The new lesson becomes the class screen's selected activity, which is what F9 places.
  ASSERT_EQ(screen.LessonNo(), activity);
  // Fills slot (1, 1) with the joint lesson, so F9 has an occupied slot to refuse.
  ScreenFixture::DoubleClick(screen, 1, 1);
  ASSERT_EQ(s_.school.Class(clss_).Cm(1, 1), joint_);

  // F9 on an occupied slot leaves it unchanged.
  ScreenFixture::Key(screen, 1, 1, GridKey::kF9);
  EXPECT_EQ(s_.school.Class(clss_).Dd(1, 1), 0);
  // On the free slot F9 places the activity. The lesson list then shows 1 in column 1, and the
  // week stays on day 1.
  ScreenFixture::Key(screen, 1, 2, GridKey::kF9);
  EXPECT_EQ(s_.school.Class(clss_).Dd(1, 2), activity);
  EXPECT_EQ(screen.lesson_grid().SelectedRow()->cells[1].lines[0], "1");
  EXPECT_EQ(screen.week().day(), 1);
  // A second F9 on the same slot takes the activity out again.
  ScreenFixture::Key(screen, 1, 2, GridKey::kF9);
  EXPECT_EQ(s_.school.Class(clss_).Dd(1, 2), 0);
}

TEST_F(ClassScreenTest, F8ClosesAClassSlotAndTheRecountNarrowsTheLessonSpan) {
  TClDisForm& screen = s_.Open(EntityKind::kClass).class_screen();
  ASSERT_EQ(s_.school.Common(joint_).LC1(1), 1);
  // Closing slot (1, 1) for the class runs a recount that moves the lesson's value from 1 to 2.
  ScreenFixture::Key(screen, 1, 1, GridKey::kF8);
  EXPECT_FALSE(s_.school.Class(clss_).Mv(1, 1));
  EXPECT_EQ(s_.school.Common(joint_).LC1(1), 2);
}

TEST_F(ClassScreenTest, TheSelectionFollowsBetweenTheScreens) {
  // A lesson of only the other class, the second teacher and the room, so each jump below has a
  // single target.
  const int single =
      s_.school.AddCommon(s_.school.AddLesson(1), {other_class_}, {second_teacher_}, {room_});
  TfrmCommon& host = s_.Open(EntityKind::kTeacher);
  TTeDisForm& teachers = host.teacher_screen();
  ASSERT_TRUE(teachers.FindGridEntity(second_teacher_));
  ASSERT_TRUE(teachers.FindGridCommon(single));

  // The jump opens the class screen on that lesson's class with the lesson selected.
  teachers.SINIFABALAN1Click();
  EXPECT_EQ(host.shown(), EntityKind::kClass);
  EXPECT_EQ(host.class_screen().entity_no(), other_class_);
  EXPECT_EQ(host.class_screen().common_no(), single);

  // On the class screen the joint lesson has one row per teacher, so the row is chosen by teacher
  // as well.
  ASSERT_TRUE(host.class_screen().FindGridCommon(joint_, second_teacher_));
  host.class_screen().RETMENEBALAN1Click();
  EXPECT_EQ(host.shown(), EntityKind::kTeacher);
  EXPECT_EQ(teachers.entity_no(), second_teacher_);
  EXPECT_EQ(teachers.common_no(), joint_);

  // The room screen opens on the lesson's only room.
  teachers.DERSLEBALAN1Click();
  EXPECT_EQ(host.shown(), EntityKind::kRoom);
  EXPECT_EQ(host.room_screen().entity_no(), room_);
  EXPECT_EQ(host.room_screen().common_no(), joint_);

  // The class button forgets the hand-over: the first class is shown.
  host.btnClDisClick();
  EXPECT_EQ(host.class_screen().entity_no(), clss_);
}

TEST(TimetableHostTest, AnEmptyListKeepsTheCurrentScreenAndSaysWhy) {
  ScreenFixture s;
  const int teacher = s.school.AddTeacher();
  s.school.AddCommon(s.school.AddLesson(1), {s.school.AddClass()}, {teacher});
  TfrmCommon& host = s.Open(EntityKind::kTeacher);
  // No lesson has a room, so the host stays on the teacher screen and says why.
  host.btnReDisClick();
  EXPECT_EQ(host.shown(), EntityKind::kTeacher);
  EXPECT_EQ(s.ui.Messages(), (std::vector<std::string>{kNeedRoomLessons}));

  ScreenFixture empty;
  // With no lessons at all, the host closes instead of opening the class screen.
  TfrmCommon& closed = empty.Open(EntityKind::kClass);
  EXPECT_TRUE(closed.closed());
  EXPECT_EQ(empty.ui.Messages(), (std::vector<std::string>{kNeedTeacherLessons}));
}

TEST(RoomScreenTest, DoubleClickAndF8WorkOnTheRoomsWeek) {
  ScreenFixture s;
  const int room = s.school.AddRoom();
  const int common = s.school.AddCommon(s.school.AddLesson(2), {s.school.AddClass()},
                                        {s.school.AddTeacher()}, {room});
  TReDisForm& screen = s.Open(EntityKind::kRoom).room_screen();
  ASSERT_EQ(screen.common_no(), common);
  // The double-click places one hour of the two-hour lesson in slot (2, 2).
  ScreenFixture::DoubleClick(screen, 2, 2);
  EXPECT_EQ(s.school.Common(common).Pt, 1);
  EXPECT_EQ(s.school.Room(room).PUT, 1);
  // F8 closes slot (2, 3) for the room. A double-click there places nothing, and the focus stays
  // on the slot.
  ScreenFixture::Key(screen, 2, 3, GridKey::kF8);
  EXPECT_FALSE(s.school.Room(room).Mv(2, 3));
  ScreenFixture::DoubleClick(screen, 2, 3);
  EXPECT_EQ(s.school.Common(common).Pt, 1);
  EXPECT_EQ(screen.week().FocusCell(), (screens::GridPos{2, 3}));
  // The placement and the refused placement must both leave the grids consistent.
  EXPECT_EQ(CheckInvariants(s.school.data()), "");
}

}  // namespace
}  // namespace orvanta::testing
