/*
 * Keeps the rows and the single selection of a list grid and answers the GridModel queries. Model
 * row 0 is the title row, so model row r shows rows_[r - 1], and selected_ indexes rows_, with -1
 * for none. SetRows, SelectNo and SelectIndex only notify the widget; a user click through
 * SelectCell also runs on_select.
 */
#include "screens/list_grid.h"

#include <algorithm>

namespace orvanta {

ListGrid::ListGrid(std::vector<ListGridColumn> columns) : columns_(std::move(columns)) {}

void ListGrid::SetRows(std::vector<ListRow> rows) {
  // The old key is copied out before the rows are replaced.
  const ListRow* old = SelectedRow();
  const int old_no = old ? old->no : 0;
  const int old_aux = old ? old->aux : 0;
  const int old_index = selected_;
  rows_ = std::move(rows);
  // With record 7, aux 2 selected at index 4 and record 7 gone from the new rows, index 4 is
  // clamped, giving index 2 for three rows. With no old selection, index max(-1, 0) = 0 is chosen.
  if (old_no == 0 || !SelectNo(old_no, old_aux)) SelectIndex(std::max(old_index, 0));
  NotifyChanged();
}

const ListRow* ListGrid::SelectedRow() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[selected_];
}

bool ListGrid::SelectNo(int no, int aux) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].no == no && (aux < 0 || rows_[i].aux == aux)) {
      selected_ = static_cast<int>(i);
      NotifyChanged();
      return true;
    }
  }
  return false;
}

void ListGrid::SelectIndex(int index) {
  selected_ = rows_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  NotifyChanged();
}

// A row is at least one line high even when its lines is 0.
int ListGrid::RowLines(int row) const { return row == 0 ? 1 : std::max(rows_[row - 1].lines, 1); }

void ListGrid::FillCell(int row, int column, screens::GridCell& cell) const {
  if (row == 0) {
    cell.lines.push_back(columns_[column].title);
    return;
  }
  const ListRow& shown = rows_[row - 1];
  cell.align = columns_[column].align;
  cell.selected = row - 1 == selected_;
  if (column >= static_cast<int>(shown.cells.size())) return;
  const ListCell& source = shown.cells[column];
  cell.lines = source.lines;
  cell.bold = source.bold;
  // An unset cell colour falls back to the row's colour.
  cell.text = source.text.is_set ? source.text : shown.text;
}

screens::GridPos ListGrid::FocusCell() const {
  if (selected_ < 0) return {};
  return {selected_ + 1, 0};
}

void ListGrid::SelectCell(screens::GridPos pos) {
  if (pos.row < 1 || pos.row > static_cast<int>(rows_.size())) return;
  selected_ = pos.row - 1;
  NotifyChanged();
  if (on_select) on_select();
}

bool ListGrid::KeyPressed(const screens::GridKeyEvent& key) {
  if (key.key == screens::GridKey::kEnter && on_activate) {
    on_activate();
    return true;
  }
  return on_key && on_key(key);
}

void ListGrid::DoubleClicked(screens::GridPos pos) {
  // Only the row already selected is activated, so a first click selects and a second one
  // activates.
  if (pos.row >= 1 && pos.row - 1 == selected_ && on_activate) on_activate();
}

}  // namespace orvanta
