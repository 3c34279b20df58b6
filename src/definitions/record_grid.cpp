/*
 * Keeps a list of record numbers and a 1-based selected row over it, and answers the grid widget's
 * questions from them. Row 0 and the optional number column are made here; every other cell comes
 * from the CellFiller, which gets the record number and a column counted from 1 among the record
 * columns. Selection changes go through SelectRow, which notifies the widget. Select also runs the
 * screen's selection callback, and is reached from SelectCell, a right click and the search. The
 * search box works on the listed rows through the SearchRows that Searched builds, which is empty
 * unless EnableSearch gave a name function.
 */
#include "definitions/record_grid.h"

#include <algorithm>

namespace orvanta {

RecordGrid::RecordGrid(std::vector<RecordGridColumn> columns, bool numbered, CellFiller cells)
    : columns_(std::move(columns)), numbered_(numbered), cells_(std::move(cells)) {}

void RecordGrid::SetView(std::vector<int> nos) {
  // The selected record and row are read before view_ is replaced, because both are read from the
  // old list.
  const int no = SelectedNo();
  const int row = selected_row_;
  view_ = std::move(nos);
  selected_row_ = 0;
  SelectNo(no);
  // The same record wins. If it is gone, the old row number is kept within 1..n: old row 5 with 3
  // records listed selects row 3, and an old row 0 (an empty list before) selects row 1.
  if (selected_row_ == 0 && !view_.empty()) selected_row_ = std::clamp(row, 1, ViewCount());
  NotifyChanged();
}

int RecordGrid::SelectedNo() const {
  return selected_row_ >= 1 && selected_row_ <= ViewCount() ? view_[selected_row_ - 1] : 0;
}

void RecordGrid::SelectRow(int row) {
  if (row < 1 || row > ViewCount()) return;
  selected_row_ = row;
  NotifyChanged();
}

void RecordGrid::SelectNo(int no) {
  const auto it = std::find(view_.begin(), view_.end(), no);
  if (it != view_.end()) SelectRow(static_cast<int>(it - view_.begin()) + 1);
}

std::vector<std::string> RecordGrid::CellLines(int row, int column) const {
  screens::GridCell cell;
  if (row >= 1 && row <= ViewCount()) cells_(view_[row - 1], column, cell);
  return cell.lines;
}

void RecordGrid::SearchChange(std::string_view typed) { search_.Change(typed, Searched()); }

void RecordGrid::SearchClose() { search_.Close(); }

SearchRows RecordGrid::Searched() {
  if (!search_name_) return {};
  return {ViewCount(), [this](int row) { return search_name_(view_[row - 1]); },
          [this](int row) { Select(row); }};
}

// At least two rows, so an empty list still shows the title row and one blank row.
int RecordGrid::RowCount() const { return std::max(ViewCount() + 1, 2); }

int RecordGrid::ColumnCount() const {
  return static_cast<int>(columns_.size()) + FirstRecordColumn();
}

int RecordGrid::ColumnWidth(int column) const {
  if (numbered_ && column == 0) return 34;
  return columns_[column - FirstRecordColumn()].width;
}

// Asks the filler for every record column; a cell with no lines still counts as one line.
int RecordGrid::RowLines(int row) const {
  if (row < 1 || row > ViewCount()) return 1;
  int lines = 1;
  for (int column = 1; column <= static_cast<int>(columns_.size()); ++column) {
    lines = std::max(lines, static_cast<int>(CellLines(row, column).size()));
  }
  return lines;
}

// Here column counts the number column when there is one, and the filler gets it shifted so that
// its first record column is 1. Grid column 1 with numbering and grid column 0 without both reach
// the filler as 1.
void RecordGrid::FillCell(int row, int column, screens::GridCell& cell) const {
  if (row == 0) {
    cell.lines.push_back(numbered_ && column == 0 ? "No"
                                                  : columns_[column - FirstRecordColumn()].title);
    return;
  }
  if (row > ViewCount()) return;
  if (numbered_ && column == 0) {
    cell.lines.push_back(std::to_string(row));
    return;
  }
  cells_(view_[row - 1], column - FirstRecordColumn() + 1, cell);
  // Only record cells carry the selection mark; the number column does not.
  cell.selected = row == selected_row_;
}

screens::GridPos RecordGrid::FocusCell() const {
  // With nothing selected the focus is the default position; otherwise it is the first record
  // column of the selected row.
  if (selected_row_ < 1) return {};
  return {selected_row_, FirstRecordColumn()};
}

void RecordGrid::Select(int row) {
  if (row < 1 || row > ViewCount()) return;
  SelectRow(row);
  if (selected_) selected_();
}

void RecordGrid::SelectCell(screens::GridPos pos) { Select(pos.row); }

bool RecordGrid::KeyPressed(const screens::GridKeyEvent& key) {
  // Enter is consumed whenever an Enter callback is set, even with nothing selected, and then it
  // does nothing.
  if (key.key == screens::GridKey::kEnter) {
    if (entered_ && SelectedNo() != 0) entered_();
    return static_cast<bool>(entered_);
  }
  // Other keys feed the search box only when search is enabled and neither Control nor Alt is
  // held. A key the box uses triggers a redraw.
  if (!search_name_ || key.control || key.alt || !search_.KeyTyped(key.text, Searched())) {
    return false;
  }
  NotifyChanged();
  return true;
}

void RecordGrid::Clicked(screens::GridPos pos, screens::GridButton button) {
  if (button == screens::GridButton::kRight && pos.row >= 1) Select(pos.row);
}

void RecordGrid::DoubleClicked(screens::GridPos pos) {
  // A double click enters only on the row that is already selected; a click on row 0 never does.
  if (pos.row >= 1 && pos.row == selected_row_ && entered_) entered_();
}

}  // namespace orvanta
