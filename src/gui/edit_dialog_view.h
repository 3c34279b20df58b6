#pragma once

// The one window of every kit edit dialog (app/edit_dialog.h): a label and a field per row of
// the model's field table (check boxes span the row), the model's optional grid under them, and
// "Tamam", "İptal" and "Yardım" in a right-aligned row.

#include <memory>
#include <utility>
#include <vector>

#include "app/edit_dialog.h"
#include "gui/command_grid.h"
#include "gui/modal_screen_dialog.h"

class QAbstractButton;

namespace orvanta::gui {

class FieldWidgets;
class ModelGridWidget;

class EditDialogView : public ModalScreenDialog {
  Q_OBJECT

 public:
  EditDialogView(EditDialog& model, AppContext& app, QWidget* parent);
  ~EditDialogView() override;

 protected:
  void Refresh() override;
  // The cursor goes into the first field one can type into, else into the grid, which shows its
  // selected cell.
  void showEvent(QShowEvent* event) override;

 private:
  EditDialog& model_;
  std::unique_ptr<FieldWidgets> fields_;
  std::unique_ptr<CommandGrid> grid_commands_;  // the model's grid, its actions as commands
  ModelGridWidget* grid_ = nullptr;
  std::vector<std::pair<const ScreenCommand*, QAbstractButton*>> buttons_;
};

}  // namespace orvanta::gui
