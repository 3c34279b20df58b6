#pragma once

// The window of the daily lesson counts screen "GÜNLÜK DERS SAYILARI": the classes on the left,
// the first and last lesson hour of each day in use on the right.

#include <QLabel>
#include <memory>
#include <vector>

#include "app/row_list_grid.h"
#include "definitions/dlc_form.h"
#include "gui/modal_screen_dialog.h"

namespace orvanta::gui {

class FieldWidgets;
class ModelGridWidget;

class DLCFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  DLCFormView(TDLCForm& model, AppContext& app, QWidget* parent);
  ~DLCFormView() override;

 protected:
  void Activate() override;
  void Refresh() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDLCForm& model_;
  RowListGrid<TDLCForm> grid_model_;
  ModelGridWidget* grid_;
  QLabel* classes_label_;
  std::unique_ptr<FieldWidgets> fields_;
  std::vector<QLabel*> day_labels_;
};

}  // namespace orvanta::gui
