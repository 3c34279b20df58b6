/*
 * Tests BalanceDailyLoads for the single teacher of the ArrangementTest fixture. An uneven pattern
 * is evened out by one move, an even pattern is left alone, and a fully pinned timetable fails
 * without any change. Each case also reads the teacher's daily-maximum run value, which the
 * command sets to a target of one below the heaviest day and which goes back to its earlier value
 * after a failure.
 */
#include <numeric>

#include "engine/arrangement.h"
#include "engine/arrangement_fixture.h"
#include "engine/placement_settings.h"

namespace orvanta::testing {
namespace {

class BalancingTest : public ArrangementTest {
 protected:
  // One class lesson per hour row, placed in that hour on the given days, so the teacher's loads
  // are the number of rows used each day.
  std::vector<int> PutRows(const std::vector<std::vector<int>>& days_of_row) {
    // Each row is one lesson of single-hour blocks, one per day it uses, and row r sits at hour r
    // + 1, so a day's load is the number of rows that include that day.
    std::vector<int> rows;
    for (const std::vector<int>& days : days_of_row) {
      const int hours = static_cast<int>(days.size());
      rows.push_back(AddLessonOf(teacher_, hours, std::vector<int>(days.size(), 1)));
    }
    for (size_t row = 0; row < rows.size(); ++row) {
      for (const int d : days_of_row[row]) Put(rows[row], d, static_cast<int>(row) + 1);
    }
    return rows;
  }

  // Loads 6, 2, 6, 4, 4.
  std::vector<int> PutSixTwoSixFourFour() {
    // Day 1 is in all six rows (6), day 2 in two (2), day 3 in all six (6), and days 4 and 5 in
    // four each (4).
    return PutRows({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 3, 4, 5}, {1, 3, 4, 5}, {1, 3}, {1, 3}});
  }

  int DailyMaximum() { return RunValueOf(Teacher(teacher_), RunValue::kDailyMaximum); }
};

TEST_F(BalancingTest, SixTwoSixFourFourMovesOneBlockOffASixHourDay) {
  PutSixTwoSixFourFour();
  Arrangement arrangement(data(), control_);
  ASSERT_EQ(Loads(teacher_), (std::vector<int>{6, 2, 6, 4, 4}));
  EXPECT_EQ(arrangement.BalanceDailyLoads(teacher_), ArrangementOutcome::kSucceeded);
  // One block moves from day 1 to day 2, which turns 6 and 2 into 5 and 3 and meets the target of
  // 5.
  EXPECT_EQ(Loads(teacher_), (std::vector<int>{5, 3, 6, 4, 4}));
  EXPECT_EQ(DailyMaximum(), 5);
  ExpectSound();
}

TEST_F(BalancingTest, FourThreeFourThreeFourIsLeftAloneButKeepsTheTargetAsDailyMaximum) {
  // Loads 4, 3, 4, 3, 4; setting the maximum back to 7 makes the snapshot match, which shows the
  // maximum was the only change.
  PutRows({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 3, 5}});
  Arrangement arrangement(data(), control_);
  const std::string before = Snapshot();
  const ArrangementOutcome outcome = arrangement.BalanceDailyLoads(teacher_);
  EXPECT_EQ(outcome, ArrangementOutcome::kNothingRun);
  EXPECT_EQ(ArrangementMessage(outcome), "");
  EXPECT_EQ(DailyMaximum(), 3) << "one below the heaviest day";
  RunValueOf(Teacher(teacher_), RunValue::kDailyMaximum) = 7;
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(BalancingTest, WithoutADayAboveTwoHoursTheDailyMaximumStaysOn) {
  // Loads 2, 2, 2, 1, 1: with no day above two hours no target is set, and the maximum keeps its
  // value of 7.
  PutRows({{1, 2, 3, 4, 5}, {1, 2, 3}});
  Arrangement arrangement(data(), control_);
  EXPECT_EQ(arrangement.BalanceDailyLoads(teacher_), ArrangementOutcome::kNothingRun);
  EXPECT_EQ(DailyMaximum(), 7) << "-1 would switch the rule off";
}

TEST_F(BalancingTest, WhenNoBlockCanLeaveTheGridsAndDailyMaximumAreAsBefore) {
  // Pinning every row leaves no block free to move, and attempts_bound = 2 keeps the search short.
  for (const int row : PutSixTwoSixFourFour()) PinLesson(row);
  data().option.attempts_bound = 2;
  Arrangement arrangement(data(), control_);
  const std::string before = Snapshot();
  EXPECT_EQ(arrangement.BalanceDailyLoads(teacher_), ArrangementOutcome::kFailed);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(DailyMaximum(), 7);
  ExpectSound();
}

TEST_F(BalancingTest, TheTeachersOwnDailyMaximumComesBackAfterAFailure) {
  // With sp_cn(6) set to 6, the daily maximum reads 6 before the run and must read 6 again after
  // the failure.
  Teacher(teacher_).sp_cn(6) = 6;
  for (const int row : PutSixTwoSixFourFour()) PinLesson(row);
  data().option.attempts_bound = 1;
  Arrangement arrangement(data(), control_);
  EXPECT_EQ(DailyMaximum(), 6);
  EXPECT_EQ(arrangement.BalanceDailyLoads(teacher_), ArrangementOutcome::kFailed);
  EXPECT_EQ(DailyMaximum(), 6);
}

}  // namespace
}  // namespace orvanta::testing
