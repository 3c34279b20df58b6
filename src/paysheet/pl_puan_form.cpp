/*
 * Builds the four grids of the pay sheet view over the shared pay settings: one lists every
 * category with its three flags, and three list the categories that each flag test picks. Every
 * grid reads the settings on each fill and keeps no copy. A flag toggled by double click, or a
 * change made in the properties or sum dialog, therefore shows in all four grids once Changed
 * notifies them. The selected category is held on the form, and the rows grid passes its selection
 * to it. Closing puts the "Hesap Görünümü" choice back into the option record and then stores the
 * pay settings.
 */
#include "paysheet/pl_puan_form.h"

#include <functional>

#include "paysheet/pay_colours.h"
#include "paysheet/pay_settings_store.h"
#include "paysheet/pl_def_edit_form.h"
#include "paysheet/sum_form.h"

namespace orvanta {
namespace {

// Any column other than 2 or 3 falls through to the wage flag, so callers must keep column in
// range first: ToggleFlag checks it, and FillCell only gets here for columns 2 to 4.
uint8_t& FlagOf(PayCategory& category, int column) {
  if (column == TPlPuanForm::kSheetRowColumn) return category.sheet_row;
  if (column == TPlPuanForm::kProgramColumn) return category.program_column;
  return category.wage_column;
}

std::string YesNo(uint8_t flag) { return flag != 0 ? "E" : "H"; }

}  // namespace

// "PUANTAJ SATIRLARI": "No", "Ad-1" on the category's colours, then the three flags as E / H.
class TPlPuanForm::RowsList : public screens::GridModel {
 public:
  explicit RowsList(TPlPuanForm& form) : form_(form) {}

  // Row 0 is the title row, so category n sits on row n and needs no offset.
  int RowCount() const override { return 1 + kPayCategories; }
  int ColumnCount() const override { return 5; }
  // Column widths are 30 for the number, 190 for the name and 60 for each flag column.
  int ColumnWidth(int column) const override { return column == 1 ? 190 : column == 0 ? 30 : 60; }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    static const char* const kTitles[] = {"No", "Ücret", "Puantaj", "Program", "Ücretler"};
    if (row == 0) return cell.lines.push_back(kTitles[column]);
    PayCategory& category = form_.app_.data.pay_settings.categories(row);
    // Every cell of the selected category's row is marked, not only the focus cell.
    cell.selected = row == form_.selected_;
    if (column == 0) return cell.lines.push_back(std::to_string(row));
    if (column == 1) {
      cell.lines.push_back(category.name1.Text());
      return PaintPayCategory(form_.app_.data.pay_settings, row, cell);
    }
    cell.align = screens::GridAlign::kCenter;
    cell.lines.push_back(YesNo(FlagOf(category, column)));
  }
  // Only the column is kept here; the row always follows the form's selection, and the focus
  // starts on the name column.
  screens::GridPos FocusCell() const override { return {form_.selected_, focus_column_}; }
  // A click on the title row moves the focus column, but SelectCategory ignores row 0, so the
  // selection stays where it was.
  void SelectCell(screens::GridPos pos) override {
    focus_column_ = pos.column;
    form_.SelectCategory(pos.row);
  }
  // ToggleFlag checks both row and column, so a double click on the title row or the number or
  // name column changes nothing.
  void DoubleClicked(screens::GridPos pos) override { form_.ToggleFlag(pos.row, pos.column); }
  void Changed() const { NotifyChanged(); }

 private:
  TPlPuanForm& form_;
  int focus_column_ = 1;
};

// A list of the categories one test of their flags picks, their "Ad-1" on their colours.
class TPlPuanForm::FlagList : public screens::GridModel {
 public:
  using Test = std::function<bool(const PayCategory&)>;
  FlagList(TPlPuanForm& form, const char* title, Test test)
      : form_(form), title_(title), test_(std::move(test)) {}

  // Categories() is rebuilt on each call, so the row count follows flag changes without any stored
  // state.
  int RowCount() const override { return 1 + static_cast<int>(Categories().size()); }
  int ColumnCount() const override { return 1; }
  int ColumnWidth(int /*column*/) const override { return 170; }
  void FillCell(int row, int /*column*/, screens::GridCell& cell) const override {
    if (row == 0) return cell.lines.push_back(title_);
    // For example, if only categories 2 and 5 pass the test, row 1 shows 2 and row 2 shows 5.
    const int category = Categories()[row - 1];
    cell.lines.push_back(form_.app_.data.pay_settings.categories(category).name1.Text());
    PaintPayCategory(form_.app_.data.pay_settings, category, cell);
  }
  std::vector<int> Categories() const {
    std::vector<int> categories;
    for (int c = 1; c <= kPayCategories; ++c) {
      if (test_(form_.app_.data.pay_settings.categories(c))) categories.push_back(c);
    }
    return categories;
  }
  void Changed() const { NotifyChanged(); }

 private:
  TPlPuanForm& form_;
  const char* title_;
  Test test_;
};

// pay_view_ is read from the option record only here and written back only in FormClose.
TPlPuanForm::TPlPuanForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      pay_view_(app.data.option.pay_view_flag() != 0),
      rows_(std::make_unique<RowsList>(*this)) {
  // The push order fixes the indexes that TotalsGrid, ProgramGrid and WagesGrid use (0, 1, 2).
  flag_lists_.push_back(std::make_unique<FlagList>(
      *this, "TOPLAM SÜTUNLARI",
      [](const PayCategory& c) { return c.in_use != 0 && c.sheet_row != 0; }));
  flag_lists_.push_back(std::make_unique<FlagList>(
      *this, "PROGRAM SÜTUNLARI", [](const PayCategory& c) { return c.program_column != 0; }));
  flag_lists_.push_back(std::make_unique<FlagList>(
      *this, "ÜCRETLER", [](const PayCategory& c) { return c.in_use != 0 && c.wage_column != 0; }));
}

TPlPuanForm::~TPlPuanForm() = default;

void TPlPuanForm::SelectCategory(int category) {
  if (category < 1 || category > kPayCategories) return;
  selected_ = category;
  rows_->Changed();
}

void TPlPuanForm::ToggleFlag(int category, int column) {
  if (category < 1 || category > kPayCategories) return;
  if (column < kSheetRowColumn || column > kWageColumn) return;
  uint8_t& flag = FlagOf(app_.data.pay_settings.categories(category), column);
  // Any nonzero byte counts as set and becomes 0; a 0 becomes 1.
  flag = flag != 0 ? 0 : 1;
  // All four grids are refreshed, because one flag can add a category to a flag list or drop it.
  Changed();
}

void TPlPuanForm::PropertiesBtnClick() {
  LogClick("Özellikler", "PropertiesBtn");
  TPlDefEditForm dialog(app_, selected_);
  app_.ui.ShowEditDialog(dialog);
  // The refresh runs whatever the dialog returns, since the dialog works on the same settings.
  Changed();
}

bool TPlPuanForm::SumBtnEnabled() const {
  return app_.data.pay_settings.categories(selected_).composite != 0;
}

void TPlPuanForm::SumBtnClick() {
  LogClick("Toplam Formülü", "SumBtn");
  if (!SumBtnEnabled()) return;
  TSumForm dialog(app_, selected_);
  app_.ui.ShowEditDialog(dialog);
  Changed();
}

void TPlPuanForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

void TPlPuanForm::FormClose() {
  // The flag goes into the option record before the pay settings are stored, and the base close
  // runs last.
  app_.data.option.pay_view_flag() = pay_view_ ? 1 : 0;
  StorePaySettings(app_);
  ModalScreen::FormClose();
}

screens::GridModel& TPlPuanForm::RowsGrid() { return *rows_; }
screens::GridModel& TPlPuanForm::TotalsGrid() { return *flag_lists_[0]; }
screens::GridModel& TPlPuanForm::ProgramGrid() { return *flag_lists_[1]; }
screens::GridModel& TPlPuanForm::WagesGrid() { return *flag_lists_[2]; }

void TPlPuanForm::Changed() {
  rows_->Changed();
  for (const auto& list : flag_lists_) list->Changed();
}

}  // namespace orvanta
