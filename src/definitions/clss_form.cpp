/*
 * Implements the class list screen and its rename dialog over app_.data.classes. The list screen
 * fills its view with every class number in stored order and shows a name and an "E" mark per row.
 * It adds a class from its single name field once the name passes the uniqueness check, and it
 * hands editing to TClssEditForm, deletion to DeleteClass and reordering to SwapRecNo. Closing
 * recounts all data so that values derived from the classes match the list.
 */
#include "definitions/clss_form.h"

#include <algorithm>

#include "data/list_operations.h"
#include "data/recount.h"
#include "engine/definition_deletes.h"

namespace orvanta {

namespace {

// The add field takes 8 characters; a longer name stored before is kept whole when edited.
FieldSet ClassNameField(int capacity) {
  return FieldSet({{"Sınıf Adı", "Edit1", FieldKind::kName, capacity, true, false, 110}});
}

}  // namespace

TClssForm::TClssForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "siniflar.html",
                 {360, 460, {{"No", 34}, {"Sınıfın Adı", 130}, {"", 40}}, "Sınıf Sayısı :",
                  ClassNameField(8)}) {
  // The "EK BİNA" item is enabled only while a row is selected, because its handler acts on
  // SelectedNo().
  commands_ = {
      SaveCommand(), EditCommand(), DeleteCommand(), UpCommand(), DownCommand(), HelpCommand(),
      CloseCommand(),
      {"EK BİNA", "EKBNA1", CommandKey::kNone, CommandPlace::kPopupMenu,
       [this] { return SelectedNo() != 0; }, [this] { EKBNA1Click(); }},
  };
}

void TClssForm::FillView(std::vector<int>& view) const {
  for (const ClssType& clss : app_.data.classes) view.push_back(clss.No);
}

std::string TClssForm::CellText(int no, int column) const {
  const ClssType* clss = app_.data.classes.Find(no);
  if (clss == nullptr) return {};
  if (column == 1) return clss->Clss.Text();
  // Every column other than 1 that reaches here shows "E" exactly when the raw Id is "1", so the
  // toggle done by EKBNA1Click is visible in the list.
  return clss->Id.Raw() == "1" ? "E" : "";
}

bool TClssForm::SaveRecord() {
  // The full-list check comes before SetDefaults, so a full list never gets a half-built record.
  if (RefuseWhenFull(app_.data.classes.Count())) return false;
  ClssType clss = SetDefaults(app_.data.classes);
  clss.Clss.SetText(add_fields().Text(Edit1));
  // On a duplicate name nothing is inserted and the method returns false after the message.
  if (!IsUnique(app_.data.classes, clss)) {
    app_.ui.ShowMessage(kDuplicateClassMessage);
    return false;
  }
  Insert(app_.data, clss);
  // The recount runs before RebuildView so the rebuilt rows reflect the new class, which SelectNo
  // then selects.
  RecountAll(app_.data);
  RebuildView();
  SelectNo(clss.No);
  return true;
}

bool TClssForm::EditRecord(int no) {
  TClssEditForm dialog(app_, no);
  // Returns true only when the dialog closes with kOk; the record itself is changed in
  // TClssEditForm::Apply.
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void TClssForm::DeleteRecord(int no) { DeleteClass(app_.data, no); }

void TClssForm::MoveRecord(int no, int other_no) { SwapRecNo(app_.data.classes, no, other_no); }

void TClssForm::EKBNA1Click() {
  LogClick("EK BİNA", "EKBNA1");
  ClssType* clss = app_.data.classes.Find(SelectedNo());
  if (clss == nullptr) return;
  // The mark switches between raw "1" and empty, so a second click restores the first state.
  if (clss->Id.Raw() == "1") {
    clss->Id.Clear();
  } else {
    clss->Id.SetRaw("1");
  }
}

void TClssForm::FormClose() {
  ListScreen::FormClose();
  // The teachers' and rooms' day spans follow from their class lessons' classes.
  RecountAll(app_.data);
}

TClssEditForm::TClssEditForm(AppContext& app, int class_no)
    : EditDialog(app, kFormName, kCaption, "siniflar.html",
                 {340, 120, 90,
                  ClassNameField(std::max<int>(8, app.data.classes.Find(class_no)->Clss.Size()))}),
      class_no_(class_no) {
  mutable_fields().SetText(Edit1, app.data.classes.Find(class_no)->Clss.Text());
}

bool TClssEditForm::Apply() {
  ClssType* clss = app_.data.classes.Find(class_no_);
  if (clss == nullptr) return false;
  // The edit is made on a copy, so a rejected duplicate leaves the stored record unchanged; the
  // copy is written back only after IsUnique accepts it.
  ClssType copy = *clss;
  copy.Clss.SetText(fields().Text(Edit1));
  if (!IsUnique(app_.data.classes, copy)) {
    app_.ui.ShowMessage(kDuplicateClassMessage);
    return false;
  }
  *clss = copy;
  return true;
}

}  // namespace orvanta
