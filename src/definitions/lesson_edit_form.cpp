/*
 * Edits one lesson on copy_, a copy taken at opening, while original_ stays as it was for
 * comparison. LessonHoursGrid draws and toggles copy_.Pb through a reference, so grid changes
 * reach the stored lesson only when Apply writes copy_ back. Apply moves the fields into copy_ and
 * runs the name test against the whole list. It then replaces the stored record and passes weekly
 * hours, form and divisibility on to the class lessons only where they differ from original_.
 */
#include "definitions/lesson_edit_form.h"

#include <algorithm>

#include "data/list_operations.h"
#include "definitions/lesson_form.h"
#include "definitions/lesson_propagation.h"
#include "definitions/settlement_form.h"

namespace orvanta {

namespace {

constexpr screens::GridColor kWhite = screens::GridColor::Rgb(255, 255, 255);
constexpr screens::GridColor kRed = screens::GridColor::Rgb(255, 0, 0);

// The add screen takes 8 characters of short name; a longer one stored before is kept whole.
int ShortNameCapacity(const LessonType& lesson) {
  // Worked example: a stored short name of 10 gives a capacity of 10, and one of 5 gives 8.
  return std::max(8, static_cast<int>(lesson.SLesson.Size()));
}

DialogLayout LessonEditLayout(const LessonType& lesson) {
  // Edit7 ("ve") gets its text from FieldChanged: it is always Edit6 plus one.
  return {640, 480, 300,
          FieldSet({{"Dersin Adı", "Edit1", FieldKind::kName, 30, true, false, 230},
                    {"Kısa Adı", "Edit2", FieldKind::kName, ShortNameCapacity(lesson), true,
                     false, 100},
                    {"Haftalık Ders Saati", "Edit3", FieldKind::kDigits, 2, true, false, 40},
                    {"Yerleşme Biçimi", "Edit4", FieldKind::kSettlementForm, 30, true, false,
                     100},
                    {"Grubu", "Edit5", FieldKind::kName, 20, false, false, 160},
                    {"Bu dersin bölünmesine izin ver", "CheckBox1", FieldKind::kCheck},
                    {"Bu dersi ? nci saatlerde bölünecek şekilde verme", "Edit6",
                     FieldKind::kDigits, 2, false, false, 40},
                    {"ve", "Edit7", FieldKind::kDigits, 2, false, true, 40}})};
}

}  // namespace

void LessonHoursGrid::FillCell(int row, int column, screens::GridCell& cell) const {
  // Row 0 is the header of hour numbers 1..kHours, centred, and its column 0 corner stays empty.
  // In the later rows, column 0 holds that row's short day name.
  if (row == 0) {
    if (column > 0) cell.lines.push_back(std::to_string(column));
    cell.align = screens::GridAlign::kCenter;
    return;
  }
  if (column == 0) {
    cell.lines.push_back(short_day_names_(row).Text());
    return;
  }
  // A true Pb cell is white (the lesson may be placed there) and a false one is red.
  cell.background = pb_(row, column) ? kWhite : kRed;
}

void LessonHoursGrid::SelectCell(screens::GridPos pos) {
  // Clicks on the header row or the day column leave the focus where it was, so the focus stays on
  // an hour cell.
  if (pos.row < 1 || pos.column < 1) return;
  focus_ = pos;
  NotifyChanged();
}

bool LessonHoursGrid::KeyPressed(const screens::GridKeyEvent& key) {
  if (key.key == screens::GridKey::kF8) {
    ToggleFocusCell();
    return true;
  }
  if (key.key == screens::GridKey::kF9) {
    ToggleAll();
    return true;
  }
  return false;
}

void LessonHoursGrid::DoubleClicked(screens::GridPos pos) {
  if (pos.row < 1 || pos.column < 1) return;
  focus_ = pos;
  ToggleFocusCell();
}

void LessonHoursGrid::ToggleFocusCell() {
  if (!focus_.IsValid() || focus_.row < 1 || focus_.column < 1) return;
  pb_(focus_.row, focus_.column) = !pb_(focus_.row, focus_.column);
  NotifyChanged();
}

void LessonHoursGrid::ToggleAll() {
  // Every cell of Pb is inverted, so a mixed week stays mixed with its colours swapped rather than
  // being set all one way.
  for (Boolean& cell : pb_.items) cell = !cell;
  NotifyChanged();
}

// Members are built in declaration order: original_, then copy_, then hours_grid_. That order lets
// copy_ be made from original_ and lets the grid bind to the already built copy_.Pb. Reordering
// these members in the header would break this.
TLessonEditForm::TLessonEditForm(AppContext& app, int lesson_no)
    : EditDialog(app, kFormName, kCaption, "ders_duzelt.html",
                 LessonEditLayout(*app.data.lessons.Find(lesson_no))),
      lesson_no_(lesson_no),
      original_(*app.data.lessons.Find(lesson_no)),
      copy_(original_),
      hours_grid_(copy_.Pb, app.data.option.short_day_names) {
  FieldSet& fields = mutable_fields();
  fields.SetText(Edit1, original_.Lesson.Text());
  fields.SetText(Edit2, original_.SLesson.Text());
  fields.SetText(Edit3, std::to_string(original_.Wl));
  fields.SetText(Edit4, SettlementFormText(original_.Lf));
  fields.SetText(Edit5, original_.Gr.Text());
  fields.SetChecked(CheckBox1, original_.Dv);
  // A split hour of 0 means none and leaves Edit6 blank rather than showing 0.
  if (original_.Nl != 0) fields.SetText(Edit6, std::to_string(original_.Nl));
  // Called once by hand so Edit7 is filled at opening. For example, Nl 3 gives Edit6 "3" and Edit7
  // "4".
  FieldChanged(Edit6);
}

void TLessonEditForm::FieldChanged(int field) {
  if (field != Edit6) return;
  FieldSet& fields = mutable_fields();
  // Worked example: Edit6 "5" gives Edit7 "6", and an empty Edit6 empties Edit7.
  fields.SetText(Edit7,
                 fields.Text(Edit6).empty() ? std::string() : std::to_string(fields.Number(Edit6) + 1));
}

bool TLessonEditForm::OkBtnEnabled() const {
  // The form is parsed against the weekly hours as typed, so changing either field can enable or
  // disable "Tamam".
  return fields().RequiredFilled() &&
         ParseSettlementForm(fields().Text(Edit4), fields().Number(Edit3)).has_value();
}

bool TLessonEditForm::Apply() {
  const FieldSet& f = fields();
  copy_.Lesson.SetText(f.Text(Edit1));
  copy_.SLesson.SetText(f.Text(Edit2));
  copy_.Wl = f.Number(Edit3);
  // This is the same parse that OkBtnEnabled requires to succeed.
  copy_.Lf = *ParseSettlementForm(f.Text(Edit4), copy_.Wl);
  copy_.Gr.SetText(f.Text(Edit5));
  copy_.Dv = f.Checked(CheckBox1);
  copy_.Nl = f.Number(Edit6);
  // The name test runs on copy_ before any stored record is touched. On a clash the message shows
  // and nothing is written.
  if (!IsUnique(app_.data.lessons, copy_)) {
    app_.ui.ShowMessage(kDuplicateLessonMessage);
    return false;
  }
  LessonType* lesson = app_.data.lessons.Find(lesson_no_);
  if (lesson == nullptr) return false;
  *lesson = copy_;
  // The form is compared element by element over Lf.items.
  const bool form_changed = !std::equal(std::begin(original_.Lf.items),
                                        std::end(original_.Lf.items), std::begin(copy_.Lf.items));
  // PropagateToClassLessons copies Dv as well. So when hours or form changed, the divisibility
  // pass below only repeats it; when only Dv changed, that pass is the one that reaches the class
  // lessons.
  if (copy_.Wl != original_.Wl || form_changed) PropagateToClassLessons(app_.data, lesson_no_);
  // Both sides are compared as bool, so two different true values of Dv count as unchanged.
  if (static_cast<bool>(copy_.Dv) != static_cast<bool>(original_.Dv)) {
    PropagateDivisibility(app_.data, lesson_no_);
  }
  return true;
}

}  // namespace orvanta
