/*
 * Lays out print type 11, the class lessons of each class. After the date, the option header and a
 * centred bold title, it draws one block per class whose LET is non-zero: a boxed bold class line,
 * the column titles, one row per class lesson the class belongs to, then a closing double rule.
 * ClassLessonsPage bundles the canvas, request, units and table so the helpers share one state. A
 * block that would cross a limit 4 h above the page bottom starts a new page while printing. In
 * the preview, drawing stops at the first page.
 */
#include <algorithm>

#include "data/class_lesson_members.h"
#include "engine/first_members.h"
#include "output/list_table.h"
#include "output/print_layouts.h"

namespace orvanta {
namespace {

// Everything the blocks of the document share.
struct ClassLessonsPage {
  PageCanvas& canvas;
  const PrintRequest& request;
  const LayoutUnits& units;
  ListTable& table;
  int x0 = 0;

  const SchoolData& data() const { return *request.data; }
  int rh() const { return table.row_height(); }
  // The gap between the two lines that close a block.
  int double_line_gap() const { return std::max(2, units.h / 4); }
  // A width of n characters scaled horizontally; for example n = 20, w = 10 and hs = 1.2 give 240.
  int scaled_w(int n) const { return RoundUnits(n * units.w * units.hs); }
};

// Keeps data order; the pointers point into data.commons, so the data must not change while they
// are used.
std::vector<const CommonType*> CommonsOfClass(const SchoolData& data, int class_no) {
  std::vector<const CommonType*> commons;
  for (const CommonType& common : data.commons) {
    if (IsMember(common.CN, common.CX, class_no)) commons.push_back(&common);
  }
  return commons;
}

// The first teacher in list order whose Clss is the class; empty when no teacher has it.
std::string ClassTeacherName(const SchoolData& data, int class_no) {
  for (const TeacherType& teacher : data.teachers) {
    if (teacher.Clss == class_no) return teacher.Name.Text();
  }
  return {};
}

// A class lesson given by several teachers under one joint name shows that name.
std::string TeacherText(const SchoolData& data, const CommonType& common) {
  // use_tn with an empty joint name falls back to the first teacher's name.
  if (common.use_tn && !common.tn_name.Text().empty()) return common.tn_name.Text();
  const TeacherType* teacher = FirstTeacher(data, common);
  return teacher ? teacher->Name.Text() : std::string();
}

std::vector<std::string> RowTexts(const SchoolData& data, const CommonType& common) {
  const LessonType* lesson = data.lessons.Find(common.Le);
  // RN(1) is read only when the lesson has at least one room; otherwise the room cell stays empty.
  const RoomType* room = common.RX >= 1 ? data.rooms.Find(common.RN(1)) : nullptr;
  return {lesson ? lesson->Lesson.Text() : std::string(), std::to_string(common.Wl),
          room ? room->Room.Text() : std::string(), TeacherText(data, common)};
}

// Counts the class line, the titles and the rows, plus the double-rule gap, but not the empty row
// DrawClassBlock leaves after the block. For example, 3 rows with rh = 20 and a gap of 4 give 5 *
// 20 + 4 = 104.
int BlockHeight(const ClassLessonsPage& p, size_t rows) {
  return static_cast<int>(rows + 2) * p.rh() + p.double_line_gap();
}

// The boxed bold line that opens a class's block.
void DrawClassLine(const ClassLessonsPage& p, const ClssType& clss, int commons, int top) {
  PageCanvas& c = p.canvas;
  // Centres a line of height h vertically in the row.
  const int text_y = top + (p.rh() - p.units.h) / 2;
  // Bold goes through the table because it resets the canvas font from the settings; Bold(false)
  // restores the normal face before the rules.
  p.table.Bold(true);
  c.DrawText(p.x0 + p.units.w / 2, text_y, "Sınıfın Adı : " + clss.Clss.Text());
  c.DrawText(p.x0 + p.scaled_w(20), text_y, "Ders Sayısı : " + std::to_string(commons));
  c.DrawText(p.x0 + p.scaled_w(37), text_y, "Ders Saati Toplamı : " + std::to_string(clss.LET));
  c.DrawText(p.x0 + p.scaled_w(55), text_y,
             "Sınıf Öğretmeni : " + ClassTeacherName(p.data(), clss.No));
  p.table.Bold(false);
  // The class line is boxed by hand with two rules and two side lines; no frame is drawn around
  // the rows.
  p.table.DrawRule(top);
  p.table.DrawRule(top + p.rh());
  c.DrawLine(p.table.left(), top, p.table.left(), top + p.rh());
  c.DrawLine(p.table.right(), top, p.table.right(), top + p.rh());
}

// Draws the block of one class at top; returns the y where the next block starts.
int DrawClassBlock(const ClassLessonsPage& p, const ClssType& clss,
                   const std::vector<const CommonType*>& commons, int top) {
  DrawClassLine(p, clss, static_cast<int>(commons.size()), top);
  int y = p.table.DrawTitles(top + p.rh());
  for (const CommonType* common : commons) y = p.table.DrawRow(y, RowTexts(p.data(), *common));
  p.table.DrawRule(y);
  p.table.DrawRule(y + p.double_line_gap());
  // Adds one empty row below the second rule as space before the next block.
  return y + p.double_line_gap() + p.rh();
}

}  // namespace

void LayOutLessonsInClasses(PageCanvas& canvas, const PrintRequest& request,
                            const LayoutUnits& units) {
  const SchoolData& data = *request.data;
  // The margins count character widths and vertically scaled line heights.
  const int x0 = units.w * request.settings.left_margin;
  const int y0 = RoundUnits(units.h * units.vs) * request.settings.top_margin;
  // Rows are 4/3 of the scaled line height; for example h = 12 and vs = 1 give 16.
  const int rh = RoundUnits(4.0 / 3.0 * units.h * units.vs);
  ListTable table(canvas, request.settings, units,
                  {{"Dersin Adı", 35}, {"HDS", 4, true}, {"Derslik", 23}, {"Öğretmeni", 25}}, x0,
                  rh);
  const ClassLessonsPage p{canvas, request, units, table, x0};
  // Places the date near the right edge, clamped to 0 on a narrow page.
  const int date_x = std::max(0, canvas.PageWidth() - 4 * x0 - 10 * units.w);
  canvas.DrawText(date_x, y0, request.texts.document_date);
  int y = DrawDocumentHeader(canvas, data.option, request.settings, units, y0);
  table.Bold(true);
  canvas.DrawCentredText(0, canvas.PageWidth(), y, "SINIFLARDA OKUTULAN DERSLER");
  table.Bold(false);
  y += 2 * rh;
  bool page_has_blocks = false;
  const int limit = canvas.PageHeight() - 4 * units.h;
  for (const ClssType& clss : data.classes) {
    // A class with no lesson hours gets no block at all.
    if (clss.LET == 0) continue;
    const std::vector<const CommonType*> commons = CommonsOfClass(data, clss.No);
    // page_has_blocks lets the first block on a page be drawn even when it is too tall, so an
    // oversized block cannot force endless page breaks.
    if (y + BlockHeight(p, commons.size()) > limit && page_has_blocks) {
      if (!canvas.Printing()) return;  // the preview shows the first page
      canvas.NewPage();
      // Continuation pages start at the top margin, without the header or the title.
      y = y0;
    }
    y = DrawClassBlock(p, clss, commons, y);
    page_has_blocks = true;
  }
}

}  // namespace orvanta
