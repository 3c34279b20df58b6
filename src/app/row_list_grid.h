#pragma once

// A grid over a screen model that lists records one per row: row 0 holds the titles, column 0
// the row numbers, and the model keeps the selected row and its column widths. Every list screen
// shows its list through it; the desktop program's grid widget draws any screens::GridModel.

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "app/grid_model.h"

namespace orvanta {

// What RowListGrid needs from a list model. Rows and columns are 0-based and include the title
// row and the row-number column; SelectRow ignores rows it cannot select.
template <typename M>
concept RowListModel = requires(M& model, const M& shown, int row, int column) {
  { shown.RowCount() } -> std::convertible_to<int>;
  { shown.ColumnCount() } -> std::convertible_to<int>;
  { shown.ColumnWidth(column) } -> std::convertible_to<int>;
  { shown.Cell(column, row) } -> std::convertible_to<std::string>;
  { shown.selected_row() } -> std::convertible_to<int>;
  model.SelectRow(row);
};

// A list model may also colour a row's text.
template <typename M>
concept ColouredRowListModel = RowListModel<M> && requires(const M& shown, int row) {
  { shown.RowTextColor(row) } -> std::convertible_to<screens::GridColor>;
};

template <RowListModel ListModel>
class RowListGrid : public screens::GridModel {
 public:
  // model must outlive the grid. on_select runs after the user selected a row (the screen shows
  // what depends on the selection); on_enter on Enter or a double click on a record row; on_key
  // gets every other key and returns true when it used it (the search box of a list screen).
  explicit RowListGrid(ListModel& model, std::function<void()> on_select = {},
                       std::function<void()> on_enter = {},
                       std::function<bool(const screens::GridKeyEvent&)> on_key = {})
      : model_(model),
        on_select_(std::move(on_select)),
        on_enter_(std::move(on_enter)),
        on_key_(std::move(on_key)) {}

  int RowCount() const override { return model_.RowCount(); }
  int ColumnCount() const override { return model_.ColumnCount(); }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override { return model_.ColumnWidth(column); }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    cell.lines.push_back(model_.Cell(column, row));
    cell.selected = row > 0 && column > 0 && row == model_.selected_row();
    if constexpr (ColouredRowListModel<ListModel>) {
      if (row > 0 && column > 0) cell.text = model_.RowTextColor(row);
    }
  }
  screens::GridPos FocusCell() const override {
    if (model_.selected_row() < 1) return {};
    return {model_.selected_row(), 1};
  }
  void SelectCell(screens::GridPos pos) override {
    model_.SelectRow(pos.row);
    NotifyChanged();
    if (on_select_) on_select_();
  }
  bool KeyPressed(const screens::GridKeyEvent& key) override {
    if (key.key == screens::GridKey::kEnter) {
      if (!on_enter_) return false;
      on_enter_();
      return true;
    }
    return on_key_ && on_key_(key);
  }
  void DoubleClicked(screens::GridPos pos) override {
    if (pos.row > 0 && pos.row == model_.selected_row() && on_enter_) on_enter_();
  }

 private:
  ListModel& model_;
  std::function<void()> on_select_;
  std::function<void()> on_enter_;
  std::function<bool(const screens::GridKeyEvent&)> on_key_;
};

}  // namespace orvanta
