/*
 * Checks the conversions between column numbers and letters, between cells or ranges and their
 * texts, and to CellRange values. All of them stay within the sheet's limits of kMaxRow rows and
 * kMaxColumn columns.
 */
#include "output/cell_address.h"

#include <gtest/gtest.h>

namespace orvanta::output {
namespace {

struct ColumnCase {
  int column;
  const char* letters;
};

TEST(ColumnLettersTest, CountsWithoutAZeroDigit) {
  // Letters count in base 26 with digits A to Z and no zero. So 27 is "AA", and 702 = 26 × 26 + 26
  // is "ZZ".
  const ColumnCase cases[] = {{1, "A"},   {2, "B"},   {26, "Z"},   {27, "AA"},   {52, "AZ"},
                              {53, "BA"}, {78, "BZ"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const ColumnCase& c : cases) {
    EXPECT_EQ(ColumnLetters(c.column), c.letters) << c.column;
    EXPECT_EQ(ColumnNumber(c.letters), c.column) << c.letters;
  }
}

TEST(ColumnLettersTest, EveryColumnComesBackFromItsLetters) {
  for (int column = 1; column <= kMaxColumn; ++column) {
    ASSERT_EQ(ColumnNumber(ColumnLetters(column)), column);
  }
}

TEST(ColumnLettersTest, RefusesWhatIsNoColumn) {
  for (const char* text : {"", "A1", "XFE", "AAAA", "Ä", "-"}) {
    EXPECT_EQ(ColumnNumber(text), std::nullopt) << text;
  }
  // Lowercase letters are read the same as uppercase.
  EXPECT_EQ(ColumnNumber("az"), 52);
}

TEST(RangeTextTest, WritesLettersAndRows) {
  EXPECT_EQ(RangeText(Span(1, 1, 3, 3)), "A1:C3");
  // Span takes two corners, each as a row and a column, and puts them in order. Rows 3 and 2 with
  // columns 28 and 27 give AA2:AB3.
  EXPECT_EQ(RangeText(Span(3, 28, 2, 27)), "AA2:AB3");
  EXPECT_EQ(RangeText(CellAt(7, 26)), "Z7:Z7");
  EXPECT_EQ(CellText(1048576, 16384), "XFD1048576");
}

struct ParseCase {
  const char* text;
  std::optional<CellRange> range;
};

TEST(ParseRangeTest, ReadsRangesAndSingleCells) {
  const ParseCase cases[] = {
      {"A1:C3", CellRange{1, 1, 3, 3}},
      {"C3:A1", CellRange{1, 1, 3, 3}},
      {"b2", CellRange{2, 2, 2, 2}},
      {"AZ10:BA12", CellRange{10, 52, 12, 53}},
      {"XFD1048576", CellRange{1048576, 16384, 1048576, 16384}},
      {"A0", std::nullopt},
      {"A01", std::nullopt},
      {"A1048577", std::nullopt},
      {"1A", std::nullopt},
      {"A1:", std::nullopt},
      {"A1:B", std::nullopt},
      {"A1:B2:C3", std::nullopt},
      {"", std::nullopt},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(ParseRange(c.text), c.range) << c.text;
}

TEST(CellRangeTest, ValidOnlyInsideTheSheetAndInOrder) {
  EXPECT_TRUE(IsValid(Span(1, 1, kMaxRow, kMaxColumn)));
  EXPECT_FALSE(IsValid(CellAt(0, 1)));
  EXPECT_FALSE(IsValid(CellAt(1, kMaxColumn + 1)));
  // A CellRange built directly with its top row below its bottom row is not valid.
  EXPECT_FALSE(IsValid(CellRange{3, 1, 2, 1}));
}

}  // namespace
}  // namespace orvanta::output
