/*
 * Converts local date-times to and from plain counts of days and milliseconds since 1970-01-01,
 * using the chrono civil calendar with no time zone applied.
 */
#include "base/local_time_arithmetic.h"

#include <chrono>

namespace orvanta {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;

}  // namespace

int64_t DayNumber(const LocalDateTime& t) {
  using namespace std::chrono;
  const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                            day{static_cast<unsigned>(t.day)}};
  return sys_days(date).time_since_epoch().count();
}

int64_t MillisecondNumber(const LocalDateTime& t) {
  return DayNumber(t) * kMillisecondsPerDay +
         ((t.hour * 60 + t.minute) * 60 + t.second) * int64_t{1000} + t.millisecond;
}

LocalDateTime FromMillisecondNumber(int64_t milliseconds) {
  using namespace std::chrono;
  int64_t days = milliseconds / kMillisecondsPerDay;
  int64_t rest = milliseconds % kMillisecondsPerDay;
  // Division truncates toward zero, so a negative remainder borrows a day: -1 ms gives days -1 and
  // rest 86,399,999, which reads 1969-12-31 23:59:59.999.
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --days;
  }
  const year_month_day date{sys_days(std::chrono::days(days))};
  LocalDateTime t;
  t.year = static_cast<int>(date.year());
  t.month = static_cast<int>(static_cast<unsigned>(date.month()));
  t.day = static_cast<int>(static_cast<unsigned>(date.day()));
  // The rest is split from the smallest unit up; the hour takes what is left, 0 to 23.
  t.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  return t;
}

}  // namespace orvanta
