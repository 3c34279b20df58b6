#pragma once

// The parts of the timetable workbook, one function per kind of sheet. Internal to
// timetable_workbook.cpp and its tests; see timetable_workbook.h for the whole.

#include <string>
#include <vector>

#include "data/school_data.h"
#include "duty/day_calendar.h"
#include "engine/manual_placement.h"
#include "output/timetable_workbook.h"
#include "output/workbook.h"

namespace orvanta::output {

// What every sheet of one export shares.
struct TimetableSheetContext {
  const SchoolData& data;
  const TimetableExportChoice& choice;
  CalendarDate today;
  int days = 5;   // D, days in use
  int hours = 8;  // H, lesson hours per day
  ExportStep step;
};

TimetableSheetContext MakeSheetContext(const SchoolData& data, const TimetableExportChoice& choice,
                                       const CalendarDate& today, const ExportStep& step);

// The teachers, the classes with LET > 0 and DAT > 0, or the rooms, in list order: the rows of
// days-across list sheets and the blocks of hand programs.
std::vector<int> ListedEntities(const SchoolData& data, EntityKind kind);
// The teachers with LET non-zero or the classes with LET > 0: the columns of days-down sheets.
std::vector<int> DaysDownEntities(const SchoolData& data, EntityKind kind);

std::string EntityName(const SchoolData& data, EntityKind kind, int no);
int EntityLessonHours(const SchoolData& data, EntityKind kind, int no);
// The slot's printed lines joined by "\n", trailing empty lines left out.
std::string SlotText(const SchoolData& data, EntityKind kind, int no, int d, int h);

void FillDaysAcrossSheet(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind);
void FillDaysDownSheet(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind);
void FillHandProgramSheet(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind);

}  // namespace orvanta::output
