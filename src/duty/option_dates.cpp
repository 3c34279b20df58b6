#include "duty/option_dates.h"

namespace orvanta {
namespace {

// DaySerial counts from 1 January 1970, the option record from 30 December 1899.
constexpr int kOptionDateOfSerialZero = 25569;

}  // namespace

double OptionDate(const CalendarDate& date) { return DaySerial(date) + kOptionDateOfSerialZero; }

CalendarDate DateOfOptionDate(double value) {
  return DateOfSerial(static_cast<int>(value) - kOptionDateOfSerialZero);
}

}  // namespace orvanta
