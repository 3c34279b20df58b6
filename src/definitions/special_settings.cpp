/*
 * Maps the three preferences onto sp_cn entries: the two yes/no answers as 1 or 0, and the limit
 * as stored. It also holds the E/H and small-number text helpers used by the dialog fields.
 */
#include "definitions/special_settings.h"

namespace orvanta {
namespace {

constexpr int kGapsEntry = 1;
constexpr int kSpreadEntry = 4;
constexpr int kMaxDailyEntry = 6;

}  // namespace

SpecialSettings ReadSpecialSettings(const TeacherType& teacher) {
  SpecialSettings settings;
  settings.gaps_between_lessons = teacher.sp_cn(kGapsEntry) != 0;
  settings.spread_class_lessons = teacher.sp_cn(kSpreadEntry) != 0;
  settings.max_daily_hours = teacher.sp_cn(kMaxDailyEntry);
  return settings;
}

void WriteSpecialSettings(TeacherType& teacher, const SpecialSettings& settings) {
  teacher.sp_cn(kGapsEntry) = settings.gaps_between_lessons ? 1 : 0;
  teacher.sp_cn(kSpreadEntry) = settings.spread_class_lessons ? 1 : 0;
  teacher.sp_cn(kMaxDailyEntry) = settings.max_daily_hours;
}

bool HasSpecialSettings(const TeacherType& teacher) {
  // Entry 4 is 1 by default (spread on), so a teacher whose entries are 0, 1 and 0 has no special
  // settings.
  return teacher.sp_cn(kGapsEntry) != 0 || teacher.sp_cn(kSpreadEntry) != 1 ||
         teacher.sp_cn(kMaxDailyEntry) != 0;
}

std::string YesNoText(bool yes) { return yes ? "E" : "H"; }

// Only "H" or "h" reads as no, so an empty text reads as yes.
bool ReadYesNo(std::string_view text) { return !(text == "H" || text == "h"); }

int ReadSmallNumber(std::string_view text) {
  int value = 0;
  int digits = 0;
  for (const char c : text) {
    // A third digit or any non-digit gives 0: "42" reads as 42, while "123" and "4a" read as 0.
    if (c < '0' || c > '9' || ++digits > 2) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace orvanta
