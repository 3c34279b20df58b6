/*
 * Builds the weekly duty roster workbook, with one sheet for each shift. BuildDutyWorkbook walks
 * seven day indices. For each day, WriteDayOfShift collects that shift's teachers on duty through
 * OnDutyIn, writes the header before the sheet's first block and appends the day's block through
 * WriteDay. Each ShiftSheet keeps its own next_row, so the two sheets grow independently, and a
 * day with nobody on duty in a shift adds nothing to that sheet. Any exception other than
 * std::bad_alloc stops the loop and its message goes into fill_error, while the rows already
 * written stay in the workbook.
 */
#include "output/duty_sheets.h"

#include <new>
#include <stdexcept>
#include <vector>

#include "duty/duty_assignments.h"

namespace orvanta::output {

namespace {

constexpr const char* kFontName = "Arial";
// Also sizes the widths array in WriteHeader, whose five entries must change with it.
constexpr int kLastColumn = 5;  // A .. E

// One roster row: the teacher's name and the duty place's text, which is empty when the place
// number has no duty record.
struct OnDuty {
  std::string teacher;
  std::string place;
};

// Rows follow the order of data.teachers. A DutyOn result of 0 skips the teacher, and any other
// result is looked up as a duty place number.
std::vector<OnDuty> OnDutyIn(const SchoolData& data, int shift, int day) {
  std::vector<OnDuty> rows;
  for (const TeacherType& teacher : data.teachers) {
    const int place = DutyOn(teacher, shift, day);
    if (place == 0) continue;
    const DutyType* duty = data.duties.Find(place);
    rows.push_back({teacher.Name.Text(), duty ? duty->Duty.Text() : std::string()});
  }
  return rows;
}

// Rows 1 and 2 are merged for the title and row 3 for the shift name. Row 4 holds the column
// titles, with columns A and B merged above the day names. Any shift other than kMorningShift gets
// the afternoon label.
void WriteHeader(Sheet& sheet, int shift) {
  const double widths[kLastColumn] = {8, 8, 24, 18, 24};
  for (int column = 1; column <= kLastColumn; ++column) {
    sheet.SetColumnWidth(column, widths[column - 1]);
  }
  for (int row = 1; row <= kDutyHeaderRows; ++row) sheet.SetRowHeight(row, 20);
  const CellRange header = Span(1, 1, kDutyHeaderRows, kLastColumn);
  sheet.Merge(Span(1, 1, 2, kLastColumn));
  sheet.SetText(1, 1, "NÖBET ÇİZELGESİ");
  sheet.Merge(Span(3, 1, 3, kLastColumn));
  sheet.SetText(3, 1, shift == kMorningShift ? "SABAH" : "ÖĞLE");
  sheet.Merge(Span(4, 1, 4, 2));
  sheet.SetText(4, 1, "Günler");
  sheet.SetText(4, 3, "Nöbetçi Öğretmenler");
  sheet.SetText(4, 4, "Nöbetçi Yerleri");
  sheet.SetText(4, 5, "Nöbetçi Müdür Yardımcısı");
  sheet.SetBorders(header, BorderWeight::kThin);
  sheet.SetHorizontalAlignment(header, HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(header, VerticalAlignment::kCenter);
  sheet.SetFontName(header, kFontName);
  sheet.SetFontSize(header, 9);
  // The whole header is set to 9 first and the title cell is raised to 16 afterwards; in the
  // reverse order the 9 would overwrite it.
  sheet.SetFontSize(CellAt(1, 1), 16);
}

// Rows after_row + 1 .. after_row + rows.size().
void WriteDay(Sheet& sheet, int after_row, const std::string& day_name,
              const std::vector<OnDuty>& rows) {
  // Example: after_row 4 with 3 rows gives rows 5 to 7. WriteDayOfShift never passes an empty
  // list, so last is never above first.
  const int first = after_row + 1;
  const int last = after_row + static_cast<int>(rows.size());
  const CellRange day = Span(first, 1, last, 2);
  sheet.Merge(day);
  sheet.SetText(first, 1, day_name);
  sheet.SetFontSize(day, 12);
  sheet.SetHorizontalAlignment(day, HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(day, VerticalAlignment::kCenter);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    sheet.SetText(first + i, 3, rows[i].teacher);
    sheet.SetText(first + i, 4, rows[i].place);
  }
  // Column E gets no text here, but it is framed and styled together with the rest of the block.
  const CellRange block = Span(first, 1, last, kLastColumn);
  sheet.SetFontName(block, kFontName);
  sheet.SetVerticalAlignment(Span(first, 3, last, kLastColumn), VerticalAlignment::kCenter);
  sheet.SetBorders(block, BorderWeight::kThin);
  // A heavier line between the days.
  sheet.SetEdge(block, Edge::kTop, BorderWeight::kMedium);
  // The thin borders are set first and both outer edges are then overridden, so adjacent blocks
  // meet on a medium line.
  sheet.SetEdge(block, Edge::kBottom, BorderWeight::kMedium);
}

// One shift's sheet, with the row the next day's block goes below.
struct ShiftSheet {
  Sheet& sheet;
  int shift;
  // Holds the last row written. It equals kDutyHeaderRows only until the first block is written,
  // and WriteDayOfShift reads that as the header not yet being written.
  int next_row = kDutyHeaderRows;
};

void WriteDayOfShift(ShiftSheet& target, const SchoolData& data, const DayCalendar& calendar,
                     int day) {
  const std::vector<OnDuty> rows = OnDutyIn(data, target.shift, day);
  // A day with no one on duty returns before the header, so a shift without duties leaves its
  // sheet completely blank.
  if (rows.empty()) return;
  // The header is the same for every day, so writing it once is enough.
  if (target.next_row == kDutyHeaderRows) WriteHeader(target.sheet, target.shift);
  // The day name comes from the weekday of the calendar date, not from the loop index, so a week
  // starting on another weekday still gets the right names.
  const std::string name = data.option.day_names(Weekday(calendar.DateOf(day))).Text();
  WriteDay(target.sheet, target.next_row, name, rows);
  // Example: a 3-row block written after row 4 fills rows 5 to 7, next_row becomes 7, and the next
  // block starts at row 8.
  target.next_row += static_cast<int>(rows.size());
}

}  // namespace

DutyWorkbook BuildDutyWorkbook(const SchoolData& data, const DayCalendar& calendar, int monday,
                               const DutyStep& step) {
  DutyWorkbook result;
  // Both sheets are added before any filling, so they exist even when empty or when filling stops
  // with an error.
  ShiftSheet morning{result.workbook.AddSheet(kMorningSheetName), kMorningShift};
  ShiftSheet afternoon{result.workbook.AddSheet(kAfternoonSheetName), kAfternoonShift};
  try {
    // Covers the indices monday to monday + 6 inclusive. Each day writes the morning sheet, then
    // the afternoon sheet, then calls step.
    for (int day = monday; day <= monday + 6; ++day) {
      WriteDayOfShift(morning, data, calendar, day);
      WriteDayOfShift(afternoon, data, calendar, day);
      if (step) step();
    }
  } catch (const std::bad_alloc&) {
    // Only allocation failure leaves the function; any other std::exception ends up in fill_error.
    throw;
  } catch (const std::exception& error) {
    result.fill_error = error.what();
  }
  return result;
}

}  // namespace orvanta::output
