/*
 * Builds the three pay option dialogs on EditDialog. Each constructor lays out its fields and
 * fills them from app.data.pay_settings. FieldChanged keeps one box of each radio pair checked.
 * Apply copies the fields back into pay_settings and returns false, leaving the settings
 * unchanged, when a day that counts is not chosen from the list. PayOptionDialog::FormClose writes
 * the settings file before the base close runs. Day fields are text fields that offer
 * kPayDayChoices and are stored as the index of the chosen name.
 */
#include "paysheet/pay_option_forms.h"

#include <algorithm>
#include <iterator>

#include "pay/pay_codes.h"
#include "paysheet/pay_settings_store.h"
#include "paysheet/pl_def_edit_form.h"
#include "paysheet/radio_fields.h"

namespace orvanta {

const char* const kPayDayChoices[5] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"};

namespace {

// The only difference from a plain text field is the choice list of the five day names.
FieldDescription DayField(const char* label, const char* component) {
  FieldDescription description{label, component, FieldKind::kText, 0, false, false, 120, {}};
  description.choices.assign(std::begin(kPayDayChoices), std::end(kPayDayChoices));
  return description;
}

// A stored day outside 0..4 shows as an empty field. DayIndex reads an empty field as -1, so Apply
// refuses it for a first day, and for a second day under "1 + 1".
std::string DayText(int32_t day) { return day >= 0 && day < 5 ? kPayDayChoices[day] : ""; }

// 0 .. 4, or -1 for a text not in the list.
int DayIndex(const std::string& text) {
  // The whole text must match exactly, so "salı" or "Salı " is not found.
  const auto found = std::find(std::begin(kPayDayChoices), std::end(kPayDayChoices), text);
  return found == std::end(kPayDayChoices) ? -1
                                           : static_cast<int>(found - std::begin(kPayDayChoices));
}

// The two day fields of a "2 biçimde" / "1 + 1" choice. The second day counts only for "1 + 1";
// otherwise a text outside the list keeps what was stored. False (after the message) when a day
// that counts is not chosen from the list.
bool TakeDays(AppContext& app, const FieldSet& fields, int day1_field, bool one_plus_one,
              int32_t& day1, int32_t& day2) {
  const int first = DayIndex(fields.Text(day1_field));
  const int second = DayIndex(fields.Text(day1_field + 1));
  // For example, with "2 biçimde", "Salı" and an empty second field, first is 1 and second is -1.
  // This passes because the second day does not count: day1 becomes 1 and day2 keeps its stored
  // value.
  if (first < 0 || (one_plus_one && second < 0)) {
    app.ui.ShowMessage(kPayDayNotChosenMessage);
    return false;
  }
  // Nothing is written on the false path, so a refused Apply leaves both stored days as they were.
  day1 = first;
  if (second >= 0) day2 = second;
  return true;
}

// The settings keep their options as 1 or 0 in uint8_t fields.
uint8_t Flag(const FieldSet& fields, int field) { return fields.Checked(field) ? 1 : 0; }

}  // namespace

void PayOptionDialog::FormClose() {
  // The result of StorePaySettings is not used here. It shows its own message when it writes
  // nothing, and the base close runs either way.
  StorePaySettings(app_);
  EditDialog::FormClose();
}

TGlbOptionForm::TGlbOptionForm(AppContext& app)
    : PayOptionDialog(
          app, kFormName, kCaption, "genel_ayarlar.html",
          {400, 220, 0,
           FieldSet(
               {CheckField("EK DERSLERİN DAĞILIMI: Hafta içine düzenli dağıt", "RadioGroup1_0"),
                CheckField("EK DERSLERİN DAĞILIMI: Son günlere topla", "RadioGroup1_1"),
                CheckField("Boş günlere Hazırlık Planlama verme", "CheckBox1"),
                CheckField("Hazırlık Planlama'yı Cumaya ver", "CheckBox2")}),
           1}) {
  const PaySettings& settings = app.data.pay_settings;
  // Any stored value other than 1 shows as "Hafta içine düzenli dağıt".
  SetRadio(mutable_fields(), kSpread, kGatherLast,
           settings.extra_lesson_distribution == 1 ? kGatherLast : kSpread);
  mutable_fields().SetChecked(kNoPreparationOnFreeDays, settings.no_preparation_on_free_days != 0);
  mutable_fields().SetChecked(kPreparationOnFriday, settings.preparation_on_friday != 0);
}

void TGlbOptionForm::FieldChanged(int field) {
  // kSpread and kGatherLast are 0 and 1, the only fields up to kGatherLast. Clicks on the two
  // check boxes after them need nothing extra.
  if (field <= kGatherLast) SetRadio(mutable_fields(), kSpread, kGatherLast, field);
}

bool TGlbOptionForm::Apply() {
  PaySettings& settings = app_.data.pay_settings;
  settings.extra_lesson_distribution = RadioIndex(fields(), kSpread, kGatherLast);
  settings.no_preparation_on_free_days = Flag(fields(), kNoPreparationOnFreeDays);
  settings.preparation_on_friday = Flag(fields(), kPreparationOnFriday);
  return true;
}

TRehOptionForm::TRehOptionForm(AppContext& app)
    : PayOptionDialog(
          app, kFormName, kCaption, "rehberlik_ayarlari.html",
          {430, 330, 170,
           FieldSet({CheckField("Dersin Olduğu güne ver", "CheckBox1"),
                     CheckField("2 biçimde ver", "RadioGroup1_0"),
                     CheckField("1 + 1 biçiminde ver", "RadioGroup1_1"),
                     DayField("1. Gün", "ComboBox1"),
                     DayField("2. Gün (1 + 1)", "ComboBox2"),
                     CheckField("Maaş Karşılığını tamamlamadan verme", "CheckBox2"),
                     CheckField("Boş güne Rehberlik Ücreti Verme", "CheckBox3"),
                     {"Hazırlık Matrahı", "Edit1", FieldKind::kDigits, 3, false, false, 50, {}}}),
           1}) {
  const PaySettings& settings = app.data.pay_settings;
  FieldSet& fields = mutable_fields();
  fields.SetChecked(kOnLessonDay, settings.guidance_on_lesson_day != 0);
  // As in the general dialog, any guidance_form other than 1 shows as "2 biçimde ver".
  SetRadio(fields, kTwoTogether, kOnePlusOne,
           settings.guidance_form == 1 ? kOnePlusOne : kTwoTogether);
  fields.SetText(kDay1, DayText(settings.guidance_day1));
  fields.SetText(kDay2, DayText(settings.guidance_day2));
  fields.SetChecked(kNeedsSalaryHours, settings.guidance_needs_salary_hours != 0);
  fields.SetChecked(kNoneOnFreeDay, settings.no_guidance_on_free_day != 0);
  // The "Hazırlık Matrahı" field edits the base weight of kGuidanceCategory, shown as decimal
  // text.
  fields.SetText(kBaseWeight, std::to_string(settings.categories(kGuidanceCategory).base_weight));
}

void TRehOptionForm::FieldChanged(int field) {
  if (field == kTwoTogether || field == kOnePlusOne) {
    SetRadio(mutable_fields(), kTwoTogether, kOnePlusOne, field);
  }
}

bool TRehOptionForm::Apply() {
  PaySettings& settings = app_.data.pay_settings;
  const int form = RadioIndex(fields(), kTwoTogether, kOnePlusOne);
  // The days are checked before any other setting is assigned. A refused Apply therefore leaves
  // every guidance setting unchanged.
  if (!TakeDays(app_, fields(), kDay1, form == 1, settings.guidance_day1, settings.guidance_day2)) {
    return false;
  }
  settings.guidance_on_lesson_day = Flag(fields(), kOnLessonDay);
  settings.guidance_form = form;
  settings.guidance_needs_salary_hours = Flag(fields(), kNeedsSalaryHours);
  settings.no_guidance_on_free_day = Flag(fields(), kNoneOnFreeDay);
  settings.categories(kGuidanceCategory).base_weight =
      static_cast<uint8_t>(std::min(fields().Number(kBaseWeight), kLargestBaseWeight));
  return true;
}

TSosOptionForm::TSosOptionForm(AppContext& app)
    : PayOptionDialog(
          app, kFormName, kCaption, "sosyal_kulup_ayarlari.html",
          {400, 240, 120,
           FieldSet({CheckField("2 biçimde ver", "RadioGroup1_0"),
                     CheckField("1 + 1 biçiminde ver", "RadioGroup1_1"),
                     DayField("1. Gün", "ComboBox1"), DayField("2. Gün (1 + 1)", "ComboBox2"),
                     CheckField("Boş güne Sosyal Kulüp Verme", "CheckBox1")}),
           1}) {
  const PaySettings& settings = app.data.pay_settings;
  FieldSet& fields = mutable_fields();
  SetRadio(fields, kTwoTogether, kOnePlusOne, settings.club_form == 1 ? kOnePlusOne : kTwoTogether);
  fields.SetText(kDay1, DayText(settings.club_day1));
  fields.SetText(kDay2, DayText(settings.club_day2));
  fields.SetChecked(kNoneOnFreeDay, settings.no_club_on_free_day != 0);
}

void TSosOptionForm::FieldChanged(int field) {
  // kTwoTogether and kOnePlusOne are 0 and 1; the day fields and the check box come after them and
  // are not part of the radio pair.
  if (field <= kOnePlusOne) SetRadio(mutable_fields(), kTwoTogether, kOnePlusOne, field);
}

bool TSosOptionForm::Apply() {
  PaySettings& settings = app_.data.pay_settings;
  const int form = RadioIndex(fields(), kTwoTogether, kOnePlusOne);
  // As in the guidance dialog, the days are checked first, so on refusal club_form and the
  // free-day option also stay unchanged.
  if (!TakeDays(app_, fields(), kDay1, form == 1, settings.club_day1, settings.club_day2)) {
    return false;
  }
  settings.club_form = form;
  settings.no_club_on_free_day = Flag(fields(), kNoneOnFreeDay);
  return true;
}

}  // namespace orvanta
