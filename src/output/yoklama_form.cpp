/*
 * The attendance sheet screen keeps the date as text and derives the weekday and its name from it.
 * Picking a date goes through a caller-supplied calendar callback. Exporting checks the date, asks
 * for a file, counts classes down through the progress callback while BuildAttendanceWorkbook
 * fills the forms, and hands the result to SaveAndReport with the screen's converter.
 */
#include "output/yoklama_form.h"

#include <algorithm>

#include "duty/duty_assignments.h"
#include "output/attendance_sheet.h"
#include "output/timetable_workbook.h"

namespace orvanta {

TYoklamaForm::TYoklamaForm(AppContext& app, output::XlsConverter& converter)
    : ModalScreen(app, kFormName, kCaption),
      converter_(converter),
      date_text_(output::ShortDateText(Today(app.clock))),
      hours_(output::AttendanceHours(app.data)) {}

int TYoklamaForm::weekday() const {
  CalendarDate date;
  // A text that does not parse gives 0, and weekday_name then gives an empty string.
  return ParseDateText(date_text_, date) ? Weekday(date) : 0;
}

std::string TYoklamaForm::weekday_name() const {
  const int day = weekday();
  return day > 0 ? app_.data.option.day_names(day).Text() : std::string();
}

void TYoklamaForm::SpeedButton1Click(const output::DateChoice& choose) {
  LogClick("Tarih", "SpeedButton1");
  CalendarDate shown;
  if (!ParseDateText(date_text_, shown)) shown = Today(app_.clock);
  // With no callback, or when the choice is cancelled, the date text is left unchanged.
  const std::optional<CalendarDate> chosen = choose ? choose(shown) : std::nullopt;
  if (chosen) date_text_ = output::ShortDateText(*chosen);
}

void TYoklamaForm::PrintBtnClick(const output::SaveDialog& save_dialog,
                                 const output::ProgressShown& progress) {
  LogClick("Excel'e Aktar", "PrintBtn");
  CalendarDate date;
  if (!ParseDateText(date_text_, date)) {
    app_.ui.ShowMessage(kDateTextMessage);
    return;
  }
  const std::optional<std::filesystem::path> file = save_dialog ? save_dialog() : std::nullopt;
  if (!file) return;
  // The countdown starts at the number of classes.
  counter_ = app_.data.classes.Count();
  if (progress) progress(counter_);
  const output::AttendanceWorkbook built =
      output::BuildAttendanceWorkbook(app_.data, date, double_print_, [this, &progress] {
        // The callback decrements once per call, clamped at 0, so extra calls never show a
        // negative count.
        counter_ = std::max(0, counter_ - 1);
        if (progress) progress(counter_);
      });
  // The fill error goes along so that SaveAndReport can report it together with the save result.
  output::SaveAndReport(app_, kFormName, built.workbook, built.fill_error, *file, converter_);
}

void TYoklamaForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
