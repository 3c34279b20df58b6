#pragma once

// The window of "ORTAK DERS TANIMLAMA": the lessons over the selected lesson's single-class
// lessons at the left, the merge list in the middle, the joint lessons at the right, the buttons
// beside them.

#include "definitions/do_common_form.h"
#include "gui/multi_list_dialog.h"

namespace orvanta::gui {

class DoCommonFormView : public MultiListDialog {
  Q_OBJECT

 public:
  DoCommonFormView(TDoCommonForm& model, AppContext& app, QWidget* parent);

 protected:
  void Activate() override;
  void Refresh() override { RefreshLists(); }

 private:
  TDoCommonForm& model_;
  RecordGridPanel* lessons_;
};

}  // namespace orvanta::gui
