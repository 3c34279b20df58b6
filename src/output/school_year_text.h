#pragma once

// The school year named in the teacher's letter, printed and in workbooks alike.

#include <string>

#include "duty/day_calendar.h"

namespace orvanta {

// "2026 - 2027" for any date from July 2026 to June 2027: the year turns over on 1 July.
std::string SchoolYearText(const CalendarDate& today);

}  // namespace orvanta
