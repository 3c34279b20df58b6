#pragma once

// The placement core's steps over grids and counters, on top of the member visits.

#include <type_traits>

#include "data/class_lesson_members.h"

namespace orvanta {

template <typename Record>
inline constexpr bool kIsTeacher = std::is_same_v<std::remove_const_t<Record>, TeacherType>;

inline bool InGrid(int d, int h) { return d >= 1 && d <= kDays && h >= 1 && h <= kHours; }
// Hours h .. h+n-1 of day d, n >= 1, all inside the grid.
inline bool BlockInGrid(int d, int h, int n) {
  return n >= 1 && InGrid(d, h) && n <= kHours - h + 1;
}

// Counters move by one modulo the range of their type, so that every step can be undone exactly:
// a rollback restores the bytes even of a counter that was never counted up (class and room LTP
// of hours placed by hand, which a block removal still counts down).
template <typename T>
void CountUp(T& counter) {
  counter = static_cast<T>(static_cast<std::make_unsigned_t<T>>(counter) + 1u);
}
template <typename T>
void CountDown(T& counter) {
  counter = static_cast<T>(static_cast<std::make_unsigned_t<T>>(counter) - 1u);
}

}  // namespace orvanta
