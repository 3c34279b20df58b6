#pragma once

// "YERLEŞMEYEN DERSLER": the class lessons with a teacher whose hours are not all placed, in list
// order. "Tamam" ("Git") closes with the selected class lesson, which the timetable screen then
// selects; "İptal" ("Kapat") closes. Printing the list comes with the print preview.

#include "app/edit_dialog.h"
#include "screens/list_grid.h"

namespace orvanta {

class TReportForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TReportForm";
  static constexpr const char* kCaption = "YERLEŞMEYEN DERSLER";

  explicit TReportForm(AppContext& app);

  screens::GridModel* grid() override { return &commons_; }
  std::string GridCaption() const override;
  ListGrid& commons() { return commons_; }
  bool OkBtnEnabled() const override { return commons_.SelectedNo() > 0; }
  int chosen_common_no() const { return chosen_; }

 protected:
  bool Apply() override;

 private:
  ListGrid commons_;
  int chosen_ = 0;
};

}  // namespace orvanta
