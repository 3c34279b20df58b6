#pragma once

// The joint class name "ORTAK SINIF ADI" (TCmClssForm) and joint teacher name "ORTAK ÖĞRETMEN
// ADI" (TCmTeacherForm) of a class lesson: a name and the check box "Bu ad altında birlikte
// göster". While the box is set, lists, timetables and prints show the name in place of the
// class lesson's classes (teachers). "Tamam" stores both into the class lesson.

#include "app/edit_dialog.h"
#include "data/common_record.h"

namespace orvanta {

// Which of the two names a dialog edits.
enum class JointName { kClasses, kTeachers };

class JointNameForm : public EditDialog {
 public:
  enum Field { Edit1, CheckBox1 };

  // REQUIRES: the class lesson exists.
  JointNameForm(AppContext& app, int common_no, JointName which);

  // A name shown in place of the members must not be empty.
  bool OkBtnEnabled() const override;

 protected:
  bool Apply() override;

 private:
  int common_no_;
  JointName which_;
};

// The two dialogs under their own names.
class TCmClssForm : public JointNameForm {
 public:
  static constexpr const char* kFormName = "TCmClssForm";
  static constexpr const char* kCaption = "ORTAK SINIF ADI";
  TCmClssForm(AppContext& app, int common_no)
      : JointNameForm(app, common_no, JointName::kClasses) {}
};

class TCmTeacherForm : public JointNameForm {
 public:
  static constexpr const char* kFormName = "TCmTeacherForm";
  static constexpr const char* kCaption = "ORTAK ÖĞRETMEN ADI";
  TCmTeacherForm(AppContext& app, int common_no)
      : JointNameForm(app, common_no, JointName::kTeachers) {}
};

}  // namespace orvanta
