#pragma once

// The lesson edit dialog "DERSLER [DÜZELT]": name, short name, weekly hours, form of settlement,
// group, divisibility, the split hour, and the week grid of hours the lesson may not be placed in
// (red). Works on a copy; "Tamam" writes it after the whole-list name test and passes a changed
// weekly hours or form (and a changed divisibility) on to the lesson's class lessons.

#include "app/edit_dialog.h"
#include "data/lesson_record.h"

namespace orvanta {

// The lesson's Pb as a grid: days down (short day names), hours 1..18 across; white where the
// lesson may be placed, red where not. F8 (or a double click) toggles the cell in focus, F9
// every cell.
class LessonHoursGrid : public screens::GridModel {
 public:
  // pb and day_names must outlive the grid.
  LessonHoursGrid(pb_type& pb, const Array1<ShortString<2>, kDays>& short_day_names)
      : pb_(pb), short_day_names_(short_day_names) {}

  int RowCount() const override { return kDays + 1; }
  int ColumnCount() const override { return kHours + 1; }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override { return column == 0 ? 34 : 24; }
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override { return focus_; }
  void SelectCell(screens::GridPos pos) override;
  bool KeyPressed(const screens::GridKeyEvent& key) override;
  void DoubleClicked(screens::GridPos pos) override;

  void ToggleFocusCell();
  void ToggleAll();

 private:
  pb_type& pb_;
  const Array1<ShortString<2>, kDays>& short_day_names_;
  screens::GridPos focus_{1, 1};
};

class TLessonEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TLessonEditForm";
  static constexpr const char* kCaption = "DERSLER [DÜZELT]";
  enum Field { Edit1, Edit2, Edit3, Edit4, Edit5, CheckBox1, Edit6, Edit7 };

  // REQUIRES: the lesson exists.
  TLessonEditForm(AppContext& app, int lesson_no);

  bool OkBtnEnabled() const override;
  screens::GridModel* grid() override { return &hours_grid_; }
  std::string GridCaption() const override {
    return "Bu dersi kırmızı boyalı saatlere yerleştirme";
  }
  const LessonType& working_copy() const { return copy_; }
  LessonHoursGrid& hours_grid() { return hours_grid_; }

 protected:
  bool Apply() override;
  void FieldChanged(int field) override;

 private:
  int lesson_no_;
  LessonType original_;
  LessonType copy_;
  LessonHoursGrid hours_grid_;
};

}  // namespace orvanta
