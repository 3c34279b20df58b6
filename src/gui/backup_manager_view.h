#pragma once

// The window of the net backup screen "Program Yedekleri": the institution code (when asked
// for), the backup name with the split button "Sunucuya Kaydet" / "Dönüştür ve Kaydet", the
// list of the school's backups on the server and the restore and delete commands.

#include "cloud/backup_manager_form.h"
#include "cloud/backup_manager_grid.h"
#include "gui/modal_screen_dialog.h"

class QLabel;
class QLineEdit;

namespace orvanta::gui {

class ModelGridWidget;

class BackupManagerView : public ModalScreenDialog {
  Q_OBJECT

 public:
  BackupManagerView(TfrmBackupManager& model, AppContext& app, QWidget* parent);
  // The grid lets go of its model, which goes before the grid widget does.
  ~BackupManagerView() override;

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  TfrmBackupManager& model_;
  BackupManagerGrid grid_model_;
  QLineEdit* code_field_;
  QLineEdit* name_field_;
  ModelGridWidget* file_grid_;
  QLabel* selected_label_;
  QLabel* status_label_;
  QAbstractButton* restore_button_;
  QAbstractButton* delete_button_;
};

}  // namespace orvanta::gui
