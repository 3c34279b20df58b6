#pragma once

// The window of the duty print screen "NÖBET ÇİZELGESİ": the week's first and last date with a
// calendar button, the countdown, "Excel'e Aktar" and "Kapat".

#include "gui/workbook_export_view.h"
#include "output/duty_prn_form.h"

class QLineEdit;

namespace orvanta::gui {

class DutyPrnFormView : public WorkbookExportView {
  Q_OBJECT

 public:
  DutyPrnFormView(TDutyPrnForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  TDutyPrnForm& model_;
  QLineEdit* first_date_;
  QLineEdit* last_date_;
};

}  // namespace orvanta::gui
