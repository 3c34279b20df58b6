#pragma once

// The duty print screen "NÖBET ÇİZELGESİ": the week's first and last date, a calendar button
// that picks another week, and "Excel'e Aktar", which asks for the file and writes the week's
// duties on the sheets "SABAH" and "ÖĞLE" while a countdown of the days runs. Opened from the
// duty roster on the week it shows.

#include <string>

#include "app/modal_screen.h"
#include "duty/day_calendar.h"
#include "output/sheet_export.h"

namespace orvanta {

inline constexpr const char* kDutyWeekMessage =
    "Bu tarih bu öğretim yılının nöbet takviminde değil. Takvim, 1 Ağustos'u içeren haftanın "
    "pazartesi gününden başlar ve 420 gün sürer.";

class TDutyPrnForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TDutyPrnForm";
  static constexpr const char* kCaption = "NÖBET ÇİZELGESİ";
  static constexpr int kSteps = 7;  // one per day of the week

  // monday is the day index of the week's Monday in today's calendar; a day outside the calendar
  // shows the calendar's last whole week or its first. converter must outlive the screen.
  TDutyPrnForm(AppContext& app, int monday,
               output::XlsConverter& converter = output::SystemXlsConverter());

  // Edit1 and Edit2: the week's Monday and Sunday as "DD.MM.YYYY".
  std::string first_date_text() const;
  std::string last_date_text() const;
  int monday() const { return px1_; }  // PX1; PX2 is monday() + 6
  // StaticText, the countdown of days still to write.
  int counter() const { return counter_; }

  // The calendar button: the week of the date chosen becomes the week exported; a date outside
  // the calendar is refused with kDutyWeekMessage.
  void SpeedButton1Click(const output::DateChoice& choose);
  // "Excel'e Aktar": asks for the file (cancel ends), writes the week and saves it under the
  // chosen name.
  void PrintBtnClick(const output::SaveDialog& save_dialog,
                     const output::ProgressShown& progress = {});
  // "Kapat".
  void CloseBtnClick();

 private:
  void ShowWeekOf(int day);

  output::XlsConverter& converter_;
  DayCalendar calendar_;
  int px1_ = 1;
  int counter_ = 0;
};

// The Monday of the week the duty roster shows, kept in the option record; the week of today
// when the record holds no date of today's calendar.
int RosterWeekMonday(const SchoolData& data, const Clock& clock);

}  // namespace orvanta
