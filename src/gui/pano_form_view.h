#pragma once

// The window of the information board: the seven lists side by side, refreshed every ten
// seconds while the window is open.

#include <QLabel>
#include <QTimer>
#include <array>

#include "board/pano_form.h"
#include "gui/modal_screen_dialog.h"

namespace orvanta::gui {

class ModelGridWidget;

class PanoFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  PanoFormView(TPanoForm& model, AppContext& app, QWidget* parent);
  ~PanoFormView() override;

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  TPanoForm& model_;
  QTimer* timer_;
  QLabel* time_label_;
  std::array<ModelGridWidget*, kBoardListCount> grids_{};
};

}  // namespace orvanta::gui
