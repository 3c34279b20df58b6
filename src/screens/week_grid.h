#pragma once

// The week grid of the timetable screens and their dialogs: one row per day in use, one column
// per hour row shown, the corner "Gün / Saat". It paints one teacher's, class's or room's week
// with a selected class lesson (see week_slot.h), keeps the focused slot (Dx, Hx) and can show
// the closedness map in place of the texts. It reads the data; the screen around it runs the
// operations its keys and clicks stand for.

#include <array>
#include <functional>

#include "app/grid_model.h"
#include "data/school_data.h"
#include "engine/manual_placement.h"

namespace orvanta {

// For each slot, how many of the teachers concerned are closed there.
using ClosednessMap = std::array<std::array<int, kHours + 1>, kDays + 1>;

// The closedness map of a teacher: the classes of the teacher's class lessons, then every teacher
// of every class lesson that holds one of those classes (the teacher included); per slot, how
// many of those teachers have Mv false there.
ClosednessMap ComputeClosednessMap(const SchoolData& data, int teacher_no);

class WeekGrid : public screens::GridModel {
 public:
  // max_lines: at most this many text lines per slot (0 = all the kind shows).
  WeekGrid(const SchoolData& data, EntityKind kind, int max_lines = 0);

  EntityKind kind() const { return kind_; }
  int entity_no() const { return entity_no_; }
  int common_no() const { return common_no_; }
  void Show(int entity_no, int common_no);

  // The focused slot (Dx, Hx); 0 when none.
  int day() const { return day_; }
  int hour() const { return hour_; }
  void SetSlot(int day, int hour);

  void ShowMap(const ClosednessMap& map);
  void HideMap();
  bool map_shown() const { return map_shown_; }

  // The hour columns share the width the view gives them (pixels at 96 dots per inch), never
  // narrower than the default.
  void FitHourColumns(int width);

  // A slot drawn with a thick green frame (the slot a dialog was opened for); 0 = none.
  void SetFramedSlot(int day, int hour);

  // Forwarded user actions; the slot is already focused.
  std::function<void()> on_click;
  std::function<void()> on_double_click;
  std::function<bool(screens::GridKey)> on_key;

  int RowCount() const override;
  int ColumnCount() const override;
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override;
  int RowLines(int row) const override;
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override;
  void SelectCell(screens::GridPos pos) override;
  bool KeyPressed(const screens::GridKeyEvent& key) override;
  void Clicked(screens::GridPos pos, screens::GridButton button) override;
  void DoubleClicked(screens::GridPos pos) override;

  // Tells the widget to repaint (after the data changed).
  void Changed() const { NotifyChanged(); }

 private:
  int Lines() const;
  void FillSlot(int d, int h, screens::GridCell& cell) const;

  const SchoolData& data_;
  EntityKind kind_;
  int max_lines_;
  int entity_no_ = 0;
  int common_no_ = 0;
  int day_ = 0;
  int hour_ = 0;
  int hour_width_ = 0;
  int framed_day_ = 0;
  int framed_hour_ = 0;
  bool map_shown_ = false;
  ClosednessMap map_{};
};

}  // namespace orvanta
