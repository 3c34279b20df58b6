#pragma once

// The window of the pay sheet "EK DERS HESAPLAMA": the teachers' grid above, the selected
// teacher's week, the categories for marking by hand and the summary text below.

#include <QAction>
#include <QHBoxLayout>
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
  // Label4 with the last pay snapshot's name, and the teacher grid's pop-up menu.
  void AddSnapshotControls(QHBoxLayout* row);

  TPlDisForm& model_;
  QLabel* label4_ = nullptr;
  QAction* class_teacher_ = nullptr;
  QLabel* summary_;
  ModelGridWidget* puan_grid_;
  ModelGridWidget* grid1_;
  ModelGridWidget* pl_grid_;
};

}  // namespace orvanta::gui
