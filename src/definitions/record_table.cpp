#include "definitions/record_table.h"

#include <algorithm>

#include "base/turkish_text.h"

namespace orvanta {

RecordTable::RecordTable(std::vector<TableColumn> columns) : columns_(std::move(columns)) {}

void RecordTable::SetRows(std::vector<TableRow> rows) {
  const int no = SelectedNo();
  const int row = selected_row_;
  rows_ = std::move(rows);
  selected_row_ = 0;
  if (no != 0 && SelectNo(no)) return;
  if (!rows_.empty()) selected_row_ = std::clamp(row, 1, Count());
}

void RecordTable::ResetRows(std::vector<TableRow> rows) {
  rows_ = std::move(rows);
  selected_row_ = rows_.empty() ? 0 : 1;
}

int RecordTable::NoAt(int row) const { return row >= 1 && row <= Count() ? rows_[row - 1].no : 0; }

const TableCell* RecordTable::CellAt(int row, int column) const {
  if (row < 1 || row > Count() || column < 1) return nullptr;
  const std::vector<TableCell>& cells = rows_[row - 1].cells;
  return column <= static_cast<int>(cells.size()) ? &cells[column - 1] : nullptr;
}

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

bool RecordTable::KeyTyped(std::string_view text) {
  if (text.empty() || static_cast<unsigned char>(text[0]) < ' ') return false;
  if (search_visible_) {
    SearchClose();
  } else {
    search_visible_ = true;
    SearchChange(text);
  }
  return true;
}

void RecordTable::SearchChange(std::string_view typed) {
  search_text_ = TurkishUpper(typed);
  for (int row = 1; row <= Count(); ++row) {
    const TableCell* cell = CellAt(row, 1);
    if (cell != nullptr && !cell->lines.empty() && cell->lines[0].starts_with(search_text_)) {
      selected_row_ = row;
      return;
    }
  }
}

void RecordTable::SearchClose() {
  search_visible_ = false;
  search_text_.clear();
}

}  // namespace orvanta
