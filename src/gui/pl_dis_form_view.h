#pragma once

// The window of the pay sheet "EK DERS HESAPLAMA": the teachers' grid above, the selected
// teacher's week, the categories for marking by hand and the summary text below.

#include <QLabel>

#include "gui/modal_screen_dialog.h"
#include "paysheet/pl_dis_form.h"

namespace orvanta::gui {

class ModelGridWidget;

class PlDisFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  PlDisFormView(TPlDisForm& model, AppContext& app, QWidget* parent);
  ~PlDisFormView() override;

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  TPlDisForm& model_;
  QLabel* summary_;
  ModelGridWidget* puan_grid_;
  ModelGridWidget* grid1_;
  ModelGridWidget* pl_grid_;
};

}  // namespace orvanta::gui
