// The grid of records the multi-grid screens share: where the selection goes when the rows
// change, multi-line cells, and the search box.

#include "definitions/record_table.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvanta::testing {
namespace {

// Rows named by their No: record n shows "R<n>".
std::vector<TableRow> Rows(std::vector<int> nos) {
  std::vector<TableRow> rows;
  for (int no : nos) rows.push_back({no, {"R" + std::to_string(no)}, {}});
  return rows;
}

TEST(RecordTableTest, TheSelectionFollowsItsRecordElseKeepsTheRowNumber) {
  struct Case {
    const char* name;
    std::vector<int> after;
    int selected_no;  // with record 3 (row 2 of 1, 3, 5) selected before
  };
  const Case cases[] = {
      {"still listed, moved", {3, 1, 5}, 3},
      {"gone: same row number", {1, 5, 7}, 5},
      {"gone, fewer rows: the last row", {1}, 1},
      {"empty: none", {}, 0},
  };
  for (const Case& c : cases) {
    RecordTable table({{"No", 30}, {"Ad", 100}});
    table.SetRows(Rows({1, 3, 5}));
    EXPECT_EQ(table.SelectedNo(), 1) << c.name;  // a first filling selects row 1
    table.SelectRow(2);
    table.SetRows(Rows(c.after));
    EXPECT_EQ(table.SelectedNo(), c.selected_no) << c.name;
  }
}

TEST(RecordTableTest, RowsAreAsHighAsTheirLongestCellAndEmptyTablesShowOneBlankRow) {
  RecordTable table({{"No", 30}, {"Sınıf", 60}, {"Öğretmen", 100}});
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Cell(1, 1), "");
  table.SetRows({{7, {TableCell({"9A", "9B", "9C"}), TableCell({"AYŞE"}, true)}, {}}});
  EXPECT_EQ(table.RowLines(1), 3);
  EXPECT_EQ(table.Cell(0, 1), "1");
  EXPECT_EQ(table.Cell(1, 1), "9A\n9B\n9C");
  EXPECT_EQ(table.Cell(2, 0), "Öğretmen");
  screens::GridCell cell;
  table.FillRowCell(1, 2, cell);
  EXPECT_TRUE(cell.bold);
}

TEST(RecordTableTest, TheSearchBoxSelectsByThePrefixOfTheFirstColumn) {
  RecordTable table({{"No", 30}, {"Ad", 100}});
  std::vector<TableRow> rows;
  for (const auto& [no, name] : {std::pair{4, "ÇAĞLA"}, {8, "İLKER"}, {9, "İLHAN"}}) {
    rows.push_back({no, {TableCell(name)}, {}});
  }
  table.SetRows(std::move(rows));
  EXPECT_FALSE(table.KeyTyped(""));
  ASSERT_TRUE(table.KeyTyped("i"));  // upper-cased by the Turkish rule
  EXPECT_EQ(table.SearchText(), "İ");
  EXPECT_EQ(table.SelectedNo(), 8);
  table.SearchChange("ilh");
  EXPECT_EQ(table.SelectedNo(), 9);
  table.SearchChange("x");  // no match: the selection stays
  EXPECT_EQ(table.SelectedNo(), 9);
  ASSERT_TRUE(table.KeyTyped("a"));  // a key while it shows hides it
  EXPECT_FALSE(table.SearchVisible());
}

}  // namespace
}  // namespace orvanta::testing
