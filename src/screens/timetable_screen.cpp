/*
 * Implements the shared behaviour of the teacher, class and room timetable screens. The
 * constructor wires the grids' callbacks to the screen's handlers. Selecting an entity refills the
 * class-lesson list, and every selection repaints the week through ShowWeek and then tells the
 * view through Changed. FormActivate and Refresh rebuild both lists from the EntityRows and
 * CommonRows the subclass supplies. The free functions at the end build the cells of the list
 * rows.
 */
#include "screens/timetable_screen.h"

#include <algorithm>

#include "data/hour_rows.h"
#include "definitions/class_lesson_lists.h"
#include "engine/class_lesson_members.h"
#include "screens/week_slot.h"

namespace orvanta {

TimetableScreen::TimetableScreen(AppContext& app, TimetableHost& host, EntityKind kind,
                                 std::vector<ListGridColumn> entity_columns,
                                 std::vector<ListGridColumn> common_columns)
    : app_(app),
      host_(host),
      kind_(kind),
      entity_grid_(std::move(entity_columns)),
      common_grid_(std::move(common_columns)),
      week_(app.data, kind) {
  // The lambdas hold this; the grids are members and the screen cannot be copied, so the pointer
  // lives exactly as long as the callbacks.
  entity_grid_.on_select = [this] { EntityGridClick(); };
  common_grid_.on_select = [this] { CommonGridClick(); };
  week_.on_click = [this] { Grid1Click(); };
  week_.on_double_click = [this] { Grid1DblClick(); };
}

// The base screen has no row teacher and returns 0; screens that have one override this.
int TimetableScreen::row_teacher_no() const { return 0; }

bool TimetableScreen::BuildList() {
  entity_grid_.SetRows(EntityRows());
  return !entity_grid_.rows().empty();
}

void TimetableScreen::FormActivate() {
  // The hour rows are recomputed first because the week grid's column count reads data.hour_rows.
  app_.data.hour_rows = ComputeHourRows(app_.data);
  PrepareActivation();
  entity_grid_.SetRows(EntityRows());
  entity_grid_.SelectIndex(0);
  common_grid_.SetRows(CommonRows());
  common_grid_.SelectIndex(0);
  // Day 0 means no focused slot, so the first activation focuses day 1, hour 1; later activations
  // keep the earlier focus.
  if (week_.day() == 0) week_.SetSlot(1, 1);
  const int handed_entity = HandedOverEntity();
  // The class lesson is searched only after the handed-over entity was found, because
  // FindGridEntity has just refilled the class-lesson list with that entity's rows.
  if (handed_entity > 0 && FindGridEntity(handed_entity)) {
    FindGridCommon(app_.timetable.common_no, app_.timetable.teacher_no);
  }
  ShowWeek();
  Changed();
}

void TimetableScreen::OpenPrintDialog() {
  PrintHandOver& print = app_.print;
  print.entity_kind = kind_;
  print.EntityNo(kind_) = entity_no();
  print.entity_nos.clear();
  app_.ShowScreen(ScreenId::kPrintDialog);
  // The dialog may have changed the entity number in the hand-over, so it is read again only after
  // the dialog returns.
  const int shown = print.EntityNo(kind_);
  TimetableHandOver& hand_over = app_.timetable;
  // The class lesson is handed on only when the dialog ended on the same entity; otherwise it is
  // 0, which FindGridCommon rejects, so the first row stays selected.
  hand_over.common_no = shown == entity_no() ? common_no() : 0;
  if (kind_ == EntityKind::kTeacher) hand_over.teacher_no = shown;
  if (kind_ == EntityKind::kClass) hand_over.class_no = shown;
  if (kind_ == EntityKind::kRoom) hand_over.room_no = shown;
  FormActivate();
}

void TimetableScreen::EntityGridClick() {
  // Another entity has other class lessons, so the list is refilled and its first row selected;
  // any closedness map shown is hidden.
  common_grid_.SetRows(CommonRows());
  common_grid_.SelectIndex(0);
  week_.HideMap();
  ShowWeek();
  Changed();
}

void TimetableScreen::CommonGridClick() {
  week_.HideMap();
  ShowWeek();
  Changed();
}

bool TimetableScreen::FindGridEntity(int no) {
  if (!entity_grid_.SelectNo(no)) return false;
  EntityGridClick();
  return true;
}

bool TimetableScreen::FindGridCommon(int common_no, int teacher_no) {
  // A number of 0 or less selects nothing and returns false.
  if (common_no <= 0) return false;
  // When a teacher is given, the row matching both the class lesson and that teacher is tried
  // first; otherwise, or if that fails, the first row with the class lesson alone is selected.
  const bool found = (teacher_no > 0 && common_grid_.SelectNo(common_no, teacher_no)) ||
                     common_grid_.SelectNo(common_no);
  if (found) CommonGridClick();
  return found;
}

void TimetableScreen::Grid1Click() {
  week_.HideMap();
  Changed();
}

void TimetableScreen::Grid1DblClick() {
  // Without a focused slot the double click does nothing.
  if (week_.day() < 1 || week_.hour() < 1) return;
  if (ManualDoubleClick(app_.data, kind_, entity_no(), week_.day(), week_.hour(), common_no())) {
    // The screen is rebuilt only when ManualDoubleClick reports that something changed.
    Refresh();
  }
}

void TimetableScreen::ToggleFocusedSlot() {
  const int d = week_.day();
  const int h = week_.hour();
  const EntityGrids grids = GridsOf(app_.data, kind_, entity_no());
  // Nothing happens for an unknown entity or an unfocused slot.
  if (!grids.exists() || d < 1 || h < 1) return;
  // The wanted state is the opposite of the entity's current Mv at the slot.
  ToggleSlot(app_.data, kind_, entity_no(), d, h, !(*grids.Mv)(d, h));
  Refresh();
}

void TimetableScreen::Refresh() {
  entity_grid_.SetRows(EntityRows());
  common_grid_.SetRows(CommonRows());
  ShowWeek();
  Changed();
}

void TimetableScreen::ShowWeek() { week_.Show(entity_no(), common_no()); }

ListCell ClassNamesCell(const SchoolData& data, const CommonType& common) {
  ListCell cell = NamesCell(ClassLines(data, common));
  // Bold when the class lesson has more than one class member.
  cell.bold = MemberCount(common.CX) > 1;
  return cell;
}

ListCell NamesCell(std::vector<std::string> lines) {
  ListCell cell;
  cell.lines = std::move(lines);
  return cell;
}

ListCell TextCell(std::string text) { return NamesCell({std::move(text)}); }
ListCell NumberCell(int number) { return TextCell(std::to_string(number)); }

ListRow MemberCommonRow(const SchoolData& data, const CommonType& common, std::string lesson_name,
                        std::vector<std::string> others) {
  ListRow row;
  row.no = common.No;
  const LessonType* lesson = data.lessons.Find(common.Le);
  ListCell short_name = TextCell(lesson ? lesson->SLesson.Text() : std::string());
  short_name.bold = MemberCount(common.TX) > 1;
  row.cells = {ClassNamesCell(data, common),
               TextCell(std::move(lesson_name)),
               short_name,
               NumberCell(common.Wl),
               NamesCell(std::move(others)),
               NumberCell(common.Wl - common.Pt)};
  return row;
}

}  // namespace orvanta
