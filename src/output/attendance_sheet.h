#pragma once

// The daily attendance forms of every class for one date: a worksheet "YOKLAMA FİŞİ" in
// landscape with one 32-row block per class (or per two classes side by side), a page break
// between blocks. A form lists the class's lessons of the date's weekday in hour order with rows
// for the numbers of absent students under each lesson, the teachers' short names for their
// signatures, and signature lines for the class teacher and the class representative.

#include <functional>
#include <string>

#include "data/school_data.h"
#include "duty/day_calendar.h"
#include "output/workbook.h"

namespace orvanta::output {

inline constexpr const char* kAttendanceSheetName = "YOKLAMA FİŞİ";
inline constexpr int kAttendanceBlockRows = 32;

// The largest number of lesson hours any class has on any day (LC2 - LC1 + 1 over the days a
// class has lessons); 0 when no class has any.
int AttendanceHours(const SchoolData& data);

// The lesson-hour columns of every form: AttendanceHours, but at least 4 so that the class and
// the date fit on the form's second row.
int AttendanceFormHours(const SchoolData& data);

// Called after each class's form; keeps a screen live.
using AttendanceStep = std::function<void()>;

struct AttendanceWorkbook {
  Workbook workbook;
  std::string fill_error;  // empty when every form was written
};

// Forms for every class in list order for the weekday of date, dated date_text. side_by_side is
// "Çift Yazdır": two classes share a block, the second beside the first. Throws nothing but
// std::bad_alloc; a form that cannot be written ends the filling, and fill_error says why.
AttendanceWorkbook BuildAttendanceWorkbook(const SchoolData& data, const CalendarDate& date,
                                           bool side_by_side, const AttendanceStep& step = {});

}  // namespace orvanta::output
