#pragma once

// A list of records shown in an owner-drawn grid: a title row, one row per record with one or
// more text lines per cell, and one selected row. The timetable screens rebuild the rows from the
// records whenever something changed and keep the selection by record number.

#include <functional>
#include <string>
#include <vector>

#include "app/grid_model.h"

namespace orvanta {

struct ListGridColumn {
  std::string title;
  int width = 60;  // pixels at 96 dots per inch
  screens::GridAlign align = screens::GridAlign::kLeft;
};

struct ListCell {
  std::vector<std::string> lines;
  bool bold = false;
  screens::GridColor text;  // unset = the row's colour
};

struct ListRow {
  int no = 0;   // the record the row shows
  int aux = 0;  // a second key where one record has several rows (the row's teacher)
  std::vector<ListCell> cells;
  screens::GridColor text;  // unset = the grid's colour
  int lines = 1;            // row height in text lines
};

class ListGrid : public screens::GridModel {
 public:
  explicit ListGrid(std::vector<ListGridColumn> columns);

  // Replaces the rows. The selection stays on the same record (no and aux) when it is still
  // listed, else on the same row index, clamped; none when the list is empty.
  void SetRows(std::vector<ListRow> rows);
  const std::vector<ListRow>& rows() const { return rows_; }

  // The selected row's index, -1 when none; the row itself, nullptr when none.
  int selected() const { return selected_; }
  const ListRow* SelectedRow() const;
  int SelectedNo() const { return SelectedRow() ? SelectedRow()->no : 0; }
  // Selects the first row of record no (and aux when aux >= 0); false when it is not listed.
  bool SelectNo(int no, int aux = -1);
  // Selects a row index (clamped into the list); runs no callback.
  void SelectIndex(int index);

  // The user selected a row; the user pressed Enter or double-clicked one; any other key
  // (returns true when used).
  std::function<void()> on_select;
  std::function<void()> on_activate;
  std::function<bool(const screens::GridKeyEvent&)> on_key;

  int RowCount() const override { return static_cast<int>(rows_.size()) + 1; }
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  int ColumnWidth(int column) const override { return columns_[column].width; }
  int RowLines(int row) const override;
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override;
  void SelectCell(screens::GridPos pos) override;
  bool KeyPressed(const screens::GridKeyEvent& key) override;
  void DoubleClicked(screens::GridPos pos) override;

  // Tells the widget that the rows or the selection changed.
  void Changed() const { NotifyChanged(); }

 private:
  std::vector<ListGridColumn> columns_;
  std::vector<ListRow> rows_;
  int selected_ = -1;
};

}  // namespace orvanta
