#include <algorithm>

#include "data/class_lesson_members.h"
#include "engine/first_members.h"
#include "output/layout_texts.h"
#include "output/lesson_texts.h"
#include "output/print_layouts.h"
#include "output/week_grid_layout.h"

namespace orvanta {
namespace {

constexpr int kThinPen = 1;
constexpr int kThickPen = 3;

// Everything the parts of a list sheet share.
struct ListSheet {
  PageCanvas& canvas;
  const PrintRequest& request;
  const LayoutUnits& units;
  EntityKind kind;
  int left = 0;
  int top = 0;
  int rh = 0;  // 4/3 h, vertically scaled
  int days = 5;
  int twm = 1;  // hour columns per day
  int first_column = 0;
  int cell_width = 0;
  bool two_shifts = false;  // the school has an afternoon class

  const SchoolData& data() const { return *request.data; }
  int w() const { return units.w; }
  int group_width() const { return twm * cell_width; }
  int right() const { return left + first_column + days * group_width(); }
  int text_lines() const { return kind == EntityKind::kRoom || request.print_rooms ? 3 : 2; }
  int column_left(int d, int col) const {
    return left + first_column + (d - 1) * group_width() + (col - 1) * cell_width;
  }
  // The y of a text in the row whose top is row_top, vertically centred.
  int text_y(int row_top) const { return row_top + (rh - units.h) / 2; }
  void Bold(bool bold) const {
    canvas.SetFont(request.settings.font_name, request.settings.font_size, bold);
  }
};

const char* TitleSuffix(EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return "  -  ÖĞRETMENLERİN HAFTALIK DERS  PROGRAMI";
    case EntityKind::kClass:
      return "  -  SINIFLARIN HAFTALIK DERS PROGRAMI";
    case EntityKind::kRoom:
      break;
  }
  return "  -  DERSLİKLERİN HAFTALIK DERS PROGRAMI";
}

int HourColumns(const SchoolData& data) {
  int most = 1;
  for (const ClssType& clss : data.classes) {
    for (int d = 1; d <= kDays; ++d) {
      if (clss.LC1(d) > 0 && clss.LC2(d) > 0) most = std::max(most, clss.LC2(d) - clss.LC1(d) + 1);
    }
  }
  return std::min(most, kHours);
}

int LongestClassName(PageCanvas& canvas, const SchoolData& data) {
  std::vector<std::string> names;
  for (const ClssType& clss : data.classes) names.push_back(clss.Clss.Text());
  return WidestText(canvas, names);
}

// The vertical lines of one band of rows: thick at the edges, after the first column and between
// day groups, thin between hour columns.
void DrawColumnLines(const ListSheet& s, int y1, int y2) {
  PageCanvas& c = s.canvas;
  c.SetPenWidth(kThinPen);
  for (int d = 1; d <= s.days; ++d) {
    for (int col = 2; col <= s.twm; ++col) DrawVertical(c, s.column_left(d, col), y1, y2);
  }
  c.SetPenWidth(kThickPen);
  DrawVertical(c, s.left, y1, y2);
  for (int d = 1; d <= s.days; ++d) DrawVertical(c, s.column_left(d, 1), y1, y2);
  DrawVertical(c, s.right(), y1, y2);
  c.SetPenWidth(kThinPen);
}

int DrawColumnHeader(const ListSheet& s, int y) {
  PageCanvas& c = s.canvas;
  s.Bold(true);
  for (int d = 1; d <= s.days; ++d) {
    c.DrawCentredText(s.column_left(d, 1), s.group_width(), s.text_y(y),
                      s.data().option.day_names(d).Text());
    for (int col = 1; col <= s.twm; ++col) {
      c.DrawCentredText(s.column_left(d, col), s.cell_width, s.text_y(y + s.rh),
                        std::to_string(col));
    }
  }
  s.Bold(false);
  c.SetPenWidth(kThinPen);
  DrawHorizontal(c, s.column_left(1, 1), s.right(), y + s.rh);
  c.SetPenWidth(kThickPen);
  DrawHorizontal(c, s.left, s.right(), y);
  DrawHorizontal(c, s.left, s.right(), y + 2 * s.rh);
  DrawColumnLines(s, y, y + 2 * s.rh);
  return y + 2 * s.rh;
}

void DrawCell(const ListSheet& s, const SlotLines& lines, int d, int col, int top) {
  if (col < 1 || col > s.twm) return;
  for (int i = 0; i < s.text_lines(); ++i) {
    if (lines[i].empty()) continue;
    s.canvas.DrawText(s.column_left(d, col) + s.w() / 4, s.text_y(top + i * s.rh), lines[i]);
  }
}

const ClssType* ClassOfSlot(const SchoolData& data, int common_no) {
  const CommonType* common = data.commons.Find(common_no);
  return common ? FirstClass(data, *common) : nullptr;
}

// The morning and the afternoon hours of a teacher's or room's class lessons.
struct ShiftLoad {
  int morning = 0;
  int afternoon = 0;
  bool both() const { return morning > 0 && afternoon > 0; }
};

template <typename Has>
ShiftLoad LoadOf(const SchoolData& data, Has has_member) {
  ShiftLoad load;
  for (const CommonType& common : data.commons) {
    if (!has_member(common)) continue;
    const ClssType* clss = FirstClass(data, common);
    (clss && IsAfternoonClass(*clss) ? load.afternoon : load.morning) += common.Wl;
  }
  return load;
}

ShiftLoad LoadOfEntity(const SchoolData& data, EntityKind kind, int no) {
  if (kind == EntityKind::kTeacher) {
    return LoadOf(data, [no](const CommonType& c) { return IsMember(c.TN, c.TX, no); });
  }
  return LoadOf(data, [no](const CommonType& c) { return IsMember(c.RN, c.RX, no); });
}

// The cells of a teacher or a room: an afternoon class's hours are renumbered from its first
// lesson hour, and go into the lower half when the block holds both shifts.
template <typename Record>
void DrawShiftCells(const ListSheet& s, const Record& record, bool two_halves, int top) {
  const int half = s.text_lines() * s.rh;
  for (int d = 1; d <= s.days; ++d) {
    for (int t = 1; t <= kHours; ++t) {
      const SlotLines lines =
          PrintSlotLines(s.data(), s.kind, record.No, d, t, s.request.print_rooms);
      if (lines[0].empty() && lines[1].empty() && lines[2].empty()) continue;
      const ClssType* clss = ClassOfSlot(s.data(), record.Cm(d, t));
      const bool afternoon = clss && IsAfternoonClass(*clss);
      const int col = afternoon ? t + 1 - clss->LC1(d) : t;
      DrawCell(s, lines, d, col, afternoon && two_halves ? top + half : top);
    }
  }
}

void DrawClassCells(const ListSheet& s, const ClssType& clss, int top) {
  for (int d = 1; d <= s.days; ++d) {
    if (clss.LC1(d) < 1) continue;
    for (int t = clss.LC1(d); t <= std::min<int>(clss.LC2(d), kHours); ++t) {
      const SlotLines lines =
          PrintSlotLines(s.data(), EntityKind::kClass, clss.No, d, t, s.request.print_rooms);
      DrawCell(s, lines, d, t - clss.LC1(d) + 1, top);
    }
  }
}

// The label column of a teacher: "RecNo- name" and the hours of each shift at its right end.
void DrawTeacherLabel(const ListSheet& s, const TeacherType& teacher, const ShiftLoad& load,
                      int top) {
  PageCanvas& c = s.canvas;
  s.Bold(true);
  c.DrawText(s.left + s.w() / 2, s.text_y(top),
             std::to_string(teacher.RecNo) + "- " + FirstCharacters(teacher.Name.Text(), 14));
  s.Bold(false);
  const int end = s.left + s.first_column - s.w() / 2;
  DrawRightAligned(c, end, s.text_y(top), std::to_string(load.morning));
  if (load.afternoon > 0)
    DrawRightAligned(c, end, s.text_y(top + s.rh), std::to_string(load.afternoon));
}

void DrawClassLabel(const ListSheet& s, const ClssType& clss, int top) {
  s.Bold(true);
  s.canvas.DrawText(s.left + s.w() / 2, s.text_y(top), clss.Clss.Text());
  if (s.two_shifts) {
    DrawRightAligned(s.canvas, s.left + s.first_column - 2 * s.w(), s.text_y(top),
                     IsAfternoonClass(clss) ? "Ö" : "S");
  }
  s.Bold(false);
}

// Draws the block of one entity at top; returns its height.
int DrawBlock(const ListSheet& s, int no, int top) {
  const int single = s.text_lines() * s.rh;
  int height = single;
  if (s.kind == EntityKind::kClass) {
    const ClssType& clss = *s.data().classes.Find(no);
    DrawClassLabel(s, clss, top);
    DrawClassCells(s, clss, top);
  } else {
    const ShiftLoad load = LoadOfEntity(s.data(), s.kind, no);
    if (load.both()) height *= 2;
    if (s.kind == EntityKind::kTeacher) {
      const TeacherType& teacher = *s.data().teachers.Find(no);
      DrawTeacherLabel(s, teacher, load, top);
      DrawShiftCells(s, teacher, load.both(), top);
    } else {
      const RoomType& room = *s.data().rooms.Find(no);
      s.Bold(true);
      s.canvas.DrawText(s.left + s.w() / 2, s.text_y(top), room.Room.Text());
      s.Bold(false);
      DrawShiftCells(s, room, load.both(), top);
    }
  }
  DrawColumnLines(s, top, top + height);
  s.canvas.SetPenWidth(kThickPen);
  DrawHorizontal(s.canvas, s.left, s.right(), top + height);
  s.canvas.SetPenWidth(kThinPen);
  return height;
}

ListSheet MakeListSheet(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units) {
  ListSheet s{canvas, request, units, EntityKindOf(request.print_type)};
  const SchoolData& data = *request.data;
  s.left = request.settings.left_margin * request.settings.left_margin;
  s.top = request.settings.top_margin * request.settings.top_margin;
  s.rh = RoundUnits(4.0 / 3.0 * units.h * units.vs);
  s.days = std::clamp(data.days_in_use, 1, kDays);
  s.twm = HourColumns(data);
  s.first_column =
      s.kind == EntityKind::kTeacher ? 22 * units.w : LongestClassName(canvas, data) + 4 * units.w;
  const int longest = LongestCellText(canvas, data, s.kind, request.print_rooms);
  s.cell_width = RoundUnits((longest + units.w / 2) * units.hs);
  s.two_shifts = HasTwoShifts(data);
  return s;
}

// Whether the next block must go to a new page after a block of height at y.
bool PageFull(const ListSheet& s, int y, int height) {
  const int needed = s.kind == EntityKind::kClass ? height : 2 * height;
  return y + needed > s.canvas.PageHeight();
}

}  // namespace

void LayOutListSheet(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units) {
  const ListSheet s = MakeListSheet(canvas, request, units);
  s.Bold(true);
  canvas.DrawCentredText(0, canvas.PageWidth(), s.top + s.rh,
                         request.data->option.header_lines[2].Text() + TitleSuffix(s.kind));
  s.Bold(false);
  int y = DrawColumnHeader(s, s.top + 2 * s.rh);
  const std::vector<int> nos = EntitiesOf(*request.data, s.kind);
  for (size_t i = 0; i < nos.size(); ++i) {
    const int height = DrawBlock(s, nos[i], y);
    y += height;
    if (i + 1 == nos.size() || !PageFull(s, y, height)) continue;
    if (!canvas.Printing()) return;
    canvas.NewPage();
    y = DrawColumnHeader(s, s.top);
  }
}

}  // namespace orvanta
