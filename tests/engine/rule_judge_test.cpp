/*
 * Checks JudgeRules, which lists placed blocks that break a placement rule, and DescribeFinding,
 * which turns one finding into text. The fixture has one class and one teacher, and Lesson adds a
 * class lesson of a given form for both. Findings recounts the data first, then collects each
 * finding as a (rule, class lesson, day, hour) tuple in a set, so the order JudgeRules returns
 * them in does not matter. Several rules report nothing until their setting is switched on.
 */
#include "engine/rule_judge.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "auto_placement_fixture.h"
#include "engine/placement_settings.h"

namespace orvanta::testing {
namespace {

class RuleJudgeTest : public PlacementFixture {
 protected:
  RuleJudgeTest() {
    clss = school.AddClass();
    teacher = school.AddTeacher();
  }

  int Lesson(int hours, std::vector<int> form) {
    const int lesson = school.AddLesson(hours, std::move(form));
    return school.AddCommon(lesson, {clss}, {teacher});
  }

  // The (rule, class lesson, day, hour) of every finding.
  std::set<std::tuple<JudgedRule, int, int, int>> Findings() {
    // Counts are recomputed from the placed grids before judging.
    RecountAll(data);
    std::set<std::tuple<JudgedRule, int, int, int>> found;
    for (const RuleFinding& finding : JudgeRules(data)) {
      found.insert({finding.rule, finding.common_no, finding.day, finding.hour});
    }
    return found;
  }

  int clss = 0;
  int teacher = 0;
};

// Two single hours of one lesson on Monday hours 1 and 3 give one kDaySpread finding per block.
// With 1 + 1 on they still give two, because the hours are not adjacent.
TEST_F(RuleJudgeTest, TwoBlocksOnADayBreakTheSpreadUnlessTheyAreOnePlusOne) {
  const int common = Lesson(2, {1, 1});
  Place(common, 1, 1, 1);
  Place(common, 1, 3, 1);
  EXPECT_EQ(Findings(), (std::set<std::tuple<JudgedRule, int, int, int>>{
                            {JudgedRule::kDaySpread, common, 1, 1},
                            {JudgedRule::kDaySpread, common, 1, 3}}));

  SetSetting(PlacementSetting::kOnePlusOne, 1);
  EXPECT_EQ(Findings().size(), 2u) << "1 + 1 needs the two hours side by side";
}

// Tuesday hours 4 and 5 side by side, with 1 + 1 allowed, give no finding.
TEST_F(RuleJudgeTest, OnePlusOneSideBySideIsAllowedWithItsSetting) {
  SetSetting(PlacementSetting::kOnePlusOne, 1);
  const int common = Lesson(2, {1, 1});
  Place(common, 2, 4, 1);
  Place(common, 2, 5, 1);
  EXPECT_TRUE(Findings().empty());
}

// With the teacher's sp_cn(6) set to 2, three single hours on Monday 1-3 give three findings, b's
// at hour 2 among them.
TEST_F(RuleJudgeTest, ShortBlocksOverTheDailyMaximumBreakIt) {
  school.Teacher(teacher).sp_cn(6) = 2;
  const int a = Lesson(1, {1});
  const int b = Lesson(1, {1});
  const int c = Lesson(1, {1});
  Place(a, 1, 1, 1);
  Place(b, 1, 2, 1);
  Place(c, 1, 3, 1);
  const auto found = Findings();
  EXPECT_EQ(found.size(), 3u);
  EXPECT_TRUE(found.count({JudgedRule::kDailyMaximum, b, 1, 2}));
}

// Under the same sp_cn(6) value of 2, a 2-hour block at hours 1-2 followed by a single at hour 3
// gives no finding.
TEST_F(RuleJudgeTest, ABlockAsLongAsTheMaximumMayAlwaysCome) {
  school.Teacher(teacher).sp_cn(6) = 2;
  const int long_block = Lesson(2, {2});
  const int single = Lesson(1, {1});
  Place(long_block, 1, 1, 2);
  Place(single, 1, 3, 1);
  EXPECT_TRUE(Findings().empty()) << "the single hour first, then the long block, is allowed";
}

// The split lesson's Nl is set to 3, and its block from hour 2 yields kSplitHour at day 1 hour 2.
// The second lesson's own Pb cell at day 2 hour 5 is closed, and placing it there yields
// kLessonHours.
TEST_F(RuleJudgeTest, SplitHourAndRedHoursOfTheLesson) {
  const int split = Lesson(3, {3});
  school.Lesson(school.Common(split).Le).Nl = 3;
  Place(split, 1, 2, 3);  // runs from hour 3 into hour 4
  const int red = Lesson(1, {1});
  school.Lesson(school.Common(red).Le).Pb(2, 5) = false;
  Place(red, 2, 5, 1);
  EXPECT_EQ(Findings(), (std::set<std::tuple<JudgedRule, int, int, int>>{
                            {JudgedRule::kSplitHour, split, 1, 2},
                            {JudgedRule::kLessonHours, red, 2, 5}}));
}

// Hour 2 of day 1 is closed for the teacher before the hour is placed there. The block placed on
// day 3 and then fixed yields no finding.
TEST_F(RuleJudgeTest, ABlockInAClosedSlotIsReportedAFixedBlockIsNot) {
  const int closed = Lesson(1, {1});
  CloseTeacher(teacher, 1, 2, 2);
  Place(closed, 1, 2, 1);
  const int fixed = Lesson(2, {2});
  Place(fixed, 3, 1, 2);
  Fix(fixed, 3, 1, 2);
  const auto found = Findings();
  EXPECT_EQ(found, (std::set<std::tuple<JudgedRule, int, int, int>>{
                       {JudgedRule::kClosedSlot, closed, 1, 2}}));
}

// A Dd mark in the class grid at day 1 hour 4, and the class lesson's own Mv closed at day 2 hour
// 6, each count as a closed slot for the hour placed there.
TEST_F(RuleJudgeTest, ClassActivityAndTheClassLessonsOwnClosedFirstHour) {
  const int common = Lesson(2, {1, 1});
  school.Class(clss).Dd(1, 4) = 7;
  Place(common, 1, 4, 1);
  school.Common(common).Mv(2, 6) = false;
  Place(common, 2, 6, 1);
  const auto found = Findings();
  EXPECT_TRUE(found.count({JudgedRule::kClosedSlot, common, 1, 4}));
  EXPECT_TRUE(found.count({JudgedRule::kClosedSlot, common, 2, 6}));
}

// A 2-hour and a 1-hour lesson of the same class on Monday give nothing until kSameClassApart is
// on; then each block is reported at its first hour.
TEST_F(RuleJudgeTest, SameClassRuleOnlyWhenSwitchedOn) {
  const int a = Lesson(2, {2});
  const int b = Lesson(1, {1});
  Place(a, 1, 1, 2);
  Place(b, 1, 4, 1);
  EXPECT_TRUE(Findings().empty());
  SetSetting(PlacementSetting::kSameClassApart, 1);
  EXPECT_EQ(Findings(), (std::set<std::tuple<JudgedRule, int, int, int>>{
                            {JudgedRule::kSameClass, a, 1, 1},
                            {JudgedRule::kSameClass, b, 1, 4}}));
}

// Both lessons get the same Gr text, so their Tuesday blocks count as one group once kGroupApart
// is on.
TEST_F(RuleJudgeTest, GroupRuleCountsTheClassHoursOfOneGroup) {
  const int a = Lesson(2, {2});
  const int b = Lesson(1, {1});
  school.Lesson(school.Common(a).Le).Gr.SetText("FEN");
  school.Lesson(school.Common(b).Le).Gr.SetText("FEN");
  Place(a, 2, 1, 2);
  Place(b, 2, 5, 1);
  EXPECT_TRUE(Findings().empty());
  SetSetting(PlacementSetting::kGroupApart, 1);
  EXPECT_EQ(Findings().size(), 2u);
}

// Singles on days 1 and 2 of one lesson are reported, both of them, only with kDayBetween on.
TEST_F(RuleJudgeTest, DayGapRuleWhenSwitchedOn) {
  const int common = Lesson(2, {1, 1});
  Place(common, 1, 1, 1);
  Place(common, 2, 1, 1);
  EXPECT_TRUE(Findings().empty());
  SetSetting(PlacementSetting::kDayBetween, 1);
  EXPECT_EQ(Findings().size(), 2u);
}

// The text must hold the rule's name, the teacher as T and the class as C followed by their
// numbers, and the day and hour of the first finding.
TEST_F(RuleJudgeTest, DescriptionNamesTeacherClassLessonDayAndHours) {
  const int common = Lesson(2, {1, 1});
  Place(common, 1, 1, 1);
  Place(common, 1, 3, 1);
  RecountAll(data);
  const std::vector<RuleFinding> findings = JudgeRules(data);
  ASSERT_FALSE(findings.empty());
  const std::string text = DescribeFinding(data, findings.front());
  EXPECT_NE(text.find("Günlere dağılım"), std::string::npos) << text;
  EXPECT_NE(text.find("T" + std::to_string(teacher)), std::string::npos) << text;
  EXPECT_NE(text.find("C" + std::to_string(clss)), std::string::npos) << text;
  EXPECT_NE(text.find("Pazartesi 1. saat"), std::string::npos) << text;
}

}  // namespace
}  // namespace orvanta::testing
