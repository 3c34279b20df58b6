#pragma once

// The window of the arrangement dialog "DÜZENLE": the gap threshold and the two counts, the
// elapsed time and level, the teacher list, the selected teacher's week and the commands. While
// a command runs, the model pumps this window's input, a one-second timer ticks, and only
// "Durdur" is enabled; the window cannot be closed until the command has ended.

#include "gui/modal_screen_dialog.h"
#include "tables/arrange_form.h"

class QAbstractButton;
class QLineEdit;
class QTimer;

namespace orvanta::gui {

class ModelGridWidget;

class ArrangeFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  ArrangeFormView(TArrangeForm& model, AppContext& app, QWidget* parent);
  ~ArrangeFormView() override;

 protected:
  void Activate() override;
  void Refresh() override;
  void reject() override;

 private:
  QWidget* BuildFields();

  TArrangeForm& model_;
  QLineEdit* threshold_;
  QLineEdit* teacher_count_;
  QLineEdit* single_count_;
  QLineEdit* elapsed_;
  QLineEdit* level_;
  ModelGridWidget* teacher_grid_;
  ModelGridWidget* week_grid_;
  std::vector<QAbstractButton*> idle_buttons_;
  QAbstractButton* stop_button_;
  QTimer* timer_;
};

}  // namespace orvanta::gui
