#pragma once

// The window of the placement settings screens "OTOMAT AYARLARI" and "AYRINTILAR": a column of
// numbered questions, each above its one-line field, and the buttons. "Ayrıntılar" shows only
// on "OTOMAT AYARLARI".

#include <vector>

#include "gui/modal_screen_dialog.h"
#include "tables/placement_settings_form.h"

class QLineEdit;

namespace orvanta::gui {

class PlacementSettingsView : public ModalScreenDialog {
  Q_OBJECT

 public:
  // program_options: the model whose "Ayrıntılar" the window offers (the same object as model);
  // nullptr for the details screen.
  PlacementSettingsView(PlacementSettingsForm& model, AppContext& app, QWidget* parent,
                        TProgOptionForm* program_options = nullptr);

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  PlacementSettingsForm& model_;
  std::vector<QLineEdit*> fields_;
};

}  // namespace orvanta::gui
