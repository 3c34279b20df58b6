#pragma once

// The duty places screen "NÖBET YERLERİ" and its edit dialog: the places where teachers stand
// duty, in the order of entry and of the up and down arrows. Adding a place writes duty.prg at
// once; deleting one first takes it out of every teacher's duty calendar.

#include "app/edit_dialog.h"
#include "app/list_screen.h"

namespace orvanta {

class TDutyForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TDutyForm";
  static constexpr const char* kCaption = "NÖBET YERLERİ";
  enum Field { Edit1, Edit2, Edit3 };  // "Nöbet Yeri", "Kısa Adı", "Bina"

  explicit TDutyForm(AppContext& app);

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  bool SaveRecord() override;
  bool EditRecord(int no) override;
  void DeleteRecord(int no) override;
  void MoveRecord(int no, int other_no) override;

 private:
  void WriteDutyFile() const;
};

class TDutyEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TDutyEditForm";
  static constexpr const char* kCaption = "NÖBET YERLERİ [DÜZELT]";

  // REQUIRES: the place exists.
  TDutyEditForm(AppContext& app, int duty_no);

 protected:
  bool Apply() override;

 private:
  int duty_no_;
};

}  // namespace orvanta
