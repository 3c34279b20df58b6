/*
 * Builds and draws the table of an entity's class lessons shown under its hand program.
 * LessonListOf sets four columns by entity kind and fills one row per entry from LessonTexts.
 * DrawLessonList then draws the bold titles and the rows, and frames them with a horizontal line
 * at every row boundary and a vertical line at every column edge. Column widths are counted in w
 * units.
 */
#include "output/lesson_list_layout.h"

#include "data/class_lesson_members.h"
#include "output/layout_texts.h"
#include "output/lesson_texts.h"

namespace orvanta {
namespace {

std::string TeacherName(const SchoolData& data, int teacher_no) {
  const TeacherType* teacher = data.teachers.Find(teacher_no);
  return teacher ? teacher->Name.Text() : std::string();
}

void AddTeacherRows(const SchoolData& data, int teacher_no, LessonList& list) {
  list.columns = {{"Sınıf", 10}, {"Dersin Adı", 30}, {"HDS", 5, true}, {"Derslik", 20}};
  for (const CommonType& common : data.commons) {
    if (!IsMember(common.TN, common.TX, teacher_no)) continue;
    // The texts are taken for this teacher, so the lesson shown is the one this teacher teaches in
    // the class lesson.
    const TStrObj t = LessonTexts(data, common, teacher_no);
    list.rows.push_back({t.class_text, t.lesson_name, t.weekly_hours, t.room_name});
  }
}

void AddClassRows(const SchoolData& data, int class_no, LessonList& list) {
  list.columns = {{"Dersin Adı", 30}, {"HDS", 5, true}, {"Öğretmen", 25}, {"Derslik", 10}};
  for (const CommonType& common : data.commons) {
    // Class lessons with a nonzero spr are left out.
    if (!IsMember(common.CN, common.CX, class_no) || common.spr != 0) continue;
    // One row per teacher of the class lesson, i from 1 to MemberCount(TX); for example, two
    // teachers give two rows with the same lesson.
    for (int i = 1; i <= MemberCount(common.TX); ++i) {
      const TStrObj t = LessonTexts(data, common, common.TN(i));
      list.rows.push_back(
          {t.lesson_name, t.weekly_hours, TeacherName(data, common.TN(i)), t.room_name});
    }
  }
}

void AddRoomRows(const SchoolData& data, int room_no, LessonList& list) {
  list.columns = {{"Sınıf", 10}, {"Dersin Adı", 30}, {"HDS", 5, true}, {"Öğretmen", 30}};
  for (const CommonType& common : data.commons) {
    if (!IsMember(common.RN, common.RX, room_no)) continue;
    // With no teacher given, LessonTexts uses the first teacher, whose full name fills the last
    // column.
    const TStrObj t = LessonTexts(data, common);
    list.rows.push_back({t.class_text, t.lesson_name, t.weekly_hours, t.first_teacher_name});
  }
}

// Draws one row of the table; titles centred in their columns, entries left-aligned unless the
// column centres them.
void DrawRow(PageCanvas& canvas, const LessonList& list, const std::vector<std::string>& texts,
             bool titles, int w, int x0, int text_y) {
  // texts needs at least one entry per column; the builders above always give four texts for four
  // columns.
  int left = x0;
  for (size_t c = 0; c < list.columns.size(); ++c) {
    const int width = list.columns[c].width_in_w * w;
    if (titles || list.columns[c].centred) {
      canvas.DrawCentredText(left, width, text_y, texts[c]);
    } else {
      // Left-aligned entries are indented by half a w.
      canvas.DrawText(left + w / 2, text_y, texts[c]);
    }
    left += width;
  }
}

}  // namespace

LessonList LessonListOf(const SchoolData& data, EntityKind kind, int entity_no) {
  LessonList list;
  switch (kind) {
    case EntityKind::kTeacher:
      AddTeacherRows(data, entity_no, list);
      break;
    case EntityKind::kClass:
      AddClassRows(data, entity_no, list);
      break;
    case EntityKind::kRoom:
      AddRoomRows(data, entity_no, list);
      break;
  }
  return list;
}

int DrawLessonList(PageCanvas& canvas, const PrintSettings& settings, const LayoutUnits& units,
                   const LessonList& list, int x0, int y) {
  const int w = units.w, step = RoundUnits(1.5 * units.h);
  int right = x0;
  for (const LessonListColumn& column : list.columns) right += column.width_in_w * w;
  std::vector<std::string> titles;
  for (const LessonListColumn& column : list.columns) titles.push_back(column.title);
  canvas.SetFont(settings.font_name, settings.font_size, true);
  DrawRow(canvas, list, titles, true, w, x0, y + units.h / 4);
  canvas.SetFont(settings.font_name, settings.font_size, false);
  for (size_t r = 0; r < list.rows.size(); ++r) {
    DrawRow(canvas, list, list.rows[r], false, w, x0,
            y + static_cast<int>(r + 1) * step + units.h / 4);
  }
  // Example: 3 rows with step 15 give bottom = y + 60, and the loop below draws 5 lines, at y,
  // y+15, ..., y+60.
  const int bottom = y + static_cast<int>(list.rows.size() + 1) * step;
  for (int line_y = y; line_y <= bottom; line_y += step) DrawHorizontal(canvas, x0, right, line_y);
  int left = x0;
  // Vertical lines go at the left edge and after each column, one more than the column count.
  DrawVertical(canvas, left, y, bottom);
  for (const LessonListColumn& column : list.columns) {
    left += column.width_in_w * w;
    DrawVertical(canvas, left, y, bottom);
  }
  return bottom;
}

}  // namespace orvanta
