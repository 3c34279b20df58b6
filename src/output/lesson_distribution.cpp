/*
 * Prints the teachers' lesson distribution table. Each teacher gets a block listing every lesson
 * taught, its weekly hours, the teacher's total hours in it and the wrapped list of classes.
 * TaughtLessonsOf groups the teacher's class lessons by lesson, BlockOf turns the groups into cell
 * texts and wrapped class lines, and DrawTeacherBlock draws them into a ListTable.
 * LayOutLessonDistribution starts a new page when a whole block would not fit. The page-break test
 * and the drawn height both use TeacherBlock::lines.
 */
#include <algorithm>

#include "data/class_lesson_members.h"
#include "engine/first_members.h"
#include "output/layout_texts.h"
#include "output/list_table.h"
#include "output/print_layouts.h"
#include "tables/week_cells.h"

namespace orvanta {
namespace {

// These are indices into the six columns built in LayOutLessonDistribution and must follow any
// change of column order.
constexpr size_t kNameColumn = 1;
constexpr size_t kLessonColumn = 2;
constexpr size_t kClassesColumn = 5;

// One lesson a teacher teaches, with the classes of the class lessons it is taught in.
struct TaughtLessonLine {
  const LessonType* lesson = nullptr;
  int hours = 0;  // the sum of Wl of the teacher's class lessons of this lesson
  std::vector<std::string> classes;
};

// The teacher's lessons in the order they first appear in the class lesson list.
std::vector<TaughtLessonLine> TaughtLessonsOf(const SchoolData& data, int teacher_no) {
  std::vector<TaughtLessonLine> lessons;
  for (const CommonType& common : data.commons) {
    if (!IsMember(common.TN, common.TX, teacher_no)) continue;
    const LessonType* lesson = TaughtLesson(data, common, teacher_no);
    // A class lesson that has the teacher but for which TaughtLesson finds no lesson is skipped.
    if (lesson == nullptr) continue;
    auto it = std::find_if(lessons.begin(), lessons.end(),
                           [lesson](const TaughtLessonLine& l) { return l.lesson == lesson; });
    // Lessons are matched by record pointer through a linear search. A new lesson is appended,
    // which keeps first-appearance order.
    if (it == lessons.end()) it = lessons.insert(lessons.end(), {lesson});
    // Example: two class lessons of one lesson with Wl 2 and 3 give hours 5 and two class names.
    it->hours += common.Wl;
    // Adds one name per class lesson that has a first class, with duplicates kept.
    if (const ClssType* clss = FirstClass(data, common)) it->classes.push_back(clss->Clss.Text());
  }
  return lessons;
}

// A lesson's lines in the block: its wrapped classes, at least one line.
struct LessonBlockPart {
  std::vector<std::string> texts;  // lesson name, weekly hours, the teacher's hours
  std::vector<std::string> class_lines;
  // A lesson without classes still takes one line for its texts.
  int lines() const { return std::max<int>(1, class_lines.size()); }
};

struct TeacherBlock {
  std::vector<LessonBlockPart> parts;
  int lines() const {
    int n = 0;
    for (const LessonBlockPart& part : parts) n += part.lines();
    // A teacher with no lessons still gets one line for the number and name.
    return std::max(1, n);
  }
};

TeacherBlock BlockOf(PageCanvas& canvas, const SchoolData& data, const ListTable& table,
                     int teacher_no, int w) {
  TeacherBlock block;
  const int wrap_width = table.column_width(kClassesColumn) - w;
  for (const TaughtLessonLine& line : TaughtLessonsOf(data, teacher_no)) {
    // The lesson name is cut to 22 characters, matching the 22 w width of its column.
    block.parts.push_back({{FirstCharacters(line.lesson->Lesson.Text(), 22),
                            std::to_string(line.lesson->Wl), std::to_string(line.hours)},
                           WrapWords(canvas, line.classes, wrap_width)});
  }
  return block;
}

// Draws the block at top; returns the y below it.
int DrawTeacherBlock(ListTable& table, const TeacherType& teacher, const TeacherBlock& block,
                     int top) {
  const int rh = table.row_height();
  table.DrawRule(top);
  // The number and name are written only on the block's top line.
  table.DrawRow(top, {std::to_string(teacher.RecNo), FirstCharacters(teacher.Name.Text(), 19)});
  int y = top;
  for (size_t p = 0; p < block.parts.size(); ++p) {
    const LessonBlockPart& part = block.parts[p];
    // Between lessons the rule starts at the lesson column; the first lesson sits under the
    // full-width rule above.
    if (p > 0) table.DrawRule(y, kLessonColumn);
    for (size_t c = 0; c < part.texts.size(); ++c)
      table.DrawCell(kLessonColumn + c, y, part.texts[c]);
    for (size_t l = 0; l < part.class_lines.size(); ++l) {
      table.DrawCell(kClassesColumn, y + static_cast<int>(l) * rh, part.class_lines[l]);
    }
    y += part.lines() * rh;
  }
  // Uses block.lines() rather than y, so an empty block still advances one row.
  return top + block.lines() * rh;
}

}  // namespace

void LayOutLessonDistribution(PageCanvas& canvas, const PrintRequest& request,
                              const LayoutUnits& units) {
  const SchoolData& data = *request.data;
  const int left = request.settings.left_margin * request.settings.left_margin;
  const int top_margin = request.settings.top_margin * request.settings.top_margin;
  // Rows are 4/3 of h times vs, rounded.
  const int rh = RoundUnits(4.0 / 3.0 * units.h * units.vs);
  ListTable table(canvas, request.settings, units,
                  {{"No", 4, true},
                   {"Adı Soyadı", 20},
                   {"Dersin Adı", 22},
                   {"HDS", 3, true},
                   {"Top", 4, true},
                   {"Sınıflar", 32}},
                  left, rh);
  int y = DrawDocumentHeader(canvas, data.option, request.settings, units, top_margin);
  table.Bold(true);
  canvas.DrawCentredText(0, canvas.PageWidth(), y, "ÖĞRETMENLERİN DERS DAĞILIMLARI");
  table.Bold(false);
  y += 2 * rh;
  int top = y;
  y = table.DrawTitles(y);
  const int limit = canvas.PageHeight() - 4 * units.h;
  for (const TeacherType& teacher : data.teachers) {
    const TeacherBlock block = BlockOf(canvas, data, table, teacher.No, units.w);
    // A page breaks only when something lies below top + rh, so a block taller than a page is
    // drawn on the page where it starts.
    const bool page_has_rows = y > top + rh;
    if (y + block.lines() * rh >= limit && page_has_rows) {
      table.DrawFrame(top, y);
      if (!canvas.Printing()) return;  // the preview shows the first page
      canvas.NewPage();
      // Later pages start at the top margin with the column titles only, without the document
      // header or heading.
      top = top_margin;
      y = table.DrawTitles(top);
    }
    y = DrawTeacherBlock(table, teacher, block, y);
  }
  // Closes the frame of the last page.
  table.DrawFrame(top, y);
}

}  // namespace orvanta
