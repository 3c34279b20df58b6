#pragma once

// The duty roster of one week as a workbook: sheet "SABAH" for the morning shift and "ÖĞLE" for
// the afternoon shift. A sheet that has duties that week gets the header "NÖBET ÇİZELGESİ" and
// then, per day with duties in its shift, a block of one row per teacher on duty (teacher list
// order) with the day's name merged down the block. A shift without duties leaves its sheet
// empty.

#include <functional>
#include <string>

#include "data/school_data.h"
#include "duty/day_calendar.h"
#include "output/workbook.h"

namespace orvanta::output {

inline constexpr const char* kMorningSheetName = "SABAH";
inline constexpr const char* kAfternoonSheetName = "ÖĞLE";
// The header takes rows 1 to 4; the first day's block starts below it.
inline constexpr int kDutyHeaderRows = 4;

// Called after each day written; keeps a screen live.
using DutyStep = std::function<void()>;

struct DutyWorkbook {
  Workbook workbook;
  std::string fill_error;  // empty when every day was written
};

// The seven days from day index monday of calendar (days outside the calendar hold no duties).
// Day names come from the option record. Throws nothing but std::bad_alloc; a day that cannot be
// written ends the filling, and fill_error says why.
DutyWorkbook BuildDutyWorkbook(const SchoolData& data, const DayCalendar& calendar, int monday,
                               const DutyStep& step = {});

}  // namespace orvanta::output
