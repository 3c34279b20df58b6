/*
 * Fills one RecordGrid cell at a time. The caller passes a record No and a 1-based column, and the
 * function appends lines and sets alignment, bold or text colour on the given cell. An unknown No
 * or column leaves the cell untouched.
 */
#include "definitions/class_lesson_cells.h"

#include "definitions/class_lesson_lists.h"
#include "definitions/settlement_form.h"

namespace orvanta {

namespace {

constexpr screens::GridColor kMaroon = screens::GridColor::Rgb(128, 0, 0);

void Number(int value, screens::GridCell& cell) {
  cell.lines.push_back(std::to_string(value));
  cell.align = screens::GridAlign::kRight;
}

}  // namespace

void LessonCell(const SchoolData& data, int lesson_no, int column, screens::GridCell& cell) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  if (lesson == nullptr) return;
  if (column == 1) cell.lines.push_back(lesson->Lesson.Text());
  // Zero hours leave the hours cell blank.
  if (column == 2 && lesson->Wl != 0) Number(lesson->Wl, cell);
}

void ClassLessonCell(const SchoolData& data, int common_no, int column, screens::GridCell& cell) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr) return;
  // Set before the switch, so every column of a fixed-position class lesson is maroon.
  if (common->spr > 0) cell.text = kMaroon;
  switch (column) {
    case 1:
      cell.lines = ClassLines(data, *common);
      cell.bold = common->CX > 1;
      return;
    case 2:
      cell.lines.push_back(LessonName(data, common->Le));
      return;
    case 3:
      // Unlike LessonCell, the hours are written even when Wl is 0.
      Number(common->Wl, cell);
      return;
    case 4:
      cell.lines.push_back(SettlementFormText(common->LF));
      return;
  }
}

}  // namespace orvanta
