#pragma once

// The window of the duty roster: the shift banner and the week at the top, the roster on the
// left, the places and the selected teacher's week on the right, who is on duty each day below,
// and the commands along the bottom.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "gui/modal_screen_dialog.h"
#include "rosters/te_du_form.h"

namespace orvanta::gui {

class ModelGridWidget;

class TeDuFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  TeDuFormView(TTeDuForm& model, AppContext& app, QWidget* parent);
  ~TeDuFormView() override;

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  ModelGridWidget* Grid(const char* name, screens::GridModel& model);
  void ShowRosterMenu(const QPoint& at);
  void ShowSearch();

  TTeDuForm& model_;
  QLabel* banner_;
  QLabel* period_;
  QRadioButton* morning_;
  QRadioButton* afternoon_;
  QLineEdit* search_box_;
  std::array<ModelGridWidget*, 4> grids_{};
};

}  // namespace orvanta::gui
