/*
 * Drives the timetable export screen: six edit texts and four check boxes are held in arrays
 * indexed by the Field and Part enum values, next to the days-direction radio. The constructor
 * loads the texts from the option record, and SetText writes the four layout settings straight
 * back into it. PrintBtnClick writes the option record, asks for the target file and stamps
 * today's date. Export then builds the workbook from Choice while a step callback counts the
 * countdown down, and saves and reports the result.
 */
#include "output/timetable_export_form.h"

#include <algorithm>
#include <charconv>

#include "data/program_set_io.h"
#include "data/write_guard.h"
#include "output/export_settings.h"
#include "output/workbook_file.h"

namespace orvanta {

namespace {

// Strips spaces and tabs at both ends and returns empty for an all-blank text; " 12\t" gives first
// 1 and last 2, so substr(1, 2) is "12".
std::string TrimmedSetting(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> SettingNumber(const std::string& text) {
  const std::string trimmed = TrimmedSetting(text);
  // A blank field counts as 0 rather than as invalid.
  if (trimmed.empty()) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // A trailing character such as "12a", or a value out of int range, rejects the whole text, so
  // nothing is stored for it.
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

// Relies on the Field enumerators numbering 0 to 5 in declaration order, matching texts_[6].
size_t FieldIndex(TProgExcForm::Field field) { return static_cast<size_t>(field); }

// Any field outside the three named cases falls to kColumnWidth, including the two document
// fields, so callers pass only layout fields.
output::ExportSetting ExportSettingOf(TProgExcForm::Field field) {
  switch (field) {
    case TProgExcForm::Field::kRowHeight:
      return output::ExportSetting::kRowHeight;
    case TProgExcForm::Field::kPerBlock:
      return output::ExportSetting::kPerBlock;
    case TProgExcForm::Field::kFontSize:
      return output::ExportSetting::kFontSize;
    default:
      return output::ExportSetting::kColumnWidth;
  }
}

// The four layout fields the constructor loads from the option record.
constexpr TProgExcForm::Field kSettingFields[] = {
    TProgExcForm::Field::kRowHeight, TProgExcForm::Field::kPerBlock, TProgExcForm::Field::kFontSize,
    TProgExcForm::Field::kColumnWidth};

// Every field except the document date and number counts as a layout setting.
bool IsSettingField(TProgExcForm::Field field) {
  return field != TProgExcForm::Field::kDocumentDate &&
         field != TProgExcForm::Field::kDocumentNumber;
}

}  // namespace

TProgExcForm::TProgExcForm(AppContext& app, int print_dialog_direction,
                           output::XlsConverter& converter)
    : ModalScreen(app, kFormName, kCaption), converter_(converter) {
  OptionType& option = app_.data.option;
  // Runs before the reads below, so they see any defaults it fills in.
  output::EnsureExportSettings(option);
  for (Field field : kSettingFields) {
    texts_[FieldIndex(field)] =
        std::to_string(output::ExportSettingValue(option, ExportSettingOf(field)));
  }
  texts_[FieldIndex(Field::kDocumentDate)] = option.document_date.Text();
  texts_[FieldIndex(Field::kDocumentNumber)] = option.document_number.Text();
  // The print dialog's "Günler Dikey" has the days down the page, as "Günler Düşey" here.
  days_radio_ = print_dialog_direction == 0 ? kDaysDown : kDaysAcross;
}

const std::string& TProgExcForm::text(Field field) const { return texts_[FieldIndex(field)]; }

// The text is kept as typed even when StoreSetting rejects it, so text() can then differ from the
// value in the option record.
void TProgExcForm::SetText(Field field, std::string text) {
  texts_[FieldIndex(field)] = std::move(text);
  if (IsSettingField(field)) StoreSetting(field);
}

void TProgExcForm::StoreSetting(Field field) {
  // Only a parsed number overwrites the slot; nullopt leaves the previous value in place.
  if (const std::optional<int> value = SettingNumber(texts_[FieldIndex(field)])) {
    output::ExportSettingSlot(app_.data.option, ExportSettingOf(field)) = *value;
  }
}

bool TProgExcForm::checked(Part part) const { return parts_[static_cast<size_t>(part)]; }

void TProgExcForm::SetChecked(Part part, bool checked) {
  parts_[static_cast<size_t>(part)] = checked;
}

// The document texts come from the edit fields; WithStoredSettings takes the layout values from
// the option record, so an unparsed text contributes its last stored number.
output::TimetableExportChoice TProgExcForm::Choice() const {
  output::TimetableExportChoice choice;
  choice.lists = checked(Part::kLists);
  choice.teachers = checked(Part::kTeachers);
  choice.classes = checked(Part::kClasses);
  choice.rooms = checked(Part::kRooms);
  choice.days_down = days_radio_ == kDaysDown;
  choice.document_date = text(Field::kDocumentDate);
  choice.document_number = text(Field::kDocumentNumber);
  return output::WithStoredSettings(choice, app_.data.option);
}

void TProgExcForm::PrintBtnClick(const SaveDialog& save_dialog, const ProgressShown& progress) {
  LogClick("Excel'e Aktar", "PrintBtn");
  // The record is written before the dialog opens, so the settings persist even if the user then
  // cancels. Only WriteRefusedError is caught; any other exception leaves the click before the
  // dialog.
  try {
    WriteOptionRecord(app_.data);
  } catch (const WriteRefusedError&) {
    // A read-only data root keeps its settings unsaved; the export writes no record file.
  }
  // An empty save_dialog callback acts like a cancel.
  const std::optional<std::filesystem::path> file = save_dialog ? save_dialog() : std::nullopt;
  if (!file) return;
  // The countdown starts at the number of steps the build will report and is shown once before
  // building begins.
  counter_ = output::TimetableExportSteps(app_.data);
  // Replaces the typed document date with today's short date before Choice reads it, so the
  // workbook carries the export day.
  texts_[FieldIndex(Field::kDocumentDate)] = output::ShortDateText(Today(app_.clock));
  if (progress) progress(counter_);
  Export(*file, progress);
}

void TProgExcForm::Export(const std::filesystem::path& file, const ProgressShown& progress) {
  const output::TimetableWorkbook built = output::BuildTimetableWorkbook(
      app_.data, Choice(), Today(app_.clock), [this, &progress] {
        // Clamped at 0, so step calls beyond the estimated count never show a negative countdown.
        counter_ = std::max(0, counter_ - 1);
        if (progress) progress(counter_);
      });
  // The busy indicator covers the save only; the build runs before it is set.
  app_.ui.SetBusy(true);
  try {
    output::SaveWorkbook(built.workbook, file, converter_);
  } catch (const output::WorkbookError& error) {
    app_.ui.SetBusy(false);
    app_.log.Write(kFormName, "PrintBtnClick", error.what());
    app_.ui.ShowMessage(error.what());
    return;
  }
  app_.ui.SetBusy(false);
  // A fill error means the build stopped part way; it is reported only once the partly filled
  // workbook was saved.
  if (!built.fill_error.empty()) {
    app_.log.Write(kFormName, "PrintBtnClick", built.fill_error);
    app_.ui.ShowMessage(kExportFillFailedMessage + built.fill_error);
    return;
  }
  app_.log.Write(kFormName, "PrintBtnClick", "Aktarıldı: " + PathText(file));
  app_.ui.ShowMessage(kExportDoneMessage);
}

// Closes with kCancel whether or not an export ran.
void TProgExcForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
