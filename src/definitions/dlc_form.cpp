/*
 * Implements the daily lesson counts screen and the days-and-hours dialog. TDLCForm keeps its own
 * 2*kDays digit fields, separate from the list screen's fields. ShowClass copies the selected
 * class's LC1 and LC2 into them and sets filled_, and each DayFieldChange writes every field back
 * through StoreFields. StoreFields does nothing until ShowClass has run once. FormClose stores the
 * fields, normalises every class with NormaliseDayWindows and recounts before the base close.
 * TDLCEditForm edits the option record's day names, short names and hour texts and writes the
 * option record in Apply.
 */
#include "definitions/dlc_form.h"

#include <algorithm>

#include "data/program_set_io.h"
#include "data/record_defaults.h"
#include "data/recount.h"

namespace orvanta {

namespace {

// This is the upper bound for both ends of a day window in NormaliseDayWindows.
constexpr int kMaxHour = 18;
// The fields take three digits; a typed value beyond a byte is kept at the byte's limit rather
// than wrapping around, and the closing normalisation brings it to 18.
constexpr int kMaxStored = 255;

FieldSet DayFields() {
  std::vector<FieldDescription> descriptions;
  // Day d gets Edit(2d-1) and Edit(2d), for example Edit5 and Edit6 for day 3, at field indexes 4
  // and 5.
  for (int d = 1; d <= kDays; ++d) {
    const std::string n = std::to_string(2 * d - 1);
    const std::string m = std::to_string(2 * d);
    descriptions.push_back({"İlk Saat", "Edit" + n, FieldKind::kDigits, 3, false, false, 40});
    descriptions.push_back({"Son Saat", "Edit" + m, FieldKind::kDigits, 3, false, false, 40});
  }
  return FieldSet(std::move(descriptions));
}

}  // namespace

void NormaliseDayWindows(ClssType& clss) {
  for (int d = 1; d <= kDays; ++d) {
    // A zero at either end clears both: 3 and 0 become 0 and 0. The remaining days are clamped and
    // then ordered: first 20 and last 5 become 18 and 5, then 18 and 18.
    if (clss.LC1(d) == 0 || clss.LC2(d) == 0) {
      clss.LC1(d) = 0;
      clss.LC2(d) = 0;
      continue;
    }
    if (clss.LC1(d) > kMaxHour) clss.LC1(d) = kMaxHour;
    if (clss.LC2(d) > kMaxHour) clss.LC2(d) = kMaxHour;
    if (clss.LC2(d) < clss.LC1(d)) clss.LC2(d) = clss.LC1(d);
  }
}

TDLCForm::TDLCForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "gunluk_ders_sayilari.html",
                 {520, 440, {{"No", 34}, {"Sınıfın Adı", 130}}, "", FieldSet()}),
      day_fields_(DayFields()) {
  commands_ = {
      {"Saatler", "DelBtn", CommandKey::kNone, CommandPlace::kButtons, {},
       [this] { DelBtnClick2(); }},
      HelpCommand(),
      CloseCommand(),
      {"Önceki Sınıftan Kopyala", "CopyPrevious", CommandKey::kF5, CommandPlace::kPopupMenu, {},
       [this] { CopyPreviousClass(); }},
  };
}

void TDLCForm::FormActivate() {
  ListScreen::FormActivate();
  ShowClass();
}

void TDLCForm::FillView(std::vector<int>& view) const {
  for (const ClssType& clss : app_.data.classes) view.push_back(clss.No);
}

std::string TDLCForm::CellText(int no, int /*column*/) const {
  const ClssType* clss = app_.data.classes.Find(no);
  return clss == nullptr ? std::string() : clss->Clss.Text();
}

void TDLCForm::SelectRow(int row) {
  ListScreen::SelectRow(row);
  ShowClass();
}

std::string TDLCForm::DayName(int day) const { return app_.data.option.day_names(day).Text(); }

bool TDLCForm::DayVisible(int day) const { return day <= app_.data.option.days_in_use; }

void TDLCForm::ShowClass() {
  const ClssType* clss = app_.data.classes.Find(SelectedNo());
  if (clss == nullptr) return;
  for (int d = 1; d <= kDays; ++d) {
    day_fields_.SetText(2 * (d - 1), std::to_string(clss->LC1(d)));
    day_fields_.SetText(2 * (d - 1) + 1, std::to_string(clss->LC2(d)));
  }
  // filled_ keeps StoreFields from writing the empty initial fields into a class before any class
  // has been shown.
  filled_ = true;
}

void TDLCForm::DayFieldChange(int field, std::string_view typed) {
  // Indexes outside the day fields are ignored.
  if (field < 0 || field >= kDayFieldCount) return;
  day_fields_.SetText(field, typed);
  // All fields are stored, not only the edited one, so the class always matches what the screen
  // shows.
  StoreFields();
}

void TDLCForm::StoreFields() {
  ClssType* clss = app_.data.classes.Find(SelectedNo());
  if (!filled_ || clss == nullptr) return;
  for (int d = 1; d <= kDays; ++d) {
    // Each value is clamped to 255 before the narrowing cast, so a typed 300 is stored as 255 and
    // not as 44.
    clss->LC1(d) = static_cast<uint8_t>(std::min(day_fields_.Number(2 * (d - 1)), kMaxStored));
    clss->LC2(d) = static_cast<uint8_t>(std::min(day_fields_.Number(2 * (d - 1) + 1), kMaxStored));
  }
}

void TDLCForm::CopyPreviousClass() {
  LogClick("F5", "ClssGrid");
  // Rows are 1-based and the view is 0-based, so row r's predecessor is view()[r - 2]: row 3 takes
  // the class at index 1. The first row has no previous class.
  if (selected_row() <= 1) return;
  const ClssType* previous = app_.data.classes.Find(view()[selected_row() - 2]);
  ClssType* clss = app_.data.classes.Find(SelectedNo());
  if (previous == nullptr || clss == nullptr) return;
  // Both day arrays are copied whole into the class, and ShowClass then refreshes the fields from
  // it.
  clss->LC1 = previous->LC1;
  clss->LC2 = previous->LC2;
  ShowClass();
}

void TDLCForm::DelBtnClick2() {
  LogClick("Saatler", "DelBtn");
  TDLCEditForm dialog(app_);
  // The dialog's result is not used; its Apply writes the option record itself.
  app_.ui.ShowEditDialog(dialog);
}

void TDLCForm::Label8DblClick() {
  LogClick("SINIFLAR", "Label8");
  if (!app_.ui.Confirm(kResetOptionsQuestion)) return;
  FillDefaults(app_.data.option);
  WriteOptionRecord(app_.data);
}

void TDLCForm::FormClose() {
  // The fields are stored first so the last edit reaches the class before normalisation and the
  // recount.
  StoreFields();
  for (ClssType& clss : app_.data.classes) NormaliseDayWindows(clss);
  RecountAll(app_.data);
  ListScreen::FormClose();
}

TDLCEditForm::TDLCEditForm(AppContext& app)
    : EditDialog(app, kFormName, kCaption, "gunluk_ders_sayilari.html",
                 {560, 560, 0, FieldSet(), 2}) {
  std::vector<FieldDescription> descriptions;
  for (int d = 1; d <= kDays; ++d) {
    // Day d's name is field 2(d-1) (Edit d), and its short name is field 2(d-1)+1 (Edit 7+d).
    descriptions.push_back({std::to_string(d) + ". Gün", "Edit" + std::to_string(d), FieldKind::kText,
                     12, false, false, 130});
    descriptions.push_back({"Kısa Adı", "Edit" + std::to_string(7 + d), FieldKind::kText, 2, false,
                     false, 40});
  }
  for (int h = 1; h <= kHours; ++h) {
    descriptions.push_back({std::to_string(h) + ".", "Edit" + std::to_string(14 + h), FieldKind::kText,
                     5, false, false, 60});
  }
  FieldSet& fields = mutable_fields();
  fields = FieldSet(std::move(descriptions));
  const OptionType& option = app.data.option;
  for (int d = 1; d <= kDays; ++d) {
    fields.SetText(2 * (d - 1), option.day_names(d).Text());
    fields.SetText(2 * (d - 1) + 1, option.short_day_names(d).Text());
  }
  for (int h = 1; h <= kHours; ++h) {
    // Hour h follows all day fields at index 2*kDays+h-1: with the 14 day fields, hour 1 is field
    // 14.
    fields.SetText(2 * kDays + h - 1, option.hour_start_texts(h).Text());
  }
}

bool TDLCEditForm::Apply() {
  OptionType& option = app_.data.option;
  for (int d = 1; d <= kDays; ++d) {
    option.day_names(d).SetText(fields().Text(2 * (d - 1)));
    option.short_day_names(d).SetText(fields().Text(2 * (d - 1) + 1));
  }
  for (int h = 1; h <= kHours; ++h) {
    option.hour_start_texts(h).SetText(fields().Text(2 * kDays + h - 1));
  }
  // The option record is written immediately and Apply always accepts.
  WriteOptionRecord(app_.data);
  return true;
}

}  // namespace orvanta
