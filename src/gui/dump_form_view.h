#pragma once

// The window of the new-table screen "YENİ TABLO OLUŞTURULMASI": its three lines of text, the
// six check boxes and "Tamam", "İptal", "Yardım".

#include <array>

#include "gui/modal_screen_dialog.h"
#include "tables/dump_form.h"

class QCheckBox;

namespace orvanta::gui {

class DumpFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  DumpFormView(TDumpForm& model, AppContext& app, QWidget* parent);

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  TDumpForm& model_;
  std::array<QCheckBox*, TDumpForm::kBoxes.size()> boxes_{};
};

}  // namespace orvanta::gui
