#pragma once

// The teacher pay settings dialog "HESAP AYARLARI", opened from the pay sheet with its selected
// teacher: the teacher list above, and the selected teacher's "Maaş Karşılığı", "Hazırlık
// Planlama", "Yönetim Görevi", "En Fazla Ücret", "Sosyal Kulüp" and status below. What the user
// types or clicks goes into the teacher at once; selecting a teacher only shows its values. The
// status radio is three check boxes of which exactly one is on.
//
// Closing re-marks every teacher's week (the taken-back marks, then SetPayMarks with its recount
// of all teachers). A teacher whose calculated categories changed meanwhile (TFieldForm) also
// loses the marks of the guidance, club and preparation categories it had at opening, which
// nothing would take back any more.

#include <map>
#include <memory>
#include <string>

#include "app/edit_dialog.h"

namespace orvanta {

class THesapForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "THesapForm";
  static constexpr const char* kCaption = "HESAP AYARLARI";

  enum Field {
    kEdit1,      // PX1[1] "Maaş Karşılığı"
    kEdit2,      // PX1[2] "Hazırlık Planlama"
    kEdit3,      // PX1[3] "Yönetim Görevi"
    kEdit4,      // PX1[4] "En Fazla Ücret"
    kCheckBox1,  // PX1[5] "Sosyal Kulüp"
    kStatus1,    // PX1[6] = 1 "Kadrolu"
    kStatus2,    // 2 "Sözleşmeli veya Ücretli"
    kStatus3,    // 3 "Görevli"
    kExport,     // "Öğretmen Ayarlarını Tessaroya Aktar", kept in option.ts2
    kSearch,     // the name search of the list
  };

  THesapForm(AppContext& app, int teacher_no);
  ~THesapForm() override;

  // The teacher whose values the fields show; 0 without teachers.
  int selected_teacher() const { return selected_no_; }
  // Shows the teacher's values; changes nothing.
  void SelectTeacher(int teacher_no);

  screens::GridModel* grid() override;
  std::string GridCaption() const override { return "ÖĞRETMENLER"; }
  bool GridAboveFields() const override { return true; }

  // "Hesaplanan Alanlar": the calculated fields dialog for the selected teacher.
  void FieldsBtnClick();
  // "Kapat".
  void CloseBtnClick();
  // Re-marks the week grids, however the dialog was closed.
  void FormClose() override;

 protected:
  bool Apply() override { return true; }
  void FieldChanged(int field) override;

 private:
  class TeacherList;

  void ShowTeacher();
  void StoreStatus(int field);
  void StoreExport();
  void Search();

  void ClearFormerCalculatedMarks();

  int selected_no_ = 0;
  std::unique_ptr<TeacherList> list_;
  std::map<int, LFType> calculated_at_opening_;  // PX2 by teacher No
};

}  // namespace orvanta
