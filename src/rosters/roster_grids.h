#pragma once

// The four grids of the duty roster. Each reads the roster's state and forwards the user's
// clicks and keys to it; none keeps state of its own.

#include "rosters/te_du_form.h"

namespace orvanta {

// The weekday titles of the staffing columns, Monday first.
inline constexpr const char* kStaffingWeekdays[7] = {"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pz"};

struct RosterColors {
  static constexpr screens::GridColor kWhite = screens::GridColor::Rgb(255, 255, 255);
  static constexpr screens::GridColor kBlack = screens::GridColor::Rgb(0, 0, 0);
  static constexpr screens::GridColor kGrey = screens::GridColor::Rgb(128, 128, 128);
  static constexpr screens::GridColor kCyan = screens::GridColor::Rgb(0, 255, 255);
  static constexpr screens::GridColor kRed = screens::GridColor::Rgb(255, 0, 0);
  static constexpr screens::GridColor kMorning = screens::GridColor::Rgb(128, 0, 128);   // purple
  static constexpr screens::GridColor kAfternoon = screens::GridColor::Rgb(0, 128, 128); // teal
};

// Grid2: one row a teacher; "NO", "ADI SOYADI", "Top." and the seven days of the week shown.
class TTeDuForm::RosterGrid : public screens::GridModel {
 public:
  explicit RosterGrid(TTeDuForm& form) : form_(form) {}
  int RowCount() const override;
  int ColumnCount() const override { return kRosterDayColumn + 7; }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override;
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override;
  void SelectCell(screens::GridPos pos) override;
  bool KeyPressed(const screens::GridKeyEvent& key) override;
  void DoubleClicked(screens::GridPos pos) override;
  void Changed() const { NotifyChanged(); }

 private:
  const TeacherType* TeacherAt(int row) const;
  int DayOf(int column) const { return form_.monday() + column - kRosterDayColumn; }
  void FillDay(const TeacherType& teacher, int day, screens::GridCell& cell) const;

  TTeDuForm& form_;
  int column_ = kRosterDayColumn;
};

// DutyGrid: one row a place; the list mark, the name and its staffing on each weekday.
class TTeDuForm::PlacesGrid : public screens::GridModel {
 public:
  explicit PlacesGrid(TTeDuForm& form) : form_(form) {}
  int RowCount() const override;
  int ColumnCount() const override { return 9; }
  int ColumnWidth(int column) const override;
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override;
  void SelectCell(screens::GridPos pos) override;
  void Changed() const { NotifyChanged(); }

 private:
  TTeDuForm& form_;
};

// Grid1: the selected teacher's lessons, a row a day and a column an hour.
class TTeDuForm::TeacherWeekGrid : public screens::GridModel {
 public:
  explicit TeacherWeekGrid(TTeDuForm& form) : form_(form) {}
  int RowCount() const override { return 1 + kDays; }
  int ColumnCount() const override { return 1 + form_.lesson_hours(); }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override { return column == 0 ? 90 : 44; }
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override { return focus_; }
  void SelectCell(screens::GridPos pos) override;
  bool KeyPressed(const screens::GridKeyEvent& key) override;
  void DoubleClicked(screens::GridPos pos) override;
  void Changed() const { NotifyChanged(); }

 private:
  // Only the first two hour columns stand for a shift; the others are ignored.
  bool IsShiftColumn(int column) const { return column == 1 || column == 2; }

  TTeDuForm& form_;
  screens::GridPos focus_{1, 1};
};

// Grid3: who is on duty each day of the week in the shift shown.
class TTeDuForm::OnDutyGrid : public screens::GridModel {
 public:
  explicit OnDutyGrid(TTeDuForm& form) : form_(form) {}
  int RowCount() const override;
  int ColumnCount() const override { return 7; }
  int ColumnWidth(int /*column*/) const override { return 110; }
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  void Changed() const { NotifyChanged(); }

 private:
  // dt_str/dt_int: the teachers on duty on a weekday, in teacher list order.
  std::vector<const TeacherType*> OnDuty(int weekday) const;

  TTeDuForm& form_;
};

}  // namespace orvanta
