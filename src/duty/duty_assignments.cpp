/*
 * Reads and edits the per-teacher duty grids dt (place No) and lk (mark), each indexed by shift
 * and day index. Every read goes through DutyOn, which turns a bad shift or a day outside 1..420
 * into 0. Week operations find the Monday through the DayCalendar and walk its seven days with
 * ForWeek. DutyText puts these lookups together into the weekly text for one teacher.
 */
#include "duty/duty_assignments.h"

#include <algorithm>
#include <cstdio>

namespace orvanta {
namespace {

bool IsShift(int shift) { return shift == kMorningShift || shift == kAfternoonShift; }

template <typename Action>
void ForWeek(int monday, Action&& action) {
  // Days outside 1..420 are skipped, so a week from any Monday index is clipped to the calendar.
  for (int day = monday; day < monday + 7; ++day) {
    if (IsCalendarDay(day)) action(day);
  }
}

bool AnyDutyInShift(const SchoolData& data, int shift) {
  return std::any_of(data.teachers.begin(), data.teachers.end(), [shift](const TeacherType& t) {
    for (int day = 1; day <= kCalendarDays; ++day) {
      if (t.dt(shift, day) != 0) return true;
    }
    return false;
  });
}

}  // namespace

bool IsCalendarDay(int day) { return day >= 1 && day <= kCalendarDays; }

int DutyOn(const TeacherType& teacher, int shift, int day) {
  return IsShift(shift) && IsCalendarDay(day) ? teacher.dt(shift, day) : 0;
}

int DutyOnDay(const TeacherType& teacher, int day) {
  const int morning = DutyOn(teacher, kMorningShift, day);
  return morning != 0 ? morning : DutyOn(teacher, kAfternoonShift, day);
}

void ToggleAssignment(TeacherType& teacher, int shift, int day, int place) {
  if (!IsShift(shift) || !IsCalendarDay(day)) return;
  // Any existing duty clears the whole day, so a second call with the other shift removes the duty
  // instead of moving it.
  if (DutyOnDay(teacher, day) != 0) {
    teacher.dt(kMorningShift, day) = 0;
    teacher.dt(kAfternoonShift, day) = 0;
  } else {
    teacher.dt(shift, day) = place;
  }
}

int DutyDays(const TeacherType& teacher, int first, int last) {
  int days = 0;
  for (int day = std::max(first, 1); day <= std::min(last, kCalendarDays); ++day) {
    // Each shift counts on its own, so a day that has both shifts set counts 2.
    days += (teacher.dt(kMorningShift, day) != 0) + (teacher.dt(kAfternoonShift, day) != 0);
  }
  return days;
}

int MondayOf(const DayCalendar& calendar, int day) {
  // Example: the calendar starts on a Monday, so index 10 is a Wednesday (3), and 10 - 3 + 1 gives
  // Monday 8.
  return day - Weekday(calendar.DateOf(day)) + 1;
}

bool HasDutyInWeek(const TeacherType& teacher, const DayCalendar& calendar, int day) {
  bool found = false;
  ForWeek(MondayOf(calendar, day), [&](int d) { found = found || DutyOnDay(teacher, d) != 0; });
  return found;
}

int StaffingCount(const SchoolData& data, int place, int day, int shift) {
  // Without this guard, every teacher with no duty on that day would be counted.
  if (place == 0) return 0;
  return static_cast<int>(std::count_if(
      data.teachers.begin(), data.teachers.end(),
      [&](const TeacherType& teacher) { return DutyOn(teacher, shift, day) == place; }));
}

int WeekMaximum(const SchoolData& data, int place, int monday, int shift) {
  int maximum = 0;
  ForWeek(monday, [&](int day) { maximum = std::max(maximum, StaffingCount(data, place, day, shift)); });
  return maximum;
}

void ClearWeek(TeacherType& teacher, int monday) {
  ForWeek(monday, [&](int day) {
    teacher.dt(kMorningShift, day) = 0;
    teacher.dt(kAfternoonShift, day) = 0;
  });
}

void SetWeekMarks(TeacherType& teacher, int monday, int shift, bool value) {
  if (!IsShift(shift)) return;
  ForWeek(monday, [&](int day) { teacher.lk(shift, day) = value; });
}

void ToggleMark(TeacherType& teacher, int shift, int day) {
  if (!IsShift(shift) || !IsCalendarDay(day)) return;
  teacher.lk(shift, day) = !teacher.lk(shift, day);
}

void RemovePlaceAssignments(SchoolData& data, int place) {
  if (place == 0) return;
  for (TeacherType& teacher : data.teachers) {
    for (int shift : {kMorningShift, kAfternoonShift}) {
      for (int day = 1; day <= kCalendarDays; ++day) {
        // Only this place's entries are cleared; the marks in lk stay as they are.
        if (teacher.dt(shift, day) == place) teacher.dt(shift, day) = 0;
      }
    }
  }
}

void ResetAllDuties(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) {
    for (int shift : {kMorningShift, kAfternoonShift}) {
      for (int day = 1; day <= kCalendarDays; ++day) {
        teacher.dt(shift, day) = 0;
        // Marks return to true, not false.
        teacher.lk(shift, day) = true;
      }
    }
  }
}

ShiftSuffixes ComputeShiftSuffixes(const SchoolData& data) {
  if (AnyDutyInShift(data, kMorningShift) && AnyDutyInShift(data, kAfternoonShift)) {
    return {" (Sabah)", " (Öğle)"};
  }
  return {};
}

bool ParseDateText(const std::string& text, CalendarDate& date) {
  int day = 0, month = 0, year = 0, length = 0;
  // %n stores how many characters were read, so trailing text makes the length test fail. %2d also
  // takes a single digit, which allows "1.3.2024".
  if (std::sscanf(text.c_str(), "%2d.%2d.%4d%n", &day, &month, &year, &length) != 3 ||
      length != static_cast<int>(text.size()) || month < 1 || month > 12 || day < 1 ||
      year < 1900) {
    return false;
  }
  const CalendarDate candidate{year, month, day};
  // A round trip through the serial rolls an impossible day over. Example: 31.02.2024 comes back
  // as 2 March, so the day and month no longer match.
  const CalendarDate normalised = DateOfSerial(DaySerial(candidate));
  if (normalised.day != day || normalised.month != month) return false;  // 31.02 and the like
  date = candidate;
  return true;
}

std::string DutyText(const SchoolData& data, const TeacherType& teacher, const DayCalendar& calendar,
                     const std::string& date_text) {
  CalendarDate date;
  if (data.duties.Empty() || !ParseDateText(date_text, date)) return {};
  const int index = calendar.IndexOf(date);
  // Dates before the calendar are rejected here. Dates past day 420 read as no duty through
  // DutyOn.
  if (index < 1) return {};
  const ShiftSuffixes suffixes = ComputeShiftSuffixes(data);
  std::string text;
  const int monday = MondayOf(calendar, index);
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const std::string day_name = data.option.day_names(weekday).Text();
    const struct {
      int shift;
      const char* gap;
      // The suffix is held by reference to the suffixes object above, which outlives the loop.
      const std::string& suffix;
    } shifts[] = {{kMorningShift, " ", suffixes.morning},
                  {kAfternoonShift, "  ", suffixes.afternoon}};
    for (const auto& shift : shifts) {
      // A No without a duty record, including 0 for no duty, yields no entry.
      const DutyType* place = data.duties.Find(DutyOn(teacher, shift.shift, monday + weekday - 1));
      if (place == nullptr) continue;
      if (!text.empty()) text += " -  ";
      // The morning entry has one space after the day name and the afternoon entry two. Entries
      // are joined by " -  ".
      text += day_name + shift.gap + place->Duty.Text() + shift.suffix;
    }
  }
  return text;
}

}  // namespace orvanta
