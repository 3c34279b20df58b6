/*
 * Holds the behaviour every edit dialog shares: three commands built once in the constructor,
 * edits filtered through the field table, and a close on "Tamam" only after Apply accepts.
 */
#include "app/edit_dialog.h"

namespace orvanta {

EditDialog::EditDialog(AppContext& app, std::string_view form_name, std::string_view caption,
                       std::string help_page, DialogLayout layout)
    : ModalScreen(app, form_name, caption),
      help_page_(std::move(help_page)),
      layout_(std::move(layout)) {
  commands_ = {
      {"Tamam", "OkBtn", CommandKey::kEnter, CommandPlace::kButtons,
       [this] { return OkBtnEnabled(); }, [this] { OkBtnClick(); }},
      {"İptal", "CancelBtn", CommandKey::kEscape, CommandPlace::kButtons, {},
       [this] { CancelBtnClick(); }},
      HelpButton([this] { HelpBtnClick(); }),
  };
}

void EditDialog::FieldChange(int field, std::string_view typed) {
  // Edits for an unknown index or a read-only field are dropped, so FieldChanged runs only after a
  // change that was kept.
  if (field < 0 || field >= layout_.fields.Count() || layout_.fields.Description(field).read_only) return;
  layout_.fields.SetText(field, typed);
  FieldChanged(field);
}

void EditDialog::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  // The enabled test is repeated here, so a call while disabled does nothing; a false Apply leaves
  // the dialog open with nothing written.
  if (!OkBtnEnabled() || !Apply()) return;
  Close(ScreenResult::kOk);
}

void EditDialog::CancelBtnClick() {
  LogClick("İptal", "CancelBtn");
  Close(ScreenResult::kCancel);
}

void EditDialog::HelpBtnClick() {
  LogClick("Yardım", "HelpBtn");
  app_.ui.OpenHelp(help_page_);
}

}  // namespace orvanta
