#pragma once

// The window of the attendance sheet screen "YOKLAMA FİŞİ": the date with its calendar button,
// "Çift Yazdır", the countdown, "Excel'e Aktar" and "Kapat".

#include "gui/modal_screen_dialog.h"
#include "output/yoklama_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvanta::gui {

class YoklamaFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  YoklamaFormView(TYoklamaForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  TYoklamaForm& model_;
  QLineEdit* date_;
  QCheckBox* double_print_;
  QLabel* counter_;
};

}  // namespace orvanta::gui
