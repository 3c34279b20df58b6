/*
 * Edits how one class lesson is settled in the week and whether it may be divided. The constructor
 * copies the record's class, lesson name, weekly hours, settlement form and division flag into the
 * fields. OkBtnEnabled enables "Tamam" only while the form parses against the weekly hours kept
 * from construction, and Apply writes LF and Dv back.
 */
#include "screens/wlc_form.h"

#include "definitions/class_lesson_lists.h"
#include "definitions/settlement_form.h"
#include "screens/week_slot.h"

namespace orvanta {

namespace {

DialogLayout WlcLayout() {
  DialogLayout layout;
  layout.client_width = 360;
  layout.client_height = 200;
  layout.label_width = 130;
  layout.fields = FieldSet({{"Sınıf", "Edit1", FieldKind::kText, 0, false, true},
                            {"Dersin Adı", "Edit2", FieldKind::kText, 0, false, true},
                            {"Haftalık Ders Saati", "Edit3", FieldKind::kText, 0, false, true},
                            {"Yerleşme Biçimi", "Edit4", FieldKind::kSettlementForm, 12, true},
                            {"Bu dersin bölünmesine izin ver", "CheckBox1", FieldKind::kCheck}});
  return layout;
}

}  // namespace

TWLCForm::TWLCForm(AppContext& app, int common_no)
    : EditDialog(app, kFormName, kCaption, "", WlcLayout()), common_no_(common_no) {
  const CommonType* common = app.data.commons.Find(common_no);
  // An unknown number leaves every field empty and weekly_hours_ at 0, and the failed record
  // lookup in OkBtnEnabled then keeps "Tamam" disabled.
  if (common == nullptr) return;
  weekly_hours_ = common->Wl;
  mutable_fields().SetText(kClass, ClassText(app.data, *common));
  mutable_fields().SetText(kLesson, LessonName(app.data, common->Le));
  mutable_fields().SetText(kWeeklyHours, std::to_string(common->Wl));
  mutable_fields().SetText(kForm, SettlementFormText(common->LF));
  mutable_fields().SetText(kDivisible, common->Dv ? "1" : "");
}

bool TWLCForm::OkBtnEnabled() const {
  return app_.data.commons.Find(common_no_) != nullptr &&
         ParseSettlementForm(fields().Text(kForm), weekly_hours_).has_value();
}

bool TWLCForm::Apply() {
  CommonType* common = app_.data.commons.Find(common_no_);
  const auto form = ParseSettlementForm(fields().Text(kForm), weekly_hours_);
  // Both checks are repeated here rather than taken from the enabled state; when either fails,
  // nothing is written.
  if (common == nullptr || !form) return false;
  common->LF = *form;
  common->Dv = fields().Checked(kDivisible);
  return true;
}

}  // namespace orvanta
