#pragma once

// The teacher screen "ÖĞRETMENLER" and its edit dialog. Teachers keep the order of entry, of the
// up and down arrows and of the three sorts; name and short name are unique among the teachers,
// and a short name left empty is made from the name. The class field offers the class names;
// a text that names no class stores no class. Deleting a teacher takes it out of its class
// lessons, which are unplaced. The screen writes every record file when it closes.

#include "app/edit_dialog.h"
#include "app/list_screen.h"

namespace orvanta {

class TTeacherForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TTeacherForm";
  static constexpr const char* kCaption = "ÖĞRETMENLER";
  // The entry fields: name, short name, branch, class, social club, e-mail address.
  enum Field { Edit1, Edit2, Edit3, ComboBox1, Edit4, Edit5 };

  explicit TTeacherForm(AppContext& app);

  // Red for a teacher whose special settings differ from a new teacher's.
  screens::GridColor RowNumberColor(int row) const override;

  void PrintBtnClick();                 // "Yazdır": the print dialog TTePrintForm
  void EKDERSBALANTISI1Click();         // "SINIF ÖĞRETMENLİKLERİNİ BUL"
  void SINIF1Click();                   // "SINIF ÖĞRETMENLİKLERİNİ SİL"
  void Srala1Click();                   // "SIRALA A-Z": by name
  void BRANAGRESIRALA1Click();          // "BRANŞA GÖRE SIRALA"
  void KAYITSIRASINAGRESIRALA1Click();  // "KAYIT SIRASINA GÖRE SIRALA": by No
  void ZELAYARLAR1Click();              // "ÖZEL AYARLAR" of the selected teacher

  // Writes all record files. Throws IoError.
  void FormClose() override;

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  std::string SearchName(int no) const override;
  bool SaveRecord() override;
  // The social club stays for the next teacher, who often leads the same one.
  void ClearAddFields() override;
  bool EditRecord(int no) override;
  void DeleteRecord(int no) override;
  void MoveRecord(int no, int other_no) override;

 private:
  void Sorted(const char* caption, const char* component, void (*sort)(RecordList<TeacherType>&));
};

class TTeacherEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TTeacherEditForm";
  static constexpr const char* kCaption = "ÖĞRETMENLER [DÜZELT]";
  // Name, short name, branch, class, social club, identity number.
  enum Field { Edit1, Edit2, Edit3, ComboBox1, Edit4, Edit5 };

  // REQUIRES: the teacher exists.
  TTeacherEditForm(AppContext& app, int teacher_no);

 protected:
  bool Apply() override;

 private:
  int teacher_no_;
  std::string shown_class_;  // what the class field showed on opening
};

}  // namespace orvanta
