// The pay sheet's commands around pay snapshots and the class teacher.

#include "pay/class_teacher.h"
#include "paysheet/ayar_al_form.h"
#include "paysheet/ek_prog_form.h"
#include "paysheet/pl_dis_form.h"

namespace orvanta {

void TPlDisForm::EkProgBtnClick() {
  LogClick("Ek Ders için Yedek Al", "EkProgBtn");
  TEkProgForm dialog(app_);
  if (app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk) {
    // The set was read again from the snapshot: its lesson slots get their categories as when
    // the sheet was opened.
    app_.Run(app_.hooks.set_pay_marks);
    FormActivate();
    return;
  }
  Refresh();
}

void TPlDisForm::YEDEKTENEKDERSAL1Click() {
  LogClick("YEDEKTEN EK DERS AL", "YEDEKTENEKDERSAL1");
  TAyarAlForm dialog(app_);
  if (dialog.files().files().empty()) return app_.ui.ShowMessage(kNoPaySnapshotMessage);
  if (app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk) FormActivate();
}

bool TPlDisForm::SINIFRETMEN1Enabled() const {
  const TeacherType* teacher = Selected();
  return teacher != nullptr && ClassTeacherEnabled(app_.data.pay_settings, *teacher);
}

void TPlDisForm::SINIFRETMEN1Click() {
  LogClick("SINIF ÖĞRETMENİ", "SINIFRETMEN1");
  if (!SINIFRETMEN1Enabled()) return;
  MakeClassTeacher(*Selected());
  FormActivate();
}

std::string TPlDisForm::Label4Text() const { return app_.data.option.last_backup_name().Text(); }

}  // namespace orvanta
