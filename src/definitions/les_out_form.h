#pragma once

// The out-of-lesson screen "DERS DIŞI" and its edit dialog. Mode 0 lists the out-of-lesson
// activities (Dr false), mode 1 the elective lessons (Sc above 0); both are entries of the lesson
// list, added without the name test.

#include "app/edit_dialog.h"
#include "app/list_screen.h"

namespace orvanta {

class TLesOutForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TLesOutForm";
  static constexpr const char* kCaption = "DERS DIŞI";
  enum Field { Edit1, Edit2 };  // name, short name

  // mode 0: out-of-lesson activities; mode 1: elective lessons.
  TLesOutForm(AppContext& app, int mode);

  int mode() const { return mode_; }
  void LnkBtnClick();  // "Ek Ders Bağlantısı"

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  bool SaveRecord() override;
  bool EditRecord(int no) override;
  void DeleteRecord(int no) override;
  void MoveRecord(int no, int other_no) override;

 private:
  int mode_;
};

// "DERS DIŞI [DÜZELT]": name and short name, written without the name test.
class TLesOutEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TLesOutEditForm";
  static constexpr const char* kCaption = "DERS DIŞI [DÜZELT]";
  enum Field { Edit1, Edit2 };

  // REQUIRES: the entry exists.
  TLesOutEditForm(AppContext& app, int lesson_no);

 protected:
  bool Apply() override;

 private:
  int lesson_no_;
};

// The short-name length of out-of-lesson entries: the "Kısa Kod Karakter Sayısı" setting, within
// 1..12 (a damaged or unset setting gives 12).
int OutOfLessonShortLength(const OptionType& option);

}  // namespace orvanta
