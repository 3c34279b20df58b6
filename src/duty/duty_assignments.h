#pragma once

// The duty assignments kept in the teacher records (dt: the duty place No per shift and calendar
// day, lk: a mark per shift and day) and the operations every duty screen and printout uses.
// Day indices count from the calendar start (1..420); an index outside that range is never
// written and reads as no duty.

#include <string>

#include "data/school_data.h"
#include "duty/day_calendar.h"

namespace orvanta {

inline constexpr int kMorningShift = 1;    // "Sabah"
inline constexpr int kAfternoonShift = 2;  // "Öğle"

bool IsCalendarDay(int day);
// The duty place No of the teacher on that day in that shift, 0 for none or a day outside.
int DutyOn(const TeacherType& teacher, int shift, int day);
// The place of either shift, the morning first; 0 for none.
int DutyOnDay(const TeacherType& teacher, int day);

// A teacher has at most one duty a day: when the teacher already has one (either shift), both
// shifts of the day are cleared and nothing is assigned; otherwise dt[shift, day] := place.
void ToggleAssignment(TeacherType& teacher, int shift, int day, int place);

// Non-zero dt entries over both shifts, over days first..last (clamped to the calendar).
int DutyDays(const TeacherType& teacher, int first = 1, int last = kCalendarDays);
// Either shift on any of the 7 days from the Monday of the week holding day.
bool HasDutyInWeek(const TeacherType& teacher, const DayCalendar& calendar, int day);
// The Monday of the week holding day index day.
int MondayOf(const DayCalendar& calendar, int day);

// Teachers whose dt[shift, day] is the place; the largest such count over the week from monday.
int StaffingCount(const SchoolData& data, int place, int day, int shift);
int WeekMaximum(const SchoolData& data, int place, int monday, int shift);

void ClearWeek(TeacherType& teacher, int monday);
void SetWeekMarks(TeacherType& teacher, int monday, int shift, bool value);
void ToggleMark(TeacherType& teacher, int shift, int day);
// Every assignment of the place in every teacher, both shifts, all days.
void RemovePlaceAssignments(SchoolData& data, int place);
// dt := 0 and lk := true everywhere.
void ResetAllDuties(SchoolData& data);

// " (Sabah)" and " (Öğle)" when the calendar holds morning and afternoon duties both, else empty:
// with one shift in use the shift needs no name.
struct ShiftSuffixes {
  std::string morning;
  std::string afternoon;
};
ShiftSuffixes ComputeShiftSuffixes(const SchoolData& data);

// The teacher's duties in the week of the date written as "DD.MM.YYYY", for the teacher's
// letter: empty when there are no duty places or the text is no date of the calendar.
std::string DutyText(const SchoolData& data, const TeacherType& teacher, const DayCalendar& calendar,
                     const std::string& date_text);

// Reads "DD.MM.YYYY" (also D.M.YYYY); false for anything that is not a real date.
bool ParseDateText(const std::string& text, CalendarDate& date);

}  // namespace orvanta
