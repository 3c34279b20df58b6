#pragma once

// A screen's list lvFile as a grid: a title row whose cells sort the list when clicked, and one
// row per item, the selected one highlighted. The local and the net backup screens show their
// archives through it.

#include <array>
#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "app/grid_model.h"

namespace orvanta {

// What SortableListGrid needs from a screen model. Rows are 1-based below the title row 0;
// lvFileClick ignores rows it cannot select, selected_row() is 0 when nothing is selected.
template <typename M>
concept SortableListModel = requires(M& model, const M& shown, int row, int column) {
  { M::kColumnCount } -> std::convertible_to<int>;
  { shown.Cell(column, row) } -> std::convertible_to<std::string>;
  { shown.selected_row() } -> std::convertible_to<int>;
  model.lvFileClick(row);
  model.lvFileColumnClick(column);
};

template <SortableListModel M>
class SortableListGrid : public screens::GridModel {
 public:
  using Widths = std::array<int, M::kColumnCount>;

  // model must outlive the grid; item_count is the model's count of list rows. on_change runs
  // after a click changed the order or the selection (the screen shows the buttons that depend
  // on them).
  SortableListGrid(M& model, int (M::*item_count)() const, Widths widths,
                   std::function<void()> on_change)
      : model_(model), item_count_(item_count), widths_(widths), on_change_(std::move(on_change)) {}

  int RowCount() const override { return (model_.*item_count_)() + 1; }
  int ColumnCount() const override { return M::kColumnCount; }
  int ColumnWidth(int column) const override { return widths_[column]; }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    cell.lines.push_back(model_.Cell(column, row));
    cell.selected = row > 0 && row == model_.selected_row();
  }
  screens::GridPos FocusCell() const override {
    if (model_.selected_row() < 1) return {};
    return {model_.selected_row(), 0};
  }
  void SelectCell(screens::GridPos pos) override {
    model_.lvFileClick(pos.row);
    Changed();
  }
  void Clicked(screens::GridPos pos, screens::GridButton button) override {
    if (pos.row != 0 || button != screens::GridButton::kLeft) return;
    model_.lvFileColumnClick(pos.column);
    Changed();
  }

 private:
  void Changed() {
    NotifyChanged();
    if (on_change_) on_change_();
  }

  M& model_;
  int (M::*item_count_)() const;
  Widths widths_;
  std::function<void()> on_change_;
};

}  // namespace orvanta
