// Preparation of an automatic run: elapsed time text, teacher ranks, tours, next block length
// and the run values.

#include <gtest/gtest.h>

#include "auto_placement_fixture.h"
#include "engine/elapsed_time.h"
#include "engine/next_block_length.h"
#include "engine/teacher_rank.h"
#include "engine/tours.h"

namespace orvanta::testing {
namespace {

// Tests the steps that prepare an automatic placement run. ElapsedTimeText is checked against a
// table of seconds. The other tests build a small school in PlacementFixture and read what
// RankTeacher, RankedRunList, TourLengths, NextBlockLength, RemainingBlockLengths and DeriveValues
// (through RunValueOf) make of it. Rank and derived values are stored on the teacher, so a test
// that changes a teacher later calls RankTeacher or DeriveValues again before it checks. The
// block-length tests check after each Place call, because every placement changes what is left.
TEST(ElapsedTimeTest, WritesHoursMinutesSecondsToWidthTwo) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},    {60, "00:01:00"},
               {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, giving "01:02:05". 360000 seconds are 100
  // hours and keep all three digits. The seconds are streamed so that a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(ElapsedTimeText(c.seconds), c.text) << c.seconds;
}

class RankTest : public PlacementFixture {
 protected:
  // Adds a teacher with the given DAT and LET and sets entry 1 of LC1 and LC2 to 1 and 8. It ranks
  // the teacher last, because RankTeacher reads these fields, and returns the teacher's No.
  int TeacherWith(int dat, int let) {
    const int no = school.AddTeacher();
    TeacherType& teacher = school.Teacher(no);
    teacher.DAT = static_cast<uint8_t>(dat);
    teacher.LET = static_cast<uint8_t>(let);
    teacher.LC1(1) = 1;
    teacher.LC2(1) = 8;
    RankTeacher(teacher, 5);
    return no;
  }
};

TEST_F(RankTest, FewerAvailableHoursRankHigher) {
  const int a = TeacherWith(30, 20);
  const int b = TeacherWith(25, 18);
  // RankedRunList runs in falling ORX. b's 100974118 is above a's 100969120, so b, with fewer DAT,
  // leads.
  EXPECT_EQ(school.Teacher(a).ORX, 100969120);
  EXPECT_EQ(school.Teacher(b).ORX, 100974118);
  EXPECT_EQ(RankedRunList(data), (std::vector<int>{b, a}));
}

TEST_F(RankTest, LongDaysComeFirst) {
  const int short_days = TeacherWith(10, 9);
  const int long_day = TeacherWith(40, 30);
  // Entry 3 of LC1 and LC2 now spans 1 to 11. This sets LNX to 1 and puts long_day first despite
  // its larger DAT.
  school.Teacher(long_day).LC1(3) = 1;
  school.Teacher(long_day).LC2(3) = 11;  // longer than 10 hours
  // The rank from TeacherWith was taken before entry 3 was set, so it is taken again.
  RankTeacher(school.Teacher(long_day), 5);
  EXPECT_EQ(school.Teacher(long_day).LNX, 1);
  EXPECT_EQ(school.Teacher(long_day).ORX, 101959130);
  EXPECT_EQ(school.Teacher(short_days).LNX, 0);
  EXPECT_EQ(RankedRunList(data), (std::vector<int>{long_day, short_days}));
}

TEST_F(RankTest, CompleteTeachersAreLeftOutAndEqualRanksFollowTheExchangeOrder) {
  const int a = TeacherWith(30, 10);
  const int b = TeacherWith(30, 10);
  const int c = TeacherWith(20, 10);
  const int done = TeacherWith(5, 4);
  // With PUT equal to its LET of 4, done counts as complete and is left out of the list.
  school.Teacher(done).PUT = 4;
  // a and b are equal: the exchange that brings c to the front moves a behind b.
  EXPECT_EQ(RankedRunList(data), (std::vector<int>{c, b, a}));
}

TEST_F(PlacementFixture, ToursAreTheDistinctLengthsOfOpenLessonsWithTeachers) {
  const int clss = school.AddClass();
  const int teacher = school.AddTeacher();
  school.AddCommon(school.AddLesson(5, {2, 2, 1}), {clss}, {teacher});
  school.AddCommon(school.AddLesson(3, {3}), {clss});  // no teacher
  const int complete = school.AddCommon(school.AddLesson(4, {4}), {clss}, {teacher});
  Place(complete, 1, 1, 4);
  // The lesson without a teacher and the fully placed one add no lengths. Only the form {2, 2, 1}
  // counts, and its sorted distinct entries are {1, 2}.
  EXPECT_EQ(TourLengths(data), (std::vector<int>{1, 2}));
}

class NextBlockTest : public PlacementFixture {
 protected:
  // One class and one 5-hour common lesson in form 2+2+1 with a new teacher; Next asks
  // NextBlockLength about it.
  NextBlockTest() {
    clss_ = school.AddClass();
    common_ = school.AddCommon(school.AddLesson(5, {2, 2, 1}), {clss_}, {school.AddTeacher()});
  }
  int Next() { return NextBlockLength(school.Common(common_)); }
  int clss_;
  int common_;
};

TEST_F(NextBlockTest, EachPlacedBlockCancelsOneEntryOfItsLength) {
  // Each 2-hour placement cancels one 2, leaving 2 and then 1. Once the 1 is placed nothing is
  // left and the result is zero or below.
  EXPECT_EQ(Next(), 2);
  Place(common_, 1, 1, 2);
  EXPECT_EQ(Next(), 2);
  Place(common_, 2, 1, 2);
  EXPECT_EQ(Next(), 1);
  Place(common_, 3, 1, 1);
  EXPECT_LE(Next(), 0);
}

TEST_F(NextBlockTest, SingleHourPlacedFirstLeavesBothDoubles) {
  // The 1-hour block cancels the form's only 1 first, so both doubles are still to come.
  Place(common_, 4, 3, 1);
  EXPECT_EQ(Next(), 2);
  Place(common_, 1, 1, 2);
  EXPECT_EQ(Next(), 2);
}

TEST_F(NextBlockTest, BlockOfNoFormLengthLeavesTheEntriesThatStillFit) {
  Place(common_, 1, 1, 3);  // 3 of 5 placed, no entry cancelled
  // With 2 of 5 hours left only a 2 still fits, so the next block is 2.
  EXPECT_EQ(Next(), 2);
}

// The blocks still to come are the ones NextBlockLength names as each is placed.
TEST_F(NextBlockTest, RemainingLengthsAreTheNextBlocksInTurn) {
  const auto remaining = [&] { return RemainingBlockLengths(school.Common(common_)); };
  EXPECT_EQ(remaining(), (std::vector<int>{2, 2, 1}));
  Place(common_, 4, 3, 1);
  EXPECT_EQ(remaining(), (std::vector<int>{2, 2}));
  Place(common_, 1, 1, 3);  // no entry of its length: the doubles no longer both fit
  // After 1 and 3 hours are placed, 1 hour remains. Neither 2 fits, so a single 1 is left.
  EXPECT_EQ(remaining(), (std::vector<int>{1}));
  Place(common_, 2, 1, 1);
  EXPECT_TRUE(remaining().empty());
}

TEST_F(NextBlockTest, WithoutFormTheRemainingHoursAreOneBlock) {
  school.Common(common_).LF.Fill(0);
  // With LF cleared, the whole rest is one block: 5 at first, then 5 - 2 = 3.
  EXPECT_EQ(Next(), 5);
  Place(common_, 1, 1, 2);
  EXPECT_EQ(Next(), 3);
}

class RunValuesTest : public PlacementFixture {
 protected:
  RunValuesTest() {
    clss_ = school.AddClass();
    teacher_ = school.AddTeacher();
  }
  TeacherType& Teacher() { return school.Teacher(teacher_); }
  // Returns the value as of the last DeriveValues call; later changes need another call.
  int Value(RunValue entry) { return RunValueOf(Teacher(), entry); }
  int clss_;
  int teacher_;
};

TEST_F(RunValuesTest, CombineSettingsWithTheTeachersOwnChoices) {
  school.AddCommon(school.AddLesson(4, {2, 2}), {clss_}, {teacher_});
  SetSetting(PlacementSetting::kGapsAllowed, 0);
  SetSetting(PlacementSetting::kSameClassApart, 1);
  SetSetting(PlacementSetting::kOnePlusOne, 1);
  Teacher().sp_cn(4) = 0;  // the teacher does not want the same-class rule
  Teacher().sg_cn(19) = 1;
  Teacher().sg_cn(20) = 5;
  DeriveValues();
  EXPECT_EQ(Value(RunValue::kGapRuleOff), 0);  // 4 + 2 < 35 available hours
  EXPECT_EQ(Value(RunValue::kMostWeekGaps), 2);
  EXPECT_EQ(Value(RunValue::kLongestGap), 2);
  EXPECT_EQ(Value(RunValue::kSameClassApart), 0);
  EXPECT_EQ(Value(RunValue::kOnePlusOne), 1);
  EXPECT_EQ(Value(RunValue::kDailyMaximum), 7);
  EXPECT_EQ(Value(RunValue::kClassGroupSwitch), 0);
  EXPECT_EQ(Value(RunValue::kLoneDay), 0);
  EXPECT_EQ(Value(RunValue::kSpare), 0);
}

TEST_F(RunValuesTest, TightTeachersAreFreedFromTheGapRule) {
  school.AddCommon(school.AddLesson(7, {7}), {clss_}, {teacher_});
  SetSetting(PlacementSetting::kGapsAllowed, 0);
  // Closing hours 1 to 7 on days 2 to 5, plus hour 7 on day 1, leaves 6 available hours.
  for (int d = 2; d <= 5; ++d) CloseTeacher(teacher_, d, 1, 7);
  CloseTeacher(teacher_, 1, 7, 7);  // DAT 6: 7 + 2 >= 6
  DeriveValues();
  EXPECT_EQ(Teacher().DAT, 6);
  EXPECT_EQ(Value(RunValue::kGapRuleOff), 1);
}

TEST_F(RunValuesTest, DailyMaximumGrowsByOneWhenTheHoursDoNotFit) {
  school.AddCommon(school.AddLesson(10, {5, 5}), {clss_}, {teacher_});
  Teacher().sp_cn(6) = 4;
  for (int d = 3; d <= 5; ++d) CloseTeacher(teacher_, d, 1, 7);
  DeriveValues();  // two open days at 4 hours hold 8 < 10
  // At 4 per day, two open days hold 8, short of 10, so the maximum grows by one to 5.
  EXPECT_EQ(Value(RunValue::kDailyMaximum), 5);
  Teacher().sp_cn(6) = 5;
  DeriveValues();
  // At 5 per day, two days hold exactly 10, so no growth is needed.
  EXPECT_EQ(Value(RunValue::kDailyMaximum), 5);
}

TEST_F(RunValuesTest, ClassGroupSwitchNeedsBothKindsOfClass) {
  const int other = school.AddClass();
  school.Class(other).Id.SetText("1");
  school.AddCommon(school.AddLesson(2), {clss_}, {teacher_});
  DeriveValues();
  // Only clss_ has a lesson, so just one kind of class is present and the value is 0.
  EXPECT_EQ(Value(RunValue::kClassGroupSwitch), 0);
  school.AddCommon(school.AddLesson(2),
                   {other});  // any class lesson counts, with or without teacher
  DeriveValues();
  EXPECT_EQ(Value(RunValue::kClassGroupSwitch), 1);
}

}  // namespace
}  // namespace orvanta::testing
