#pragma once

// The window of the pay sheet view "PUANTAJ GÖRÜNÜMÜ": "PUANTAJ SATIRLARI" on the left, the three
// lists read from its flags on the right, "Hesap Görünümü" and the buttons below.

#include <memory>
#include <vector>

#include "gui/command_grid.h"
#include "gui/modal_screen_dialog.h"
#include "paysheet/pl_puan_form.h"

class QCheckBox;

namespace orvanta::gui {

class ModelGridWidget;

class PlPuanFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  PlPuanFormView(TPlPuanForm& model, AppContext& app, QWidget* parent);
  ~PlPuanFormView() override;

 protected:
  void Refresh() override;

 private:
  ModelGridWidget* Grid(screens::GridModel& model, const char* name);

  TPlPuanForm& model_;
  std::vector<std::unique_ptr<CommandGrid>> commands_;
  std::vector<ModelGridWidget*> grids_;
  QCheckBox* pay_view_ = nullptr;
  QAbstractButton* sum_button_ = nullptr;
};

}  // namespace orvanta::gui
