/*
 * Runs the duty print screen over a DayCalendar built from today. px1_, the day index of the shown
 * week's Monday, is the only week state: ShowWeekOf keeps it so that px1_ + 6 stays inside the
 * calendar, and the date texts and the export read it. The dialogs come in as callbacks.
 * PrintBtnClick counts counter_ down from kSteps once per step of BuildDutyWorkbook, then hands
 * the workbook and any fill error to SaveAndReport.
 */
#include "output/duty_prn_form.h"

#include <algorithm>

#include "duty/duty_assignments.h"
#include "duty/option_dates.h"
#include "output/duty_sheets.h"
#include "output/timetable_workbook.h"

namespace orvanta {

namespace {

bool InCalendar(int day) { return day >= 1 && day <= kCalendarDays; }

}  // namespace

TDutyPrnForm::TDutyPrnForm(AppContext& app, int monday, output::XlsConverter& converter)
    : ModalScreen(app, kFormName, kCaption),
      converter_(converter),
      calendar_(Today(app.clock)) {
  ShowWeekOf(monday);
}

// Always a whole Monday-to-Sunday week inside the calendar.
void TDutyPrnForm::ShowWeekOf(int day) {
  // The inner clamp gives MondayOf a day inside the calendar, and the outer clamp caps the Monday
  // at kCalendarDays - 6, so px1_ + 6 is still a calendar day.
  px1_ = std::clamp(MondayOf(calendar_, std::clamp(day, 1, kCalendarDays)), 1, kCalendarDays - 6);
}

std::string TDutyPrnForm::first_date_text() const {
  return output::ShortDateText(calendar_.DateOf(px1_));
}

std::string TDutyPrnForm::last_date_text() const {
  return output::ShortDateText(calendar_.DateOf(px1_ + 6));
}

void TDutyPrnForm::SpeedButton1Click(const output::DateChoice& choose) {
  LogClick("Tarih", "SpeedButton1");
  // A missing callback, or a cancelled choice, leaves the week unchanged.
  const std::optional<CalendarDate> chosen =
      choose ? choose(calendar_.DateOf(px1_)) : std::nullopt;
  if (!chosen) return;
  const int day = calendar_.IndexOf(*chosen);
  if (!InCalendar(day)) {
    app_.ui.ShowMessage(kDutyWeekMessage);
    return;
  }
  ShowWeekOf(day);
}

void TDutyPrnForm::PrintBtnClick(const output::SaveDialog& save_dialog,
                                 const output::ProgressShown& progress) {
  LogClick("Excel'e Aktar", "PrintBtn");
  const std::optional<std::filesystem::path> file = save_dialog ? save_dialog() : std::nullopt;
  if (!file) return;
  // The countdown starts at kSteps and is shown before building begins.
  counter_ = kSteps;
  if (progress) progress(counter_);
  const output::DutyWorkbook built =
      output::BuildDutyWorkbook(app_.data, calendar_, px1_, [this, &progress] {
        // The max keeps the countdown at 0 if more steps come than kSteps.
        counter_ = std::max(0, counter_ - 1);
        if (progress) progress(counter_);
      });
  output::SaveAndReport(app_, kFormName, built.workbook, built.fill_error, *file, converter_);
}

void TDutyPrnForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kCancel);
}

int RosterWeekMonday(const SchoolData& data, const Clock& clock) {
  const DayCalendar calendar(Today(clock));
  const int stored = calendar.IndexOf(DateOfOptionDate(data.option.number1));
  // A number1 of 0 or less, or a stored date outside today's calendar, falls back to today's week.
  if (data.option.number1 > 0 && InCalendar(stored)) return MondayOf(calendar, stored);
  return MondayOf(calendar, calendar.IndexOf(Today(clock)));
}

}  // namespace orvanta
