#pragma once

// The model of an edit dialog, written once: a table of fields (see FieldSet) filled from a copy
// of a record, "Tamam" (Enter) enabled while the required fields are filled and the screen's
// own test passes, "İptal" (Esc) and "Yardım" (F1). The record in the list is written only by
// Apply, on "Tamam"; a refused Apply (a duplicate name, with its message) keeps the dialog open.
// One view (gui/edit_dialog_view.h) renders any EditDialog: a label and a field per row, check
// boxes, and the optional grid under the fields.
//
// How to make a new edit dialog: derive, pass the field table and the client size, fill the
// fields from the record in the constructor (FieldSet::SetText), implement Apply (build the
// working copy from fields(), test it, write it), and override OkBtnEnabled when more than the
// required fields decides. The list screen opens it with app.ui.ShowEditDialog(dialog).

#include <string>
#include <string_view>
#include <vector>

#include "app/field_set.h"
#include "app/modal_screen.h"
#include "app/screen_command.h"
#include "app/grid_model.h"

namespace orvanta {

struct DialogLayout {
  int client_width = 0;  // pixels at 96 dots per inch
  int client_height = 0;
  int label_width = 0;  // of the labels before the fields; 0 = the layout's choice
  FieldSet fields;
  int columns = 1;  // label-and-field pairs per row; field i goes to row i / columns
};

class EditDialog : public ModalScreen {
 public:
  EditDialog(AppContext& app, std::string_view form_name, std::string_view caption,
             std::string help_page, DialogLayout layout);

  int client_width() const { return layout_.client_width; }
  int client_height() const { return layout_.client_height; }
  int label_width() const { return layout_.label_width; }
  int columns() const { return layout_.columns; }
  const FieldSet& fields() const { return layout_.fields; }

  // A field was edited (typed text, or "1"/"" for a check box).
  void FieldChange(int field, std::string_view typed);

  // An optional grid under the fields, with its caption; nullptr when the dialog has none.
  virtual screens::GridModel* grid() { return nullptr; }
  virtual std::string GridCaption() const { return {}; }

  // "Tamam" (Enter), "İptal" (Esc), "Yardım" (F1), in this order.
  const std::vector<ScreenCommand>& commands() const { return commands_; }
  virtual bool OkBtnEnabled() const { return layout_.fields.RequiredFilled(); }
  void OkBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();

 protected:
  // Writes the working copy built from the fields; false (after the message) keeps the dialog
  // open with nothing written.
  virtual bool Apply() = 0;
  virtual void FieldChanged(int /*field*/) {}
  FieldSet& mutable_fields() { return layout_.fields; }

 private:
  std::string help_page_;
  DialogLayout layout_;
  std::vector<ScreenCommand> commands_;
};

}  // namespace orvanta
