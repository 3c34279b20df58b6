/*
 * Holds the rows of one grid as complete TableRows, each with its record number, cells and text
 * colour, plus a 1-based selected row, and answers RowListGrid's questions from them. SetRows
 * replaces the rows and keeps the selection where it can; ResetRows replaces them and starts again
 * at row 1. The search box reaches the rows through Searched, which matches on the first line of
 * record column 1 and sets the selection directly.
 */
#include "definitions/record_table.h"

#include <algorithm>

namespace orvanta {

RecordTable::RecordTable(std::vector<TableColumn> columns) : columns_(std::move(columns)) {}

void RecordTable::SetRows(std::vector<TableRow> rows) {
  const int no = SelectedNo();
  const int row = selected_row_;
  rows_ = std::move(rows);
  selected_row_ = 0;
  // A record number of 0 means nothing was selected, so the row-number fallback applies. An old
  // row 0 then clamps to row 1 when rows exist.
  if (no != 0 && SelectNo(no)) return;
  if (!rows_.empty()) selected_row_ = std::clamp(row, 1, Count());
}

void RecordTable::ResetRows(std::vector<TableRow> rows) {
  rows_ = std::move(rows);
  selected_row_ = rows_.empty() ? 0 : 1;
}

int RecordTable::NoAt(int row) const { return row >= 1 && row <= Count() ? rows_[row - 1].no : 0; }

const TableCell* RecordTable::CellAt(int row, int column) const {
  // Returns null outside the rows and for columns past the row's cells, so callers treat a short
  // row as blank cells.
  if (row < 1 || row > Count() || column < 1) return nullptr;
  const std::vector<TableCell>& cells = rows_[row - 1].cells;
  return column <= static_cast<int>(cells.size()) ? &cells[column - 1] : nullptr;
}

// Takes the column first, unlike FillRowCell. A cell with lines A and B gives "A\nB"; a missing
// cell gives an empty string.
std::string RecordTable::Cell(int column, int row) const {
  if (row == 0) return column < ColumnCount() ? columns_[column].title : std::string();
  if (column == 0) return row <= Count() ? std::to_string(row) : std::string();
  const TableCell* cell = CellAt(row, column);
  std::string text;
  if (cell == nullptr) return text;
  for (const std::string& line : cell->lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

void RecordTable::FillRowCell(int row, int column, screens::GridCell& cell) const {
  // Titles and row numbers come from Cell as a single line. Record cells copy the lines, bold and
  // the row's text colour, and stay as reset when the row has no such cell.
  if (row == 0 || column == 0) {
    cell.lines.push_back(Cell(column, row));
    return;
  }
  if (const TableCell* shown = CellAt(row, column)) {
    cell.lines = shown->lines;
    cell.bold = shown->bold;
    cell.text = rows_[row - 1].text;
  }
}

int RecordTable::RowLines(int row) const {
  if (row < 1 || row > Count()) return 1;
  size_t lines = 1;
  for (const TableCell& cell : rows_[row - 1].cells) lines = std::max(lines, cell.lines.size());
  return static_cast<int>(lines);
}

void RecordTable::SelectRow(int row) {
  if (row >= 1 && row <= Count()) selected_row_ = row;
}

bool RecordTable::SelectNo(int no) {
  for (int row = 1; row <= Count(); ++row) {
    if (rows_[row - 1].no == no) {
      selected_row_ = row;
      return true;
    }
  }
  return false;
}

bool RecordTable::KeyTyped(std::string_view text) { return search_.KeyTyped(text, Searched()); }

void RecordTable::SearchChange(std::string_view typed) { search_.Change(typed, Searched()); }

void RecordTable::SearchClose() { search_.Close(); }

SearchRows RecordTable::Searched() {
  // A row whose column 1 is missing or empty searches as an empty string.
  const auto first_line = [this](int row) {
    const TableCell* cell = CellAt(row, 1);
    return cell != nullptr && !cell->lines.empty() ? cell->lines[0] : std::string();
  };
  return {Count(), first_line, [this](int row) { selected_row_ = row; }};
}

}  // namespace orvanta
