/*
 * Builds the timetable workbook. BuildTimetableWorkbook adds all six sheets by name, replaces
 * non-positive numeric settings with the values of a fresh TimetableExportChoice, and packs data,
 * choice, today, the clamped day and hour counts and the step callback into one
 * TimetableSheetContext that every fill function reads. Filling follows the choice flags in sheet
 * order. Any exception other than bad_alloc stops the filling and is kept as fill_error text, and
 * the sheets already filled stay as they are. The remaining functions pick and name the teachers,
 * classes and rooms the sheet fillers walk over, and join a slot's printed lines into one cell
 * text.
 */
#include "output/timetable_workbook.h"

#include <algorithm>
#include <exception>

#include "base/turkish_text.h"
#include "output/lesson_texts.h"
#include "output/timetable_sheets.h"

namespace orvanta::output {

namespace {

// Zero or negative counts as unset: a row_height of 0 becomes 25, and 30 stays 30.
int ExportOrDefault(int value, int fallback) { return value > 0 ? value : fallback; }

// Only the four numeric settings are replaced; the flags and the two texts pass through unchanged.
TimetableExportChoice ChoiceWithDefaults(TimetableExportChoice choice) {
  const TimetableExportChoice defaults;
  choice.row_height = ExportOrDefault(choice.row_height, defaults.row_height);
  choice.per_block = ExportOrDefault(choice.per_block, defaults.per_block);
  choice.font_size = ExportOrDefault(choice.font_size, defaults.font_size);
  choice.column_width = ExportOrDefault(choice.column_width, defaults.column_width);
  return choice;
}

void FillTimetableListSheets(Workbook& book, const TimetableSheetContext& context) {
  const bool days_down = context.choice.days_down;
  // Both fill functions share one signature, so the direction is chosen once for the teacher and
  // class sheets.
  const auto fill = days_down ? FillDaysDownSheet : FillDaysAcrossSheet;
  fill(book.sheet(1), context, EntityKind::kTeacher);
  fill(book.sheet(2), context, EntityKind::kClass);
  // The room list sheet is filled days-across whatever days_down says.
  FillDaysAcrossSheet(book.sheet(3), context, EntityKind::kRoom);
}

// Sheet numbers 1 to 6 follow the order of kTimetableSheetNames. Each flag fills only its own
// sheets, so any mix works, and no flag set leaves six empty sheets.
void FillChosenTimetableSheets(Workbook& book, const TimetableSheetContext& context) {
  const TimetableExportChoice& choice = context.choice;
  if (choice.lists) FillTimetableListSheets(book, context);
  if (choice.teachers) FillHandProgramSheet(book.sheet(4), context, EntityKind::kTeacher);
  if (choice.classes) FillHandProgramSheet(book.sheet(5), context, EntityKind::kClass);
  if (choice.rooms) FillHandProgramSheet(book.sheet(6), context, EntityKind::kRoom);
}

}  // namespace

// Counts every teacher, class and room, not only those with lessons: 20 teachers, 10 classes and 5
// rooms give 70.
int TimetableExportSteps(const SchoolData& data) {
  return (data.teachers.Count() + data.classes.Count() + data.rooms.Count()) * 2;
}

// Day and month are padded to two digits (day 5 gives "05"); the year is written as it is.
std::string ShortDateText(const CalendarDate& date) {
  return LeadingZeros(date.day, 2) + "." + LeadingZeros(date.month, 2) + "." +
         std::to_string(date.year);
}

TimetableSheetContext MakeSheetContext(const SchoolData& data, const TimetableExportChoice& choice,
                                       const CalendarDate& today, const ExportStep& step) {
  // Clamping keeps D within 1..kDays and H within 1..kHours, so an hours_in_use of 0 still gives
  // one hour row.
  return TimetableSheetContext{data,
                               choice,
                               today,
                               std::clamp(data.days_in_use, 1, kDays),
                               std::clamp(static_cast<int>(data.option.hours_in_use), 1, kHours),
                               step};
}

TimetableWorkbook BuildTimetableWorkbook(const SchoolData& data,
                                         const TimetableExportChoice& choice,
                                         const CalendarDate& today, const ExportStep& step) {
  TimetableWorkbook result;
  // All sheets exist, in order, before any filling, so a failed fill still returns six sheets.
  for (const char* name : kTimetableSheetNames) result.workbook.AddSheet(name);
  const TimetableExportChoice settled = ChoiceWithDefaults(choice);
  try {
    // The context holds settled, not the caller's choice, so the fill functions see the defaults.
    FillChosenTimetableSheets(result.workbook, MakeSheetContext(data, settled, today, step));
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    // Filling stops at the first failing sheet, and chosen sheets after it stay empty.
    result.fill_error = error.what();
  }
  return result;
}

std::vector<int> ListedEntities(const SchoolData& data, EntityKind kind) {
  std::vector<int> nos;
  switch (kind) {
    case EntityKind::kTeacher:
      for (const TeacherType& teacher : data.teachers) nos.push_back(teacher.No);
      break;
    case EntityKind::kClass:
      for (const ClssType& clss : data.classes) {
        // Classes need both LET and DAT positive to become list rows or hand-program blocks.
        if (clss.LET > 0 && clss.DAT > 0) nos.push_back(clss.No);
      }
      break;
    case EntityKind::kRoom:
      for (const RoomType& room : data.rooms) nos.push_back(room.No);
      break;
  }
  return nos;
}

std::vector<int> DaysDownEntities(const SchoolData& data, EntityKind kind) {
  std::vector<int> nos;
  // Only teachers take the first branch; every other kind reads the class list.
  if (kind == EntityKind::kTeacher) {
    for (const TeacherType& teacher : data.teachers) {
      // Teachers test LET != 0 but classes test LET > 0, so a teacher with a negative LET is still
      // a column.
      if (teacher.LET != 0) nos.push_back(teacher.No);
    }
  } else {
    for (const ClssType& clss : data.classes) {
      if (clss.LET > 0) nos.push_back(clss.No);
    }
  }
  return nos;
}

std::string EntityName(const SchoolData& data, EntityKind kind, int no) {
  switch (kind) {
    case EntityKind::kTeacher:
      if (const TeacherType* teacher = data.teachers.Find(no)) return teacher->Name.Text();
      break;
    case EntityKind::kClass:
      if (const ClssType* clss = data.classes.Find(no)) return clss->Clss.Text();
      break;
    case EntityKind::kRoom:
      if (const RoomType* room = data.rooms.Find(no)) return room->Room.Text();
      break;
  }
  // An unknown number gives an empty name rather than an error.
  return {};
}

int EntityLessonHours(const SchoolData& data, EntityKind kind, int no) {
  switch (kind) {
    case EntityKind::kTeacher:
      if (const TeacherType* teacher = data.teachers.Find(no)) return teacher->LET;
      break;
    case EntityKind::kClass:
      if (const ClssType* clss = data.classes.Find(no)) return clss->LET;
      break;
    case EntityKind::kRoom:
      if (const RoomType* room = data.rooms.Find(no)) return room->LET;
      break;
  }
  // An unknown number gives 0 hours.
  return 0;
}

std::string SlotText(const SchoolData& data, EntityKind kind, int no, int d, int h) {
  const SlotLines lines = PrintSlotLines(data, kind, no, d, h, true);
  size_t used = lines.size();
  while (used > 0 && lines[used - 1].empty()) --used;
  std::string text;
  for (size_t i = 0; i < used; ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return text;
}

}  // namespace orvanta::output
