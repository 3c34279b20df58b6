/*
 * Checks how a settlement form, a text of block lengths joined by '+', is read against a teacher's
 * weekly hours and written back. A case table feeds one parameterized test that expects either a
 * refusal or all seven entries. Two plain tests cover the text written from a form and a round
 * trip through both functions.
 */
#include "definitions/settlement_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvanta {
namespace {

// Copies the form's items into a vector so one EXPECT_EQ compares every entry and prints them all
// on a mismatch.
std::vector<int> Entries(const LFType& form) {
  return std::vector<int>(std::begin(form.items), std::end(form.items));
}

struct ParseCase {
  const char* name;
  const char* text;
  int weekly_hours;
  bool valid;
  std::vector<int> blocks;  // all seven entries when valid
};

// Read across the cases, blocks must not grow from left to right and must sum to the weekly hours;
// "2++1" and "2+1-9" count only their first block, so they pass against 2 hours and fail against
// 3.
const ParseCase kParseCases[] = {
    {"ThreeBlocks", "2+2+1", 5, true, {2, 2, 1, 0, 0, 0, 0}},
    {"OneBlock", "4", 4, true, {4, 0, 0, 0, 0, 0, 0}},
    {"SevenBlocks", "1+1+1+1+1+1+1", 7, true, {1, 1, 1, 1, 1, 1, 1}},
    {"EightBlocksRefused", "1+1+1+1+1+1+1+1", 8, false, {}},
    {"IncreasingRefused", "1+2+2", 5, false, {}},
    {"SumShortRefused", "3+1", 5, false, {}},
    {"SumOverRefused", "3+3", 5, false, {}},
    {"LeadingPlusRefused", "+2+2", 4, false, {}},
    {"DoubledPlusStopsAfterTheBlock", "2++1", 2, true, {2, 0, 0, 0, 0, 0, 0}},
    {"DoubledPlusDoesNotCountTheRest", "2++1", 3, false, {}},
    {"TrailingPlusWhileTyping", "3+", 3, true, {3, 0, 0, 0, 0, 0, 0}},
    {"DashEndsTheFormBeforeItsNumber", "2+1-9", 2, true, {2, 0, 0, 0, 0, 0, 0}},
    {"EmptyIsZeroHours", "", 0, true, {0, 0, 0, 0, 0, 0, 0}},
    {"EmptyAgainstHoursRefused", "", 2, false, {}},
    {"LetterRefused", "2+a", 2, false, {}},
    {"SpaceRefused", "2 +1", 3, false, {}},
    {"HugeNumberRefused", "99999999999999999999", 5, false, {}},
    {"LeadingZerosRead", "02+01", 3, true, {2, 1, 0, 0, 0, 0, 0}},
};

class ParseSettlementFormTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettlementFormTest, ReadsOrRefuses) {
  const ParseCase& c = GetParam();
  const std::optional<LFType> form = ParseSettlementForm(c.text, c.weekly_hours);
  ASSERT_EQ(form.has_value(), c.valid) << c.text << " against " << c.weekly_hours;
  if (form) {
    EXPECT_EQ(Entries(*form), c.blocks);
  }
}

// The name generator turns each case's name into its test name, so a failure names the case that
// broke.
INSTANTIATE_TEST_SUITE_P(Forms, ParseSettlementFormTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettlementFormTextTest, JoinsThePositiveEntries) {
  LFType form;
  form.Fill(0);
  EXPECT_EQ(SettlementFormText(form), "");
  form(1) = 2;
  form(2) = 2;
  form(3) = 1;
  EXPECT_EQ(SettlementFormText(form), "2+2+1");
}

// 3+2+2+1 makes exactly the 8 hours given, so the written text parses back to the same entries.
TEST(SettlementFormTextTest, ReadsBackWhatItWrites) {
  const std::optional<LFType> form = ParseSettlementForm("3+2+2+1", 8);
  ASSERT_TRUE(form);
  EXPECT_EQ(SettlementFormText(*form), "3+2+2+1");
  const std::optional<LFType> again = ParseSettlementForm(SettlementFormText(*form), 8);
  ASSERT_TRUE(again);
  EXPECT_EQ(Entries(*again), Entries(*form));
}

}  // namespace
}  // namespace orvanta
