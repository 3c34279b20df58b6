#pragma once

// The program-set screen "PROGRAMLAR": the list of program sets, adding, renaming, deleting and
// opening one. A kit list screen whose entry field shows only while a set is added or renamed.
// Closing it writes prog.prg.

#include <string>
#include <vector>

#include "app/list_screen.h"

namespace orvanta {

class TProgForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TProgForm";
  static constexpr const char* kCaption = "PROGRAMLAR";

  enum DesState { desRead = 0, desEdit = 1, desInsert = 2 };

  explicit TProgForm(AppContext& app);

  // Presets the result to cancel, opens the open set again, rebuilds the view and selects row 1.
  // Throws IoError or DamagedFileError.
  void FormActivate() override;

  int ProgNo() const { return SelectedNo(); }  // 0 when the list is empty

  // The panel with "Program Adı", "Kaydet" and "Vazgeç".
  DesState desState() const { return state_; }
  bool InsertPanelVisible() const { return state_ != desRead; }
  bool AddFieldsVisible() const override { return InsertPanelVisible(); }
  const std::string& edtPrgName() const { return add_fields().Text(0); }
  // The field's text as typed; it is kept upper-cased by the Turkish rule.
  void edtPrgNameChange(const std::string& text) { AddFieldChange(0, text); }

  bool btnEditEnabled() const { return ProgNo() != 0; }
  bool btnSaveEnabled() const { return state_ != desRead && !edtPrgName().empty(); }
  bool btnDelEnabled() const { return DelBtnEnabled(); }
  bool DelBtnEnabled() const override;

  void btnInsertClick();
  void btnEditClick();    // also Enter or a double click on the grid
  void btnSaveClick();    // also F4 and Enter in the field; nothing while disabled
  void btnCancelClick();  // also Escape in the field
  // Asks kDeleteRecordQuestion; nothing while disabled. Throws IoError (see DeleteProgramSet).
  void btnDelClick();  // also F7
  // Makes the selected set current, saves all, closes with OK. Throws IoError.
  void btnOpenClick();  // also F5
  void btnCloseClick();

  // Writes prog.prg. Throws IoError.
  void FormClose() override;

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  void DeleteRecord(int no) override;

 private:
  void HidePanel();

  DesState state_ = desRead;
};

}  // namespace orvanta
