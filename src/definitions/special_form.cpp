/*
 * Builds the teacher-preferences dialog from the teacher record. The layout is sized from the
 * stored daily limit, the fields are filled through ReadSpecialSettings, and Apply writes them
 * back through WriteSpecialSettings. ShowSpecialSettings checks that the teacher exists before
 * constructing the dialog, because its constructor and layout dereference the lookup.
 */
#include "definitions/special_form.h"

#include <algorithm>

#include "definitions/special_settings.h"

namespace orvanta {

namespace {

// Two digits, or as many as a stored number has (one from an imported file), so it shows whole.
DialogLayout SpecialLayout(const TeacherType& teacher) {
  // The width of the stored number in characters, sign included. A stored 6 gives 1, so the field
  // takes 2; a stored -1 gives 2; a stored 123 gives 3 and the field takes 3.
  const int digits =
      static_cast<int>(std::to_string(ReadSpecialSettings(teacher).max_daily_hours).size());
  return {620, 180, 0,
          FieldSet({{"Öğretmen", "TeacherName", FieldKind::kText, 0, false, true, 230},
                    {"1 - Ögretmen programlarinda dersler arasinda bosluk verilsin mi ?", "Edit1",
                     FieldKind::kYesNo, 1, false, false, 30},
                    {"2 - Ögretmen ayni sinifin birden fazla dersine  giriyorsa bu dersler\n"
                     "farkli günlere gelsin mi ?",
                     "Edit5", FieldKind::kYesNo, 1, false, false, 30},
                    {"3 - Bir ögretmene günde en fazla kaç saat ders verilsin ?", "Edit3",
                     FieldKind::kDigits, std::max(2, digits), false, false, 30}})};
}

}  // namespace

TSpecialForm::TSpecialForm(AppContext& app, int teacher_no)
    : EditDialog(app, kFormName, kCaption, "ozel_ayarlar.html",
                 SpecialLayout(*app.data.teachers.Find(teacher_no))),
      teacher_no_(teacher_no) {
  const TeacherType& teacher = *app.data.teachers.Find(teacher_no);
  const SpecialSettings settings = ReadSpecialSettings(teacher);
  FieldSet& fields = mutable_fields();
  fields.SetText(TeacherName, teacher.Name.Text());
  fields.SetText(Edit1, YesNoText(settings.gaps_between_lessons));
  fields.SetText(Edit5, YesNoText(settings.spread_class_lessons));
  fields.SetText(Edit3, std::to_string(settings.max_daily_hours));
  // Kept so that Apply can tell whether the user changed the number.
  shown_hours_ = fields.Text(Edit3);
}

bool TSpecialForm::Apply() {
  TeacherType* teacher = app_.data.teachers.Find(teacher_no_);
  if (teacher == nullptr) return false;
  // Starts from the stored settings, so the daily limit keeps its stored value when the field is
  // unchanged.
  SpecialSettings settings = ReadSpecialSettings(*teacher);
  settings.gaps_between_lessons = ReadYesNo(fields().Text(Edit1));
  settings.spread_class_lessons = ReadYesNo(fields().Text(Edit5));
  // A stored number the digits field cannot show (a negative one from an imported file) stays as
  // it was unless the user typed another.
  if (fields().Text(Edit3) != shown_hours_) settings.max_daily_hours = fields().Number(Edit3);
  WriteSpecialSettings(*teacher, settings);
  return true;
}

ScreenResult ShowSpecialSettings(AppContext& app, int teacher_no) {
  // Checked first because the dialog's constructor and layout dereference the teacher lookup
  // without a null check.
  if (!app.data.teachers.Has(teacher_no)) return ScreenResult::kCancel;
  TSpecialForm dialog(app, teacher_no);
  return app.ui.ShowEditDialog(dialog);
}

}  // namespace orvanta
