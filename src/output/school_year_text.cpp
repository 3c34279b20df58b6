/*
 * Names the school year a date falls in: for month 3 of 2027, month is below 7, so first is 2026
 * and the text is "2026 - 2027".
 */
#include "output/school_year_text.h"

namespace orvanta {

std::string SchoolYearText(const CalendarDate& today) {
  const int first = today.month >= 7 ? today.year : today.year - 1;
  return std::to_string(first) + " - " + std::to_string(first + 1);
}

}  // namespace orvanta
