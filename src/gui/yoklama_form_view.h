#pragma once

// The window of the attendance sheet screen "YOKLAMA FİŞİ": the date with its calendar button,
// "Çift Yazdır", the countdown, "Excel'e Aktar" and "Kapat".

#include "gui/workbook_export_view.h"
#include "output/yoklama_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvanta::gui {

class YoklamaFormView : public WorkbookExportView {
  Q_OBJECT

 public:
  YoklamaFormView(TYoklamaForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  TYoklamaForm& model_;
  QLineEdit* date_;
  QLabel* weekday_;
  QCheckBox* double_print_;
};

}  // namespace orvanta::gui
