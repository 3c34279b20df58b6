/*
 * Checks that calendar dates convert to stored day-count values and back again unchanged, and that
 * a fractional part in a stored value is ignored when it is turned back into a date.
 */
#include "duty/option_dates.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Stored values as spreadsheets count days: 30 December 1899 is day 0.
TEST(OptionDatesTest, DatesAreCountedFromTheLastDaysOf1899) {
  struct Case {
    CalendarDate date;
    double stored;
  };
  const Case cases[] = {
      {{1899, 12, 30}, 0}, {{1970, 1, 1}, 25569}, {{2024, 10, 7}, 45572}, {{2025, 3, 1}, 45717}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(OptionDate(c.date), c.stored);
    const CalendarDate back = DateOfOptionDate(c.stored);
    EXPECT_EQ(back.year, c.date.year);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.day, c.date.day);
  }
}

TEST(OptionDatesTest, TheTimeOfDayIsIgnored) {
  // 45572.75 must give the same day as 45572 in the table above.
  const CalendarDate date = DateOfOptionDate(45572.75);
  EXPECT_EQ(date.day, 7);
  EXPECT_EQ(date.month, 10);
}

}  // namespace
}  // namespace orvanta
