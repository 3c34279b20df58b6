#pragma once

// The three placement preferences of one teacher, kept in sp_cn entries 1, 4 and 6 and read by
// the automatic placement.

#include <string>
#include <string_view>

#include "data/records.h"

namespace orvanta {

struct SpecialSettings {
  bool gaps_between_lessons = false;  // entry 1: 1 = "E"
  bool spread_class_lessons = true;   // entry 4: lessons of one class on different days
  int max_daily_hours = 0;            // entry 6: 0 = no limit
};

SpecialSettings ReadSpecialSettings(const TeacherType& teacher);
void WriteSpecialSettings(TeacherType& teacher, const SpecialSettings& settings);

// True when any of the three differs from a new teacher's (the teacher screen shows the row
// number in red).
bool HasSpecialSettings(const TeacherType& teacher);

// "E" / "H".
std::string YesNoText(bool yes);
// Anything but "H" (in either case) reads as yes, as the dialog stores it.
bool ReadYesNo(std::string_view text);
// The digits of a field of at most 2 digits; 0 when empty or not a number.
int ReadSmallNumber(std::string_view text);

}  // namespace orvanta
