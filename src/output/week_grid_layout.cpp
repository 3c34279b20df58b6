/*
 * Draws the week grid of one hand program onto a PageCanvas, with days as rows and hours as
 * columns, or the other way round. Each direction fills a GridShape from the layout units and the
 * day and hour counts, draws the frame with DrawGridLines, then writes the header texts and, in
 * each cell, the first three lines PrintSlotLines gives. Cell widths of the days-vertical grid
 * come from the widest text any cell could show, so they depend on the font the canvas has when it
 * is called. Both return a y below the grid for whatever is drawn next.
 */
#include "output/week_grid_layout.h"

#include <algorithm>

#include "data/hour_rows.h"
#include "output/layout_texts.h"
#include "output/lesson_texts.h"

namespace orvanta {
namespace {

// Appends in list order to texts, which accumulates over several calls.
template <typename Record, typename TextOf>
void Collect(const RecordList<Record>& list, TextOf text_of, std::vector<std::string>& texts) {
  for (const Record& record : list) texts.push_back(text_of(record));
}

// Lesson short names always count. A kind's own names are left out: a teacher's cells show
// classes, joint class texts and rooms; a class's show teachers and rooms; a room's show classes,
// joint texts and teachers. Rooms count only with with_rooms.
std::vector<std::string> CellTexts(const SchoolData& data, EntityKind kind, bool with_rooms) {
  std::vector<std::string> texts;
  Collect(
      data.lessons, [](const LessonType& r) { return r.SLesson.Text(); }, texts);
  const auto class_texts = [&] {
    Collect(
        data.classes, [](const ClssType& r) { return r.Clss.Text(); }, texts);
    Collect(
        data.commons, [](const CommonType& r) { return r.use_cn ? r.cn_name.Text() : ""; }, texts);
  };
  const auto teacher_texts = [&] {
    Collect(
        data.teachers, [](const TeacherType& r) { return r.SName.Text(); }, texts);
  };
  const auto room_texts = [&] {
    Collect(
        data.rooms, [](const RoomType& r) { return r.SRoom.Text(); }, texts);
  };
  if (kind != EntityKind::kClass) class_texts();
  if (kind != EntityKind::kTeacher) teacher_texts();
  if (kind != EntityKind::kRoom && with_rooms) room_texts();
  return texts;
}

// The row height of the days-vertical grid in h, before the vertical scale.
double DayRowHeight(EntityKind kind, bool with_rooms) {
  switch (kind) {
    case EntityKind::kTeacher:
      // With rooms a teacher row is 3 2/3 h tall: h 12 gives 44 before the vertical scale.
      return with_rooms ? 3.0 + 2.0 / 3.0 : 3.0;
    case EntityKind::kClass:
      return with_rooms ? 4.0 : 3.0;
    case EntityKind::kRoom:
      break;
  }
  // Room grids are 4 h tall whatever with_rooms says.
  return 4.0;
}

// The three lines of a cell whose top is top.
void DrawCellLines(PageCanvas& canvas, const SlotLines& lines, int x, int top, int h) {
  // Line i sits i·h below top + h/3: with h 12 and top 100 the lines fall at 104, 116 and 128. An
  // empty line is skipped but keeps its place.
  for (int i = 0; i < 3; ++i) {
    if (!lines[i].empty()) canvas.DrawText(x, top + h / 3 + i * h, lines[i]);
  }
}

struct GridShape {
  int rows = 0;          // below the title row
  int columns = 0;       // after the first column
  int first_column = 0;  // width
  int cell_width = 0;
  int row_height = 0;
};

// The frame: a horizontal line above every row and below the last, a vertical one at the left,
// after the first column and after every column.
void DrawGridLines(PageCanvas& canvas, const GridShape& g, int x0, int y) {
  const int right = x0 + g.first_column + g.columns * g.cell_width;
  // Row 0 is the title row, so the frame spans rows + 1 row heights.
  const int bottom = y + (g.rows + 1) * g.row_height;
  // Draws rows + 2 horizontal lines: one above the title row and one below each row.
  for (int i = 0; i <= g.rows + 1; ++i) DrawHorizontal(canvas, x0, right, y + i * g.row_height);
  DrawVertical(canvas, x0, y, bottom);
  // Draws columns + 1 verticals from the end of the first column onward, besides the one at x0.
  for (int c = 0; c <= g.columns; ++c) {
    DrawVertical(canvas, x0 + g.first_column + c * g.cell_width, y, bottom);
  }
}

int DaysInUse(const SchoolData& data) { return std::clamp(data.days_in_use, 1, kDays); }

}  // namespace

int LongestCellText(PageCanvas& canvas, const SchoolData& data, EntityKind kind, bool with_rooms) {
  return WidestText(canvas, CellTexts(data, kind, with_rooms));
}

int DrawWeekDaysVertical(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units,
                         EntityKind kind, int x0, int y) {
  const SchoolData& data = *request.data;
  const OptionType& option = data.option;
  const int w = units.w, h = units.h;
  GridShape g;
  g.rows = DaysInUse(data);
  g.columns = ComputeHourRows(data);
  g.first_column = 10 * w;
  // The width counts room names even when print_rooms is off, and then takes the horizontal scale.
  // The row height uses request.print_rooms and the vertical scale.
  g.cell_width = RoundUnits((LongestCellText(canvas, data, kind, true) + w) * units.hs);
  g.row_height = RoundUnits(DayRowHeight(kind, request.print_rooms) * h * units.vs);
  DrawGridLines(canvas, g, x0, y);
  for (int t = 1; t <= g.columns; ++t) {
    const int left = x0 + g.first_column + (t - 1) * g.cell_width;
    // In the title row, the hour number sits at h/2 and its start time at 2h.
    canvas.DrawText(left + 2 * w, y + h / 2, std::to_string(t));
    canvas.DrawText(left + w, y + 2 * h, option.hour_start_texts(t).Text());
  }
  for (int d = 1; d <= g.rows; ++d) {
    const int top = y + d * g.row_height;
    canvas.DrawText(x0 + w, top + h, option.day_names(d).Text());
    for (int t = 1; t <= g.columns; ++t) {
      const SlotLines lines =
          PrintSlotLines(data, kind, request.entity_no, d, t, request.print_rooms);
      DrawCellLines(canvas, lines, x0 + g.first_column + (t - 1) * g.cell_width + w / 2, top, h);
    }
  }
  // Leaves one extra h below the frame.
  return y + h + (g.rows + 1) * g.row_height;
}

int DrawWeekDaysHorizontal(PageCanvas& canvas, const PrintRequest& request,
                           const LayoutUnits& units, int x0, int y) {
  const SchoolData& data = *request.data;
  const OptionType& option = data.option;
  const int w = units.w, h = units.h;
  GridShape g;
  g.rows = ComputeHourRows(data);
  g.columns = DaysInUse(data);
  g.first_column = 6 * w;
  // Cells are a fixed 10 w wide, whatever their texts.
  g.cell_width = RoundUnits(10 * w * units.hs);
  // 3.5 h with rooms, 2 1/3 h without.
  const double row_in_h = request.print_rooms ? 3.5 : 2.0 + 1.0 / 3.0;
  g.row_height = RoundUnits(row_in_h * h * units.hs);
  DrawGridLines(canvas, g, x0, y);
  for (int d = 1; d <= g.columns; ++d) {
    canvas.DrawCentredText(x0 + g.first_column + (d - 1) * g.cell_width, g.cell_width, y + h / 2,
                           option.day_names(d).Text());
  }
  for (int t = 1; t <= g.rows; ++t) {
    const int top = y + t * g.row_height;
    canvas.DrawText(x0 + w, top + h / 3, std::to_string(t));
    canvas.DrawText(x0 + w / 2, top + h / 3 + h, option.hour_start_texts(t).Text());
    for (int d = 1; d <= g.columns; ++d) {
      const SlotLines lines =
          PrintSlotLines(data, EntityKind::kTeacher, request.entity_no, d, t, request.print_rooms);
      DrawCellLines(canvas, lines, x0 + g.first_column + (d - 1) * g.cell_width + w / 2, top, h);
    }
  }
  return y + (g.rows + 1) * g.row_height;
}

}  // namespace orvanta
