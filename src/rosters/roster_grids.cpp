/*
 * Implements the duty roster's four grid models over TTeDuForm. Each grid answers row counts,
 * widths and cell contents from the school data and the roster's selected teacher, place, shift
 * and week. Clicks, double clicks and keys pass back to the roster's methods. Day columns become
 * calendar indexes through the roster's Monday index, so every grid shows the same seven days.
 * Every edit goes through TTeDuForm, whose Changed repaints all four grids.
 */
#include "rosters/roster_grids.h"

#include <algorithm>

#include "data/class_text.h"

namespace orvanta {
namespace {

using screens::GridCell;
using screens::GridKey;
using screens::GridPos;

// Weekday numbers run from Monday = 1, so 6 and 7 are Saturday and Sunday.
bool IsWeekend(int weekday) { return weekday >= 6; }

// A day column's title: the day of the month, a space, then the option's short name for that
// weekday.
std::string DayTitle(const TTeDuForm& form, int day) {
  const CalendarDate date = form.calendar().DateOf(day);
  return std::to_string(date.day) + " " + form.data().option.short_day_names(Weekday(date)).Text();
}

// Returns the teacher's 1-based grid row, or 0 when no teacher has that number; 0 is the title
// row, so callers treat it as "not found".
int TeacherRow(const SchoolData& data, int no) {
  for (int i = 0; i < data.teachers.Count(); ++i) {
    if (data.teachers.At(i).No == no) return i + 1;
  }
  return 0;
}

}  // namespace

// --- Grid2 -------------------------------------------------------------------------------------

int TTeDuForm::RosterGrid::RowCount() const { return 1 + std::max(1, form_.data().teachers.Count()); }

// kWidths gives one width per leading column; each day column after them is 58 wide.
int TTeDuForm::RosterGrid::ColumnWidth(int column) const {
  static const int kWidths[kRosterDayColumn] = {34, 150, 36};
  return column < kRosterDayColumn ? kWidths[column] : 58;
}

const TeacherType* TTeDuForm::RosterGrid::TeacherAt(int row) const {
  const SchoolData& data = form_.data();
  // Row 1 is the first teacher. The title row and rows past the list give nullptr, so with no
  // teachers the extra row from RowCount stays empty.
  return row >= 1 && row <= data.teachers.Count() ? &data.teachers.At(row - 1) : nullptr;
}

void TTeDuForm::RosterGrid::FillCell(int row, int column, GridCell& cell) const {
  static const char* const kTitles[kRosterDayColumn] = {"NO", "ADI SOYADI", "Top."};
  if (row == 0) {
    if (column < kRosterDayColumn) {
      cell.lines.push_back(kTitles[column]);
    } else if (IsCalendarDay(DayOf(column))) {
      cell.lines.push_back(DayTitle(form_, DayOf(column)));
    }
    cell.align = screens::GridAlign::kCenter;
    return;
  }
  const TeacherType* teacher = TeacherAt(row);
  if (teacher == nullptr) return;
  switch (column) {
    // The NO column shows the row position, not the teacher's record number.
    case 0: cell.lines.push_back(std::to_string(row)); return;
    case 1:
      cell.lines.push_back(teacher->Name.Text());
      // The name cell is highlighted for the roster's selected teacher.
      cell.selected = teacher->No == form_.teacher_no();
      return;
    case 2: {
      const int days = DutyDays(*teacher);
      // A total of zero leaves the cell empty.
      if (days > 0) cell.lines.push_back(std::to_string(days));
      cell.align = screens::GridAlign::kRight;
      return;
    }
    default:
      // Columns past day 420 stay blank: the calendar holds no such day.
      if (IsCalendarDay(DayOf(column))) FillDay(*teacher, DayOf(column), cell);
  }
}

// The colours in order, the later winning: white; grey where the selected place already has
// its most teachers of the week; black where the teacher has a duty elsewhere in the week;
// cyan at the weekend; the shift's colour on a day with a duty.
void TTeDuForm::RosterGrid::FillDay(const TeacherType& teacher, int day, GridCell& cell) const {
  const SchoolData& data = form_.data();
  cell.align = screens::GridAlign::kCenter;
  cell.background = RosterColors::kWhite;
  // Grey requires a positive week maximum; with a maximum of 0, every day with no staffing would
  // otherwise match and turn grey.
  if (form_.staffing_maximum() > 0 &&
      StaffingCount(data, form_.duty_no(), day, form_.shift()) == form_.staffing_maximum()) {
    cell.background = RosterColors::kGrey;
  }
  if (HasDutyInWeek(teacher, form_.calendar(), day)) cell.background = RosterColors::kBlack;
  if (IsWeekend(Weekday(form_.calendar().DateOf(day)))) cell.background = RosterColors::kCyan;
  // The morning shift is looked up on its own, so a day with duties in both shifts takes the
  // morning colour.
  const int morning = DutyOn(teacher, kMorningShift, day);
  const int place = DutyOnDay(teacher, day);
  // A day with no duty keeps the background chosen above and shows no text.
  if (place == 0) return;
  cell.background = morning != 0 ? RosterColors::kMorning : RosterColors::kAfternoon;
  cell.text = RosterColors::kWhite;
  const DutyType* duty = data.duties.Find(place);
  // A place number with no record left still gets the shift colour, only without a short name.
  if (duty != nullptr) cell.lines.push_back(duty->SDuty.Text());
}

GridPos TTeDuForm::RosterGrid::FocusCell() const {
  const int row = TeacherRow(form_.data(), form_.teacher_no());
  // Focus stays in the last clicked column on the selected teacher's row; a default-built position
  // is returned when the teacher is not in the list.
  return row == 0 ? GridPos{} : GridPos{row, column_};
}

void TTeDuForm::RosterGrid::SelectCell(GridPos pos) {
  const TeacherType* teacher = TeacherAt(pos.row);
  if (teacher == nullptr) return;
  // A click in column 0 changes the teacher but keeps the column remembered before.
  if (pos.column >= 1) column_ = pos.column;
  form_.SelectTeacher(teacher->No);
}

bool TTeDuForm::RosterGrid::KeyPressed(const screens::GridKeyEvent& key) {
  const TeacherType* teacher = TeacherAt(TeacherRow(form_.data(), form_.teacher_no()));
  // F5 and F8 act only when the selected teacher exists and the remembered column is a day column.
  // F5 clears the teacher's marks for the shown week and shift. F8 toggles the mark of that day.
  const bool on_day = teacher != nullptr && column_ >= kRosterDayColumn;
  if (key.key == GridKey::kF5 && on_day) {
    form_.ClearMarksOfWeek(teacher->No);
    return true;
  }
  if (key.key == GridKey::kF8 && on_day) {
    form_.ToggleMarkOf(teacher->No, form_.shift(), DayOf(column_));
    return true;
  }
  if (key.key == GridKey::kOther || key.key == GridKey::kSpace) {
    // Typing and space go to the teacher search; any other key is left unhandled.
    return form_.SearchKeyTyped(key.text);
  }
  return false;
}

void TTeDuForm::RosterGrid::DoubleClicked(GridPos pos) {
  const TeacherType* teacher = TeacherAt(pos.row);
  // Only day cells inside the calendar toggle a duty; title, name and total columns are ignored.
  if (teacher == nullptr || pos.column < kRosterDayColumn || !IsCalendarDay(DayOf(pos.column))) {
    return;
  }
  // The duty toggled is the roster's selected place in the shown shift.
  form_.ToggleDuty(teacher->No, form_.shift(), DayOf(pos.column));
}

// --- DutyGrid ----------------------------------------------------------------------------------

int TTeDuForm::PlacesGrid::RowCount() const { return 1 + std::max(1, form_.data().duties.Count()); }

int TTeDuForm::PlacesGrid::ColumnWidth(int column) const {
  // Column 0 holds the list mark, column 1 the place name, and columns 2..8 the weekdays Monday to
  // Sunday.
  return column == 0 ? 22 : column == 1 ? 150 : 30;
}

void TTeDuForm::PlacesGrid::FillCell(int row, int column, GridCell& cell) const {
  const SchoolData& data = form_.data();
  if (row == 0) {
    if (column == 1) cell.lines.push_back("NÖBET YERİ");
    // Column c ≥ 2 takes weekday title c − 2, e.g. column 2 shows "Pt".
    if (column >= 2) cell.lines.push_back(kStaffingWeekdays[column - 2]);
    return;
  }
  if (row > data.duties.Count()) return;
  const DutyType& place = data.duties.At(row - 1);
  const TeacherType* teacher = data.teachers.Find(form_.teacher_no());
  if (column == 0) {
    const int week = form_.week_number();
    // The X appears when the selected teacher's number is among the first LX(week) entries from
    // LK(week, 1), with the count clamped to 0..100. Weeks outside 1..60, or no selected teacher,
    // give no mark.
    const bool listed =
        teacher != nullptr && week >= 1 && week <= 60 &&
        std::any_of(&place.LK(week, 1), &place.LK(week, 1) + std::clamp(place.LX(week), 0, 100),
                    [&](int no) { return no == teacher->No; });
    if (listed) {
      cell.lines.push_back("X");
      cell.background = RosterColors::kRed;
    }
    return;
  }
  if (column == 1) {
    cell.lines.push_back(place.Duty.Text());
    cell.selected = place.No == form_.duty_no();
    return;
  }
  // Column c is weekday c − 1 of the shown week, e.g. column 4 is weekday 3 and calendar day
  // monday + 2.
  const int weekday = column - 1;
  const int count = StaffingCount(data, place.No, form_.monday() + weekday - 1, form_.shift());
  if (count > 0) cell.lines.push_back(std::to_string(count));
  cell.align = screens::GridAlign::kCenter;
  if (teacher == nullptr) return;
  // The cell is coloured from the teacher's per-weekday cd1/cd2 slots, not from the dated
  // calendar. The afternoon shift is tested second, so it wins when both shifts hold this place.
  for (int shift : {kMorningShift, kAfternoonShift}) {
    if (teacher->cd1(shift, weekday) == place.No || teacher->cd2(shift, weekday) == place.No) {
      cell.background = shift == kMorningShift ? RosterColors::kMorning : RosterColors::kAfternoon;
      cell.text = RosterColors::kWhite;
    }
  }
}

GridPos TTeDuForm::PlacesGrid::FocusCell() const {
  const SchoolData& data = form_.data();
  for (int i = 0; i < data.duties.Count(); ++i) {
    // Focus goes to the name column of the selected place's row.
    if (data.duties.At(i).No == form_.duty_no()) return {i + 1, 1};
  }
  return {};
}

void TTeDuForm::PlacesGrid::SelectCell(GridPos pos) {
  const SchoolData& data = form_.data();
  if (pos.row >= 1 && pos.row <= data.duties.Count()) form_.SelectDuty(data.duties.At(pos.row - 1).No);
}

// --- Grid1 -------------------------------------------------------------------------------------

void TTeDuForm::TeacherWeekGrid::FillCell(int row, int column, GridCell& cell) const {
  const SchoolData& data = form_.data();
  if (row == 0) {
    // Column titles are the hour numbers 1..lesson_hours.
    cell.lines.push_back(column == 0 ? "Günler/Saatler" : std::to_string(column));
    return;
  }
  if (column == 0) {
    cell.lines.push_back(data.option.day_names(row).Text());
  } else if (const TeacherType* teacher = data.teachers.Find(form_.teacher_no())) {
    if (const CommonType* common = data.commons.Find(teacher->Cm(row, column))) {
      cell.lines.push_back(ClassText(data, *common));
      cell.background = RosterColors::kBlack;
      cell.text = RosterColors::kWhite;
      return;
    }
  }
  // Empty hour cells and the day-name cell of the Saturday and Sunday rows turn cyan.
  if (IsWeekend(row)) cell.background = RosterColors::kCyan;
}

void TTeDuForm::TeacherWeekGrid::SelectCell(GridPos pos) {
  // The focus exists only in this grid, so a selection just repaints the grid.
  focus_ = pos;
  NotifyChanged();
}

bool TTeDuForm::TeacherWeekGrid::KeyPressed(const screens::GridKeyEvent& key) {
  // Only F8 on hour column 1 or 2 acts. The column number is used as the shift, and row r is
  // calendar day monday + r − 1.
  if (key.key != GridKey::kF8 || !IsShiftColumn(focus_.column)) return false;
  form_.ToggleMarkOf(form_.teacher_no(), focus_.column, form_.monday() + focus_.row - 1);
  return true;
}

void TTeDuForm::TeacherWeekGrid::DoubleClicked(GridPos pos) {
  // A double click uses the same column-to-shift rule and ignores the title row.
  if (pos.row < 1 || !IsShiftColumn(pos.column)) return;
  form_.ToggleDuty(form_.teacher_no(), pos.column, form_.monday() + pos.row - 1);
}

// --- Grid3 -------------------------------------------------------------------------------------

std::vector<const TeacherType*> TTeDuForm::OnDutyGrid::OnDuty(int weekday) const {
  std::vector<const TeacherType*> teachers;
  const int day = form_.monday() + weekday - 1;
  for (const TeacherType& teacher : form_.data().teachers) {
    // At most 100 teachers are listed per day; any beyond that are dropped, in teacher list order.
    if (DutyOn(teacher, form_.shift(), day) != 0 && teachers.size() < 100) teachers.push_back(&teacher);
  }
  return teachers;
}

int TTeDuForm::OnDutyGrid::RowCount() const {
  size_t rows = 1;
  // There are as many rows as the busiest weekday needs, and always at least one under the title.
  for (int weekday = 1; weekday <= 7; ++weekday) rows = std::max(rows, OnDuty(weekday).size());
  return 1 + static_cast<int>(rows);
}

void TTeDuForm::OnDutyGrid::FillCell(int row, int column, GridCell& cell) const {
  const int weekday = column + 1;
  if (row == 0) {
    cell.lines.push_back(form_.data().option.day_names(weekday).Text());
    return;
  }
  const std::vector<const TeacherType*> teachers = OnDuty(weekday);
  // The day's list is rebuilt for each cell, and rows past its length stay empty.
  if (row > static_cast<int>(teachers.size())) return;
  const TeacherType& teacher = *teachers[row - 1];
  cell.lines.push_back(" " + teacher.Name.Text());
  // Teachers on duty at the roster's selected place that day are greyed.
  if (DutyOn(teacher, form_.shift(), form_.monday() + weekday - 1) == form_.duty_no()) {
    cell.background = RosterColors::kGrey;
  }
}

}  // namespace orvanta
