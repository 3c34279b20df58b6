#pragma once

// A grid model seen through the window that shows it: everything is read from the model as it
// is, and every user action on the grid (a selection, a key, a click) runs as a command of the
// window, so that the whole window, not only the grid, shows what the action changed (a list
// that depends on the selection, a field naming the selected record, enabled buttons) and a
// command that closes the screen closes the window.

#include <functional>

#include "app/grid_model.h"

namespace orvanta::gui {

class CommandGrid : public screens::GridModel {
 public:
  // Runs a user action and then refreshes or closes the window (ModalScreenDialog::RunCommand).
  using Runner = std::function<void(const std::function<void()>&)>;

  // inner must outlive this grid.
  CommandGrid(screens::GridModel& inner, Runner run) : inner_(inner), run_(std::move(run)) {
    inner_.SetChangedListener([this] { NotifyChanged(); });
  }
  ~CommandGrid() override { inner_.SetChangedListener({}); }
  CommandGrid(const CommandGrid&) = delete;
  CommandGrid& operator=(const CommandGrid&) = delete;

  int RowCount() const override { return inner_.RowCount(); }
  int ColumnCount() const override { return inner_.ColumnCount(); }
  int FixedRowCount() const override { return inner_.FixedRowCount(); }
  int FixedColumnCount() const override { return inner_.FixedColumnCount(); }
  int ColumnWidth(int column) const override { return inner_.ColumnWidth(column); }
  int RowLines(int row) const override { return inner_.RowLines(row); }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    inner_.FillCell(row, column, cell);
  }
  screens::GridPos FocusCell() const override { return inner_.FocusCell(); }

  void SelectCell(screens::GridPos pos) override {
    run_([&] { inner_.SelectCell(pos); });
  }
  bool KeyPressed(const screens::GridKeyEvent& key) override {
    bool used = false;
    run_([&] { used = inner_.KeyPressed(key); });
    return used;
  }
  void Clicked(screens::GridPos pos, screens::GridButton button) override {
    run_([&] { inner_.Clicked(pos, button); });
  }
  void DoubleClicked(screens::GridPos pos) override {
    run_([&] { inner_.DoubleClicked(pos); });
  }

 private:
  screens::GridModel& inner_;
  Runner run_;
};

}  // namespace orvanta::gui
