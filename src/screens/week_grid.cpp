/*
 * Builds the closedness map and implements the week-grid model the timetable widgets draw. Show,
 * SetSlot, ShowMap, HideMap, SetFramedSlot and FitHourColumns store their state and ask for a
 * repaint. FillCell then reads that state to paint each slot, taking its colours and markers from
 * week_slot. The grid only forwards clicks, double clicks and keys through its callbacks; the
 * screen around it runs the operations.
 */
#include "screens/week_grid.h"

#include <algorithm>
#include <set>

#include "screens/week_colours.h"
#include "screens/week_slot.h"
#include "tables/week_cells.h"

namespace orvanta {

namespace {

constexpr int kTitleColumnWidth = 80;
constexpr int kHourColumnWidth = 92;

// Works in two passes. It first collects every class of the class lessons that have the teacher as
// a member, then every teacher of any class lesson holding one of those classes. The set starts
// with the teacher and removes duplicates, so each teacher is counted once in the map.
std::set<int> TeachersSharingClasses(const SchoolData& data, int teacher_no) {
  std::set<int> classes;
  for (const CommonType& common : data.commons) {
    const std::vector<int> teachers = MembersOf(data, common, EntityKind::kTeacher);
    if (std::find(teachers.begin(), teachers.end(), teacher_no) == teachers.end()) continue;
    for (int no : MembersOf(data, common, EntityKind::kClass)) classes.insert(no);
  }
  std::set<int> teachers{teacher_no};
  for (const CommonType& common : data.commons) {
    const std::vector<int> members = MembersOf(data, common, EntityKind::kClass);
    if (std::none_of(members.begin(), members.end(),
                     [&](int no) { return classes.count(no) > 0; })) {
      continue;
    }
    for (int no : MembersOf(data, common, EntityKind::kTeacher)) teachers.insert(no);
  }
  return teachers;
}

}  // namespace

ClosednessMap ComputeClosednessMap(const SchoolData& data, int teacher_no) {
  ClosednessMap map{};
  // For an unknown teacher the map is all zeros.
  if (data.teachers.Find(teacher_no) == nullptr) return map;
  for (int no : TeachersSharingClasses(data, teacher_no)) {
    const TeacherType& teacher = *data.teachers.Find(no);
    for (int d = 1; d <= kDays; ++d) {
      // Each teacher adds 1 where their Mv is false; if two of three teachers are closed on day 2,
      // hour 3, map[2][3] is 2.
      for (int h = 1; h <= kHours; ++h) map[d][h] += teacher.Mv(d, h) ? 0 : 1;
    }
  }
  return map;
}

WeekGrid::WeekGrid(const SchoolData& data, EntityKind kind, int max_lines)
    : data_(data), kind_(kind), max_lines_(max_lines) {}

void WeekGrid::Show(int entity_no, int common_no) {
  entity_no_ = entity_no;
  common_no_ = common_no;
  NotifyChanged();
}

void WeekGrid::SetSlot(int day, int hour) {
  day_ = day;
  hour_ = hour;
  NotifyChanged();
}

void WeekGrid::ShowMap(const ClosednessMap& map) {
  map_ = map;
  map_shown_ = true;
  NotifyChanged();
}

void WeekGrid::HideMap() {
  if (!map_shown_) return;
  map_shown_ = false;
  NotifyChanged();
}

void WeekGrid::SetFramedSlot(int day, int hour) {
  framed_day_ = day;
  framed_hour_ = hour;
  NotifyChanged();
}

// The extra row is the header. days_in_use is clamped to 1..kDays, so 0 still gives one day row
// and two rows in all.
int WeekGrid::RowCount() const { return std::clamp(data_.days_in_use, 1, kDays) + 1; }
int WeekGrid::ColumnCount() const { return std::clamp(data_.hour_rows, 1, kHours) + 1; }

int WeekGrid::ColumnWidth(int column) const {
  return column == 0 ? kTitleColumnWidth : std::max(hour_width_, kHourColumnWidth);
}

void WeekGrid::FitHourColumns(int width) {
  // With a width of 800 and 8 hour columns: (800 − 80) / 8 − 1 = 89, and ColumnWidth then uses 92.
  // The clamp in ColumnCount keeps the divisor at 1 or more.
  const int fitted = (width - kTitleColumnWidth) / (ColumnCount() - 1) - 1;
  if (fitted == hour_width_) return;
  hour_width_ = fitted;
  NotifyChanged();
}

int WeekGrid::Lines() const {
  // Class slots show 2 lines and the other kinds 3; a positive max_lines lowers that.
  const int lines = kind_ == EntityKind::kClass ? 2 : 3;
  return max_lines_ > 0 ? std::min(lines, max_lines_) : lines;
}

int WeekGrid::RowLines(int row) const { return row == 0 ? 1 : Lines(); }

// Rows are days and columns are hours, with row 0 and column 0 as headers.
void WeekGrid::FillCell(int row, int column, screens::GridCell& cell) const {
  if (row == 0 && column == 0) {
    cell.lines.push_back("Gün / Saat");
  } else if (row == 0) {
    cell.lines.push_back(std::to_string(column));
    cell.align = screens::GridAlign::kCenter;
  } else if (column == 0) {
    cell.lines.push_back(data_.option.day_names(row).Text());
  } else {
    FillSlot(row, column, cell);
  }
}

void WeekGrid::FillSlot(int d, int h, screens::GridCell& cell) const {
  const SlotColours colours = SlotColoursOf(data_, kind_, entity_no_, common_no_, d, h);
  cell.background = colours.background;
  cell.text = colours.text;
  // With the map shown, the slot shows the closed-teacher count instead of its texts; the colours
  // and markers stay.
  if (map_shown_) {
    cell.lines.push_back(std::to_string(map_[d][h]));
    cell.bold = true;
    cell.align = screens::GridAlign::kCenter;
  } else {
    cell.lines = WeekCellLines(data_, kind_, entity_no_, d, h);
    if (static_cast<int>(cell.lines.size()) > Lines()) cell.lines.resize(Lines());
  }
  AddSlotMarkers(data_, kind_, entity_no_, common_no_, d, h, cell);
  // The framed slot's thick green frame wins over the focus frame when both fall on the same slot.
  if (d == framed_day_ && h == framed_hour_) {
    cell.frame = week_colours::kGreen;
    cell.thick_frame = true;
  } else if (d == day_ && h == hour_) {
    cell.frame = week_colours::kFocusYellow;
  }
}

screens::GridPos WeekGrid::FocusCell() const {
  // With no focused slot, the default position is returned.
  if (day_ < 1 || hour_ < 1) return {};
  return {day_, hour_};
}

void WeekGrid::SelectCell(screens::GridPos pos) {
  if (pos.row < 1 || pos.column < 1) return;
  SetSlot(pos.row, pos.column);
}

bool WeekGrid::KeyPressed(const screens::GridKeyEvent& key) { return on_key && on_key(key.key); }

void WeekGrid::Clicked(screens::GridPos pos, screens::GridButton button) {
  if (pos.row < 1 || pos.column < 1) return;
  // Only the right button focuses the slot here; clicks on the header row or column are ignored
  // entirely.
  if (button == screens::GridButton::kRight) SetSlot(pos.row, pos.column);
  if (on_click) on_click();
}

void WeekGrid::DoubleClicked(screens::GridPos pos) {
  if (pos.row < 1 || pos.column < 1) return;
  if (on_double_click) on_double_click();
}

}  // namespace orvanta
