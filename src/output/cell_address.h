#pragma once

// Cells are addressed as a spreadsheet user writes them: rows from 1, columns from 1 shown as
// letters "A" .. "Z", "AA" .. "AZ", "BA" and so on, ranges as "A1:C3".

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::output {

// The largest row and column a workbook holds.
inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// A rectangle of cells, corners included. Valid when 1 <= first <= last <= the maxima.
struct CellRange {
  int first_row = 1;
  int first_column = 1;
  int last_row = 1;
  int last_column = 1;

  bool Contains(int row, int column) const {
    return row >= first_row && row <= last_row && column >= first_column && column <= last_column;
  }
  bool operator==(const CellRange&) const = default;
};

// A single cell as a range.
CellRange CellAt(int row, int column);
// The rectangle between two corners given in any order.
CellRange Span(int row1, int column1, int row2, int column2);
bool IsValid(const CellRange& range);

// "A" for 1, "Z" for 26, "AA" for 27. REQUIRES: 1 <= column <= kMaxColumn.
std::string ColumnLetters(int column);
// 1 for "A", 27 for "AA" (upper or lower case); nullopt for anything else or past kMaxColumn.
std::optional<int> ColumnNumber(std::string_view letters);

// "B2" for row 2, column 2.
std::string CellText(int row, int column);
// "A1:C3"; a single cell is written as "A1:A1".
std::string RangeText(const CellRange& range);
// Reads "A1:C3" or a single "B2"; nullopt when the text is no valid cell or range.
std::optional<CellRange> ParseRange(std::string_view text);

}  // namespace orvanta::output
