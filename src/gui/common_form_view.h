#pragma once

// The window of "SINIFLARDA OKUTULAN DERSLER": the classes, the selected class's lessons and the
// lesson list side by side, the buttons at the right.

#include "definitions/common_form.h"
#include "gui/multi_list_dialog.h"

class QLabel;

namespace orvanta::gui {

class CommonFormView : public MultiListDialog {
  Q_OBJECT

 public:
  CommonFormView(TCommonForm& model, AppContext& app, QWidget* parent);

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  TCommonForm& model_;
  RecordGridPanel* classes_;
  QLabel* footer_;
};

}  // namespace orvanta::gui
