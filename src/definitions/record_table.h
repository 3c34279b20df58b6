#pragma once

// One grid of a definitions screen that shows several grids at once: a record per row (its No),
// each cell one or more text lines, the titles in row 0 and the row number in column 0, the
// selected row and the search box of the name grids. The screen model refills it from the data
// after every command; the view shows it through RowListGrid, which it satisfies.

#include <string>
#include <string_view>
#include <vector>

#include "app/grid_model.h"
#include "app/search_box.h"

namespace orvanta {

struct TableColumn {
  std::string title;
  int width = 0;  // pixels at 96 dots per inch
};

struct TableCell {
  TableCell() = default;
  TableCell(std::string line) : lines{std::move(line)} {}  // NOLINT: a one-line cell
  TableCell(std::vector<std::string> cell_lines, bool is_bold = false)
      : lines(std::move(cell_lines)), bold(is_bold) {}

  std::vector<std::string> lines;
  bool bold = false;
};

struct TableRow {
  int no = 0;                    // the record shown
  std::vector<TableCell> cells;  // columns 1.. (column 0 is the row number)
  screens::GridColor text;       // unset = the grid's own
};

class RecordTable {
 public:
  // columns[0] is the row-number column.
  explicit RecordTable(std::vector<TableColumn> columns);

  // Replaces the rows. The selection stays on the same record while it is listed, else on the
  // same row number (the last row when there are fewer); no selection when empty.
  void SetRows(std::vector<TableRow> rows);
  // Replaces the rows and selects the first (a list of another record).
  void ResetRows(std::vector<TableRow> rows);

  int Count() const { return static_cast<int>(rows_.size()); }
  const std::vector<TableRow>& rows() const { return rows_; }
  int NoAt(int row) const;  // 1..Count(); 0 elsewhere

  // What RowListGrid asks: row 0 holds the titles; an empty table shows one blank row.
  int RowCount() const { return Count() + 1 > 2 ? Count() + 1 : 2; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  int ColumnWidth(int column) const { return columns_[column].width; }
  // The cell's lines joined by newlines.
  std::string Cell(int column, int row) const;
  void FillRowCell(int row, int column, screens::GridCell& cell) const;
  int RowLines(int row) const;  // the most lines of any cell of the row, at least 1

  int selected_row() const { return selected_row_; }
  void SelectRow(int row);  // 1..Count(); other rows are ignored
  int SelectedNo() const { return NoAt(selected_row_); }
  // Selects the row of the record; false (selection unchanged) when it is not listed.
  bool SelectNo(int no);

  // The search box: a key typed into the grid shows it with that key upper-cased by the Turkish
  // rule (a key typed while it shows hides it); every change selects the first row whose first
  // column begins with the text; closing hides it and keeps the selection. KeyTyped returns true
  // when the key was used (a key that types nothing is not).
  bool KeyTyped(std::string_view text);
  bool SearchVisible() const { return search_.visible(); }
  const std::string& SearchText() const { return search_.text(); }
  void SearchChange(std::string_view typed);
  void SearchClose();

 private:
  const TableCell* CellAt(int row, int column) const;
  SearchRows Searched();

  std::vector<TableColumn> columns_;
  std::vector<TableRow> rows_;
  int selected_row_ = 0;
  SearchBox search_;
};

}  // namespace orvanta
