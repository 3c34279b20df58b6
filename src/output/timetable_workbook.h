#pragma once

// The timetables of the open program set as one workbook: three list sheets (every teacher,
// class or room on one sheet, days across or down) and three sheets of hand programs (one block
// per teacher, class or room, a page break after each). The six sheets always exist, in this
// order; only the chosen ones are filled.

#include <functional>
#include <string>

#include "data/school_data.h"
#include "duty/day_calendar.h"
#include "output/workbook.h"

namespace orvanta::output {

inline constexpr const char* kTimetableSheetNames[6] = {
    "Öğretmenlerin Çarşaf Programı", "Sınıfların Çarşaf Programı", "Dersliklerin Çarşaf Programı",
    "Öğretmenlerin El Programı",     "Sınıfların El Programı",     "Dersliklerin El Programı",
};

struct TimetableExportChoice {
  bool lists = false;     // "Çarşaf Listeler"
  bool teachers = false;  // "Öğretmen Programları"
  bool classes = false;   // "Sınıf Programları"
  bool rooms = false;     // "Derslik Programları"
  // The teacher and class list sheets with the days down (entities across, in blocks); the room
  // list sheet always has the days across.
  bool days_down = false;
  int row_height = 25;        // "Satır Yüksekliği": hour rows of days-down class sheets, points
  int per_block = 10;         // "Sınıf Sayısı": entities per days-down block
  int font_size = 8;          // "Font Büyüklüğü": days-down cells, points
  int column_width = 6;       // "Sütun Genişliği": days-down entity columns, characters
  std::string document_date;  // "Belge Tarihi", written as today's date by the screen
  std::string document_number;  // "Sayı"
};

// Called after each teacher, class or room written; keeps a screen live.
using ExportStep = std::function<void()>;

// The number of steps a full export takes: (teachers + classes + rooms) x 2, the starting value
// of the screen's countdown.
int TimetableExportSteps(const SchoolData& data);

// Builds the workbook from data as it is now. today gives the titles' date, the school year of
// the teachers' letters and the duty calendar. Non-positive numeric settings are taken as their
// defaults. Throws nothing but std::bad_alloc: a sheet that cannot be filled (a fault of ours)
// ends the filling, and what was filled is kept; fill_error then says what happened.
struct TimetableWorkbook {
  Workbook workbook;
  std::string fill_error;
};
TimetableWorkbook BuildTimetableWorkbook(const SchoolData& data,
                                         const TimetableExportChoice& choice,
                                         const CalendarDate& today, const ExportStep& step = {});

// "DD.MM.YYYY", the short date of the titles and the document date.
std::string ShortDateText(const CalendarDate& date);

}  // namespace orvanta::output
