/*
 * Edits the list of program sets. state_ drives the entry panel: desRead hides it, while desInsert
 * and desEdit show it and decide whether Kaydet renames the selected set or appends a new one.
 * Activation reopens the open set before the view is built. Programı Aç marks the chosen set
 * current, saves all and closes with OK. FormClose writes the set list so that renames, additions
 * and the Current flags are kept.
 */
#include "app/prog_form.h"

#include "app/program_sets.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"

namespace orvanta {

TProgForm::TProgForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "programlar.html",
                 {370, 410, {{"No", 30}, {"Program Adı", 180}}, "",
                  FieldSet({{"Program Adı", "edtPrgName", FieldKind::kName,
                             ShortString<100>::kCapacity, true}})}) {
  commands_ = {
      {"Ekle", "btnInsert", CommandKey::kNone, CommandPlace::kButtons, {},
       [this] { btnInsertClick(); }},
      {"Düzelt", "btnEdit", CommandKey::kEnter, CommandPlace::kButtons,
       [this] { return btnEditEnabled(); }, [this] { btnEditClick(); }},
      {"Sil", "btnDel", CommandKey::kF7, CommandPlace::kButtons,
       [this] { return btnDelEnabled(); }, [this] { btnDelClick(); }},
      {"Programı Aç", "btnOpen", CommandKey::kF5, CommandPlace::kButtons, {},
       [this] { btnOpenClick(); }},
      {"Kapat", "btnClose", CommandKey::kNone, CommandPlace::kButtons, {},
       [this] { btnCloseClick(); }},
      {"Kaydet", "btnSave", CommandKey::kF4, CommandPlace::kAddRow,
       [this] { return btnSaveEnabled(); }, [this] { btnSaveClick(); }},
      {"Vazgeç", "btnCancel", CommandKey::kEscape, CommandPlace::kAddRow, {},
       [this] { btnCancelClick(); }},
  };
}

void TProgForm::FormActivate() {
  PresetResult(ScreenResult::kCancel);
  HidePanel();
  // The set is opened before the base activation rebuilds the view, so the rows come from what
  // OpenProgramSet loaded.
  app_.OpenProgramSet();
  ListScreen::FormActivate();
}

void TProgForm::FillView(std::vector<int>& view) const {
  for (const ProgType& set : app_.data.progs) view.push_back(set.No);
}

std::string TProgForm::CellText(int no, int /*column*/) const {
  const ProgType* set = app_.data.progs.Find(no);
  return set != nullptr ? set->Name.Text() : std::string();
}

bool TProgForm::DelBtnEnabled() const {
  const int no = ProgNo();
  // Set 1, the open set and a sole remaining row can never be deleted. For example, with sets 1, 2
  // and 3 and set 2 open, only set 3 passes.
  return no != 0 && no != 1 && no != app_.data.open_set_no && ViewCount() >= 2;
}

void TProgForm::btnInsertClick() {
  LogClick("Ekle", "btnInsert");
  mutable_add_fields().Clear();
  state_ = desInsert;
}

void TProgForm::btnEditClick() {
  LogClick("Düzelt", "btnEdit");
  if (!btnEditEnabled()) return;
  // Loads the selected set's current name into the field, so Kaydet starts from it.
  mutable_add_fields().SetText(0, app_.data.progs.Find(ProgNo())->Name.Text());
  state_ = desEdit;
}

void TProgForm::btnSaveClick() {
  LogClick("Kaydet", "btnSave");
  if (!btnSaveEnabled()) return;
  if (state_ == desEdit) {
    app_.data.progs.Find(ProgNo())->Name.SetText(edtPrgName());
  } else {
    // The limit is checked before a new set is built. On refusal the panel stays open with the
    // typed name.
    if (RefuseWhenFull(app_.data.progs.Count())) return;
    ProgType set = SetDefaults(app_.data.progs);
    set.Name.SetText(edtPrgName());
    Insert(app_.data, set);
    // Only an insertion changes which rows exist, so only it rebuilds the view. A rename keeps the
    // same rows.
    RebuildView();
  }
  HidePanel();
}

void TProgForm::btnCancelClick() {
  LogClick("Vazgeç", "btnCancel");
  HidePanel();
}

// Returning to desRead also disables Kaydet, because btnSaveEnabled needs a non-read state and
// non-empty text.
void TProgForm::HidePanel() {
  state_ = desRead;
  mutable_add_fields().Clear();
}

void TProgForm::btnDelClick() {
  LogClick("Sil", "btnDel");
  DeleteSelected();
}

void TProgForm::DeleteRecord(int no) { DeleteProgramSet(app_.data, no); }

void TProgForm::btnOpenClick() {
  LogClick("Programı Aç", "btnOpen");
  if (ProgNo() == 0) return;
  // Exactly one set ends with Current = 1, the selected one; every other set is reset to 0.
  for (ProgType& set : app_.data.progs) set.Current = set.No == ProgNo() ? 1 : 0;
  // The old set's folder is still the open one, so its files receive its own data.
  app_.SaveAll();
  Close(ScreenResult::kOk);
}

void TProgForm::btnCloseClick() {
  LogClick("Kapat", "btnClose");
  // Keeps the result as it stands, so a plain close reports the cancel preset by FormActivate.
  Close(result());
}

void TProgForm::FormClose() {
  ListScreen::FormClose();
  SaveProgList(app_.data);
}

}  // namespace orvanta
