#pragma once

// The pay sheet view "PUANTAJ GÖRÜNÜMÜ": which pay categories the sheet lists and shows.
// "PUANTAJ SATIRLARI" lists all 30 categories; a double click in its column 2, 3 or 4 toggles the
// category's sheet row, program column or wage column flag. Beside it, read from those flags,
// "TOPLAM SÜTUNLARI" (in use and listed as a row), "PROGRAM SÜTUNLARI" (program column) and
// "ÜCRETLER" (in use and wage column). "Özellikler" and "Toplam Formülü" open the selected
// category's dialogs. Closing stores "Hesap Görünümü" into the option record and writes the pay
// settings file.

#include <memory>
#include <vector>

#include "app/grid_model.h"
#include "app/modal_screen.h"

namespace orvanta {

class TPlPuanForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TPlPuanForm";
  static constexpr const char* kCaption = "PUANTAJ GÖRÜNÜMÜ";
  // The columns of "PUANTAJ SATIRLARI" whose double click toggles a flag.
  static constexpr int kSheetRowColumn = 2;
  static constexpr int kProgramColumn = 3;
  static constexpr int kWageColumn = 4;

  explicit TPlPuanForm(AppContext& app);
  ~TPlPuanForm() override;

  // The category "Özellikler" and "Toplam Formülü" work on; 1 at first.
  int selected_category() const { return selected_; }
  void SelectCategory(int category);
  // Toggles flag column (kSheetRowColumn .. kWageColumn) of category.
  void ToggleFlag(int category, int column);

  bool pay_view() const { return pay_view_; }
  void HesapGorunumuClick(bool checked) { pay_view_ = checked; }

  // "Özellikler": the properties dialog of the selected category.
  void PropertiesBtnClick();
  // "Toplam Formülü": the total of the selected category; enabled only for a composite one.
  bool SumBtnEnabled() const;
  void SumBtnClick();
  void CloseBtnClick();
  void FormClose() override;

  screens::GridModel& RowsGrid();     // "PUANTAJ SATIRLARI"
  screens::GridModel& TotalsGrid();   // "TOPLAM SÜTUNLARI"
  screens::GridModel& ProgramGrid();  // "PROGRAM SÜTUNLARI"
  screens::GridModel& WagesGrid();    // "ÜCRETLER"

 private:
  class RowsList;
  class FlagList;

  void Changed();

  int selected_ = 1;
  bool pay_view_ = false;
  std::unique_ptr<RowsList> rows_;
  std::vector<std::unique_ptr<FlagList>> flag_lists_;
};

}  // namespace orvanta
