#pragma once

// The duty roster's week in the option record (number1, number2): dates held as days counted
// from 30 December 1899.

#include "duty/day_calendar.h"

namespace orvanta {

double OptionDate(const CalendarDate& date);
// The date of a stored value; the fraction of a day is ignored.
CalendarDate DateOfOptionDate(double value);

}  // namespace orvanta
