/*
 * Lists duty places by number in storage order and converts between the shared three-field set and
 * DutyType records. Adding builds a record through SetDefaults and Insert, writes the duty file
 * when a program set is open, then rebuilds the list and reselects the new row. Editing runs
 * TDutyEditForm on an existing place. Deleting first removes the place's assignments, then the
 * place. Moving passes the two numbers to SwapRecNo.
 */
#include "rosters/duty_form.h"

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "data/record_file.h"
#include "duty/duty_assignments.h"
#include "engine/definition_deletes.h"

namespace orvanta {
namespace {

// Field order must match the Field enum Edit1..Edit3, which StoreFields and the edit dialog index
// by.
FieldSet DutyFields() {
  return FieldSet({{"Nöbet Yeri", "Edit1", FieldKind::kName, 30, true, false, 220},
                   {"Kısa Adı", "Edit2", FieldKind::kName, 12, true, false, 110},
                   {"Bina", "Edit3", FieldKind::kName, 30, false, false, 220}});
}

void StoreFields(const FieldSet& fields, DutyType& duty) {
  duty.Duty.SetText(fields.Text(TDutyForm::Edit1));
  duty.SDuty.SetText(fields.Text(TDutyForm::Edit2));
  duty.Build.SetText(fields.Text(TDutyForm::Edit3));
}

}  // namespace

TDutyForm::TDutyForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "nobet_yerleri.html",
                 {520, 460, {{"No", 34}, {"Nöbet Yeri", 200}, {"K.A.", 90}, {"Bina", 140}},
                  "Nöbet Yeri Sayısı :", DutyFields()}) {
  commands_ = {SaveCommand(), EditCommand(), DeleteCommand(), UpCommand(),
               DownCommand(), HelpCommand(), CloseCommand()};
}

void TDutyForm::FillView(std::vector<int>& view) const {
  for (const DutyType& duty : app_.data.duties) view.push_back(duty.No);
}

std::string TDutyForm::CellText(int no, int column) const {
  const DutyType* duty = app_.data.duties.Find(no);
  if (duty == nullptr) return {};
  switch (column) {
    case 1: return duty->Duty.Text();
    case 2: return duty->SDuty.Text();
    default: return duty->Build.Text();
  }
}

bool TDutyForm::SaveRecord() {
  // A full list stops the save before any record is built, so nothing is inserted or written.
  if (RefuseWhenFull(app_.data.duties.Count())) return false;
  DutyType duty = SetDefaults(app_.data.duties);
  StoreFields(add_fields(), duty);
  Insert(app_.data, duty);
  // Written after Insert so the file holds the new place; without an open program set the place
  // stays only in memory.
  WriteDutyFile();
  RebuildView();
  // The view is rebuilt first so the new number has a row to select.
  SelectNo(duty.No);
  return true;
}

bool TDutyForm::EditRecord(int no) {
  TDutyEditForm dialog(app_, no);
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void TDutyForm::DeleteRecord(int no) {
  // Teachers' assignments to this place are cleared before the place goes, so no calendar keeps
  // its number.
  RemovePlaceAssignments(app_.data, no);
  DeleteDutyPlace(app_.data, no);
}

void TDutyForm::MoveRecord(int no, int other_no) { SwapRecNo(app_.data.duties, no, other_no); }

void TDutyForm::WriteDutyFile() const {
  if (SetIsOpen(app_.data)) SaveList(app_.data.duties, SetFile(app_.data, kDutyFile));
}

TDutyEditForm::TDutyEditForm(AppContext& app, int duty_no)
    : EditDialog(app, kFormName, kCaption, "nobet_yerleri.html", {420, 180, 110, DutyFields()}),
      duty_no_(duty_no) {
  // Dereferenced without a check, relying on the constructor's precondition that the place exists.
  const DutyType& duty = *app.data.duties.Find(duty_no);
  mutable_fields().SetText(TDutyForm::Edit1, duty.Duty.Text());
  mutable_fields().SetText(TDutyForm::Edit2, duty.SDuty.Text());
  mutable_fields().SetText(TDutyForm::Edit3, duty.Build.Text());
}

bool TDutyEditForm::Apply() {
  DutyType* duty = app_.data.duties.Find(duty_no_);
  // When no place has that number any more, nothing is changed and the dialog reports failure.
  if (duty == nullptr) return false;
  StoreFields(fields(), *duty);
  return true;
}

}  // namespace orvanta
