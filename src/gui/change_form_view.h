#pragma once

// The window of the changed program report "PROGRAMI DEĞİŞENLER": the changed teachers, classes
// and rooms side by side, the selected one's week under "YENİ PROGRAM" and "ESKİ PROGRAM", and
// "Yazdır", "Kapat".

#include <array>

#include "gui/modal_screen_dialog.h"
#include "tables/change_form.h"

namespace orvanta::gui {

class ModelGridWidget;

class ChangeFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  ChangeFormView(TChangeForm& model, AppContext& app, QWidget* parent);
  ~ChangeFormView() override;

 protected:
  void Activate() override;
  void Refresh() override {}

 private:
  TChangeForm& model_;
  std::array<ModelGridWidget*, 3> lists_{};
  ModelGridWidget* new_week_;
  ModelGridWidget* old_week_;
};

}  // namespace orvanta::gui
