/*
 * Edits one of a class lesson's two joint names and its show flag, chosen by JointName. TextsOf,
 * NameOf and FlagOf map that choice onto the dialog's texts and onto the record's cn_name/use_cn
 * or tn_name/use_tn pair, so one class serves both subclasses. The constructor loads the stored
 * values into the fields, OkBtnEnabled guards an empty shown name, and Apply writes both values
 * back to the record it finds again by number.
 */
#include "definitions/joint_name_form.h"

#include <algorithm>

namespace orvanta {

namespace {

// The field takes 8 characters, as the class names do; a longer name stored before is kept whole.
constexpr int kTypedCapacity = 8;

struct JointNameTexts {
  const char* form_name;
  const char* caption;
  const char* label;
  FieldKind kind;  // the joint class name is upper-cased like class names; the teacher name not
};

JointNameTexts TextsOf(JointName which) {
  if (which == JointName::kClasses) {
    return {TCmClssForm::kFormName, TCmClssForm::kCaption, "Ortak Sınıf Adı", FieldKind::kName};
  }
  return {TCmTeacherForm::kFormName, TCmTeacherForm::kCaption, "Ortak Öğretmen Adı",
          FieldKind::kText};
}

ShortString<12>& NameOf(CommonType& common, JointName which) {
  return which == JointName::kClasses ? common.cn_name : common.tn_name;
}

Boolean& FlagOf(CommonType& common, JointName which) {
  return which == JointName::kClasses ? common.use_cn : common.use_tn;
}

DialogLayout JointNameLayout(CommonType& common, JointName which) {
  const JointNameTexts texts = TextsOf(which);
  // Worked example: a stored name of 11 characters gives a capacity of 11, and one of 5 gives 8.
  const int capacity = std::max<int>(kTypedCapacity, NameOf(common, which).Size());
  return {380, 130, 140,
          FieldSet({{texts.label, "Edit1", texts.kind, capacity, false, false, 120},
                    {"Bu ad altında birlikte göster", "CheckBox1", FieldKind::kCheck}})};
}

}  // namespace

JointNameForm::JointNameForm(AppContext& app, int common_no, JointName which)
    : EditDialog(app, TextsOf(which).form_name, TextsOf(which).caption, "ortak_ad.html",
                 JointNameLayout(*app.data.commons.Find(common_no), which)),
      common_no_(common_no),
      which_(which) {
  CommonType& common = *app.data.commons.Find(common_no);
  mutable_fields().SetText(Edit1, NameOf(common, which).Text());
  mutable_fields().SetChecked(CheckBox1, FlagOf(common, which));
}

bool JointNameForm::OkBtnEnabled() const {
  // "Tamam" is blocked only when the box is set and the name is empty; with the box clear, any
  // name is accepted, an empty one included.
  return !fields().Checked(CheckBox1) || !fields().Text(Edit1).empty();
}

bool JointNameForm::Apply() {
  CommonType* common = app_.data.commons.Find(common_no_);
  // The class lesson is looked up again rather than held. If it is gone, Apply fails without
  // writing.
  if (common == nullptr) return false;
  NameOf(*common, which_).SetText(fields().Text(Edit1));
  FlagOf(*common, which_) = fields().Checked(CheckBox1);
  return true;
}

}  // namespace orvanta
