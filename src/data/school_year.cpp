/*
 * Maps a date to its school year, which starts in month 9: month 3 of year Y gives Y - 1, month 9
 * gives Y.
 */
#include "base/clock.h"

namespace orvanta {

int SchoolYear(const LocalDateTime& date) { return date.month >= 9 ? date.year : date.year - 1; }

}  // namespace orvanta
