/*
 * Tests how ComputeBoard sorts teachers into lists at a moment of Wednesday 9 October 2024, and
 * how CurrentHour picks the current lesson hour from the start texts in the options. The fixture
 * gives each teacher one class lesson, marks it at the requested Wednesday hours and raises that
 * day's lesson counter once per hour. Listed turns an "HH:MM" text into a moment and returns the
 * teacher numbers of one list. Duty rows and a Sunday without lessons are checked on the same
 * fixture.
 */
#include "board/information_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/list_operations.h"
#include "duty/duty_assignments.h"
#include "support/school_builder.h"

namespace orvanta {
namespace {

// Wednesday 9 October 2024: weekday 3. Hours start at 08:40, 09:00 (sorts after "08:40"),
// 10:00, and hour 4 has no start text, so it never becomes current.
class InformationBoardTest : public ::testing::Test {
 protected:
  // Weekday number of Wednesday on the board; the Sunday test expects 7.
  static constexpr int kWednesday = 3;

  // Only hours 1 to 3 get start texts. The lesson and class are shared by every teacher that
  // Teacher() creates.
  InformationBoardTest() {
    data().option.hour_start_texts(1).SetText("08:40");
    data().option.hour_start_texts(2).SetText("09:00");
    data().option.hour_start_texts(3).SetText("10:00");
    lesson_ = school_.AddLesson(2);
    clss_ = school_.AddClass();
  }

  SchoolData& data() { return school_.data(); }
  // A teacher with lessons at these hours of Wednesday.
  int Teacher(std::vector<int> hours) {
    const int no = school_.AddTeacher();
    const int common = school_.AddCommon(lesson_, {clss_}, {no});
    TeacherType& teacher = school_.Teacher(no);
    // Cm and LTP are kept in step, one counter increment per marked hour; the no-busy-slot test
    // below sets LTP with no Cm at all.
    for (int hour : hours) {
      teacher.Cm(kWednesday, hour) = common;
      ++teacher.LTP(kWednesday);
    }
    return no;
  }
  std::vector<int> Listed(BoardList list, const std::string& time) {
    // The text must be exactly HH:MM: the hour is read from characters 0-1 and the minute from
    // 3-4, and std::stoi throws on a non-digit start.
    const int hour = std::stoi(time.substr(0, 2));
    const int minute = std::stoi(time.substr(3, 2));
    const Board board = ComputeBoard(data(), {2024, 10, 9, hour, minute, 0, 0});
    std::vector<int> nos;
    for (const BoardRow& row : board.List(list)) {
      nos.push_back(row.teacher_no);
    }
    return nos;
  }

  testing::SchoolBuilder school_;
  int lesson_ = 0, clss_ = 0;
};

TEST_F(InformationBoardTest, CurrentHourComparesStartTextsAsText) {
  const struct {
    int hour, minute, expected;
  } cases[] = {{8, 0, 0}, {8, 40, 0}, {8, 41, 1}, {9, 0, 1}, {9, 1, 2}, {11, 30, 3}, {23, 59, 3}};
  // An hour is current only strictly after its start: 08:40 still gives 0 and 08:41 gives 1, and
  // 09:00 still gives 1. From 10:01 on, hour 3 stays current to the end of the day.
  for (const auto& c : cases) {
    EXPECT_EQ(CurrentHour(data().option, {2024, 10, 9, c.hour, c.minute, 0, 0}), c.expected)
        << c.hour << ":" << c.minute;
  }
}

TEST_F(InformationBoardTest, TeachersAreSortedByWhereTheyAreNow) {
  // At 09:30 hour 2 is current: a lesson at 2 is in a lesson, lessons at 1 and 3 are between
  // lessons, only 3 is not started, and only 1 is finished.
  const int in_lesson = Teacher({2});
  const int between = Teacher({1, 3});
  const int not_started = Teacher({3});
  const int finished = Teacher({1});
  const int free_today = school_.AddTeacher();
  EXPECT_EQ(Listed(BoardList::kInLesson, "09:30"), std::vector<int>{in_lesson});
  EXPECT_EQ(Listed(BoardList::kTeachersRoom, "09:30"), std::vector<int>{between});
  EXPECT_EQ(Listed(BoardList::kNotStarted, "09:30"), std::vector<int>{not_started});
  EXPECT_EQ(Listed(BoardList::kFinished, "09:30"), std::vector<int>{finished});
  EXPECT_EQ(Listed(BoardList::kNoLessonsToday, "09:30"), std::vector<int>{free_today});
}

TEST_F(InformationBoardTest, AnOutOfLessonMarkCountsAsBusy) {
  const int no = Teacher({3});
  // Dd marks hour 1 busy without a lesson there, so with the lesson at 3 the teacher is between
  // busy slots at 09:30 instead of not started.
  school_.Teacher(no).Dd(kWednesday, 1) = 1;
  EXPECT_EQ(Listed(BoardList::kTeachersRoom, "09:30"), std::vector<int>{no});
}

TEST_F(InformationBoardTest, ATeacherWithLessonsButNoBusySlotIsInNoLessonList) {
  const int no = school_.AddTeacher();
  // With a lesson count of 2 but no marked slot, the teacher must appear in none of the five
  // lists, not even the no-lessons list.
  school_.Teacher(no).LTP(kWednesday) = 2;  // counters out of step with the grid
  for (BoardList list : {BoardList::kInLesson, BoardList::kTeachersRoom, BoardList::kNotStarted,
                         BoardList::kFinished, BoardList::kNoLessonsToday}) {
    EXPECT_TRUE(Listed(list, "09:30").empty());
  }
}

TEST_F(InformationBoardTest, BeforeTheFirstHourEveryListIsEmptyDutiesIncluded) {
  const int no = Teacher({1});
  DutyType place = SetDefaults(data().duties);
  place.Duty.SetText("BAHÇE");
  Insert(data(), place);
  // The day slot passed to ToggleAssignment is the date's index in a DayCalendar built from that
  // same date.
  const int today = DayCalendar({2024, 10, 9}).IndexOf({2024, 10, 9});
  ToggleAssignment(school_.Teacher(no), kMorningShift, today, place.No);
  // At 08:30 no hour has started, so even the duty lists stay empty; at 08:45 hour 1 is current
  // and the morning duty row appears.
  const Board board = ComputeBoard(data(), {2024, 10, 9, 8, 30, 0, 0});
  for (const auto& list : board.lists) EXPECT_TRUE(list.empty());
  const Board later = ComputeBoard(data(), {2024, 10, 9, 8, 45, 0, 0});
  ASSERT_EQ(later.List(BoardList::kMorningDuty).size(), 1u);
  EXPECT_EQ(later.List(BoardList::kMorningDuty)[0].place, "BAHÇE");
  // The expected class text is built from the class number the builder returned.
  EXPECT_EQ(later.List(BoardList::kMorningDuty)[0].class_text, "C" + std::to_string(clss_));
  EXPECT_TRUE(later.List(BoardList::kAfternoonDuty).empty());
}

TEST_F(InformationBoardTest, OnSundayWithoutLessonsEveryoneHasNoLessonsToday) {
  // 13 October 2024 is a Sunday. Both this teacher and the one without lessons land in the
  // no-lessons list, with the later-added one last.
  Teacher({1, 2});  // Wednesday only
  const int other = school_.AddTeacher();
  const Board sunday = ComputeBoard(data(), {2024, 10, 13, 9, 30, 0, 0});
  EXPECT_EQ(sunday.weekday, 7);
  EXPECT_EQ(sunday.List(BoardList::kNoLessonsToday).size(), 2u);
  EXPECT_EQ(sunday.List(BoardList::kNoLessonsToday).back().teacher_no, other);
}

}  // namespace
}  // namespace orvanta
