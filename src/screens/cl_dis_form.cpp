/*
 * Builds the class timetable screen on top of TimetableScreen: the class list, the selected
 * class's class-lesson rows, a grid of out-of-lesson activities with their placed-hour counts, and
 * the key and button handlers. A class is listed only when some class lesson whose TX has at least
 * one member holds it, and RoomHasTaughtLesson applies the same test to rooms. The activity grid
 * is rebuilt on activation, on a class click and after F9, and each week change ends in Refresh so
 * the grids show current counts. Buttons and popup items are ScreenCommands that call member
 * functions through pointers-to-member.
 */
#include "screens/cl_dis_form.h"

#include "app/app_context.h"
#include "data/recount.h"
#include "definitions/class_lesson_lists.h"
#include "engine/class_lesson_members.h"
#include "screens/report_form.h"
#include "screens/screen_commands.h"
#include "screens/te_dis_form.h"
#include "screens/week_colours.h"
#include "screens/week_slot.h"
#include "screens/wlc_form.h"

namespace orvanta {

namespace {

// The fourth column holds TLE minus PUT, filled by EntityRows.
std::vector<ListGridColumn> ClassColumns() {
  return {{"No", 36, screens::GridAlign::kRight},
          {"Sınıfın Adı", 100},
          {"Bina", 36, screens::GridAlign::kRight},
          {"", 30, screens::GridAlign::kRight}};
}

std::vector<ListGridColumn> ClassCommonColumns() {
  return {{"Sınıf", 60},
          {"Dersin Adı", 140},
          {"H", 26, screens::GridAlign::kRight},
          {"Öğretmen", 130},
          {"Derslik", 80},
          {"H", 26, screens::GridAlign::kRight},
          {"K", 26, screens::GridAlign::kRight}};
}

// A class lesson with no TX member is left out of the lists and out of every availability test
// built on these helpers.
bool Taught(const CommonType& common) { return MemberCount(common.TX) > 0; }

}  // namespace

// Scans every class lesson and stops at the first match, so each class tested costs up to one pass
// over the class lessons.
bool ClassHasTaughtLesson(const SchoolData& data, int class_no) {
  for (const CommonType& common : data.commons) {
    if (Taught(common) && IsMember(common.CN, common.CX, class_no)) return true;
  }
  return false;
}

bool RoomHasTaughtLesson(const SchoolData& data, int room_no) {
  for (const CommonType& common : data.commons) {
    if (Taught(common) && IsMember(common.RN, common.RX, room_no)) return true;
  }
  return false;
}

TClDisForm::TClDisForm(AppContext& app, TimetableHost& host)
    : TimetableScreen(app, host, EntityKind::kClass, ClassColumns(), ClassCommonColumns()),
      lesson_grid_({{"Ders Dışı", 90}, {"Top", 34, screens::GridAlign::kRight}}) {
  // Only F8 and F9 are handled here; Grid1KeyDown returns false for any other key.
  week().on_key = [this](screens::GridKey key) { return Grid1KeyDown(key); };
  // Wraps a parameterless member function in a ScreenCommand; the lambda captures this, so the
  // commands must not outlive the form.
  const auto command = [this](const char* caption, const char* component, auto method) {
    return TimetableCommand(app_, kFormName, caption, component,
                            [this, method] { (this->*method)(); });
  };
  // FormKeyDown runs buttons_[0] for F2, so the print command must stay first in this list.
  buttons_ = {command("Yazdır", "PrintBtn", &TClDisForm::PrintBtnClick),
              command("Rapor", "ReportBtn", &TClDisForm::ReportBtnClick),
              command("Yoklama Fişi", "YoklamaBtn", &TClDisForm::YoklamaBtnClick),
              command("Kapat", "CloseBtn", &TClDisForm::CloseBtnClick)};
  common_popup_ = {command("ÖĞRETMENE BAĞLAN", "RETMENEBALAN1", &TClDisForm::RETMENEBALAN1Click),
                   command("YERLEŞME BİÇİMİ", "YERLEMEBM1", &TClDisForm::YERLEMEBM1Click)};
}

// A joint lesson has one row per teacher, and CommonRows stores that teacher in aux; the result is
// 0 when no row is selected.
int TClDisForm::row_teacher_no() const {
  const ListRow* row = common_grid().SelectedRow();
  return row ? row->aux : 0;
}

std::vector<std::string> TClDisForm::StatusTexts() const {
  return {"F1 = Yardım", "F2 = Yazdır", "F8 = Kapat / Aç", "F9 = Dersdışı Ver / Sil"};
}

// The activity counts belong to the selected class, so they are refilled before the screen is
// shown.
void TClDisForm::PrepareActivation() { lesson_grid_.SetRows(ActivityRows()); }

std::vector<ListRow> TClDisForm::EntityRows() const {
  std::vector<ListRow> rows;
  for (const ClssType& clss : app_.data.classes) {
    if (!ClassHasTaughtLesson(app_.data, clss.No)) continue;
    ListRow row;
    row.no = clss.No;
    // The first column is the position among listed classes, not clss.No, so skipped classes leave
    // no gaps; with TLE 30 and PUT 26 the last column shows 4.
    row.cells = {NumberCell(static_cast<int>(rows.size()) + 1), TextCell(clss.Clss.Text()),
                 NumberCell(clss.TLE), NumberCell(clss.TLE - clss.PUT)};
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ListRow> TClDisForm::CommonRows() const {
  std::vector<ListRow> rows;
  const int class_no = entity_no();
  for (const CommonType& common : app_.data.commons) {
    if (!Taught(common) || !IsMember(common.CN, common.CX, class_no)) continue;
    std::vector<int> teachers = MembersOf(app_.data, common, EntityKind::kTeacher);
    // With spr above 0 only the first teacher is kept, so such a lesson gets one row. Otherwise a
    // joint lesson with three teachers gives three rows sharing no, told apart by aux.
    if (common.spr > 0 && !teachers.empty()) teachers.resize(1);
    for (int teacher_no : teachers) {
      ListRow row;
      row.no = common.No;
      row.aux = teacher_no;
      // Each teacher number from MembersOf must name an existing teacher, since Find's result is
      // dereferenced. The last column is the unplaced hours: Wl 4 and Pt 3 give 1.
      row.cells = {ClassNamesCell(app_.data, common),
                   TextCell(LessonName(app_.data, common.Le)),
                   NumberCell(common.Wl),
                   TextCell(app_.data.teachers.Find(teacher_no)->Name.Text()),
                   NamesCell(RoomLines(app_.data, common)),
                   NumberCell(common.Wl),
                   NumberCell(common.Wl - common.Pt)};
      // Row height follows the number of class-name lines, so a lesson shared by several classes
      // gets a taller row.
      row.lines = static_cast<int>(row.cells[0].lines.size());
      if (common.spr > 0) row.text = week_colours::kMaroon;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Lists every lesson whose Dr is unset. When the class is not found, the loop condition fails at
// once and every count stays 0.
std::vector<ListRow> TClDisForm::ActivityRows() const {
  std::vector<ListRow> rows;
  const ClssType* clss = app_.data.classes.Find(entity_no());
  for (const LessonType& lesson : app_.data.lessons) {
    if (lesson.Dr) continue;
    int count = 0;
    for (int d = 1; clss != nullptr && d <= app_.data.days_in_use; ++d) {
      // The comparison adds 1 per slot holding the lesson: placed Monday hours 1 and 2 and
      // Wednesday hour 5, the count is 3.
      for (int h = 1; h <= app_.data.hour_rows; ++h) count += clss->Dd(d, h) == lesson.No;
    }
    ListRow row;
    row.no = lesson.No;
    row.cells = {TextCell(lesson.SLesson.Text()), NumberCell(count)};
    rows.push_back(std::move(row));
  }
  return rows;
}

void TClDisForm::EntityGridClick() {
  lesson_grid_.SetRows(ActivityRows());
  TimetableScreen::EntityGridClick();
}

void TClDisForm::ToggleFocusedSlot() {
  TimetableScreen::ToggleFocusedSlot();
  // Recounting before Refresh keeps the placed-hour columns in step with the toggled slot.
  RecountAll(app_.data);
  Refresh();
}

bool TClDisForm::Grid1KeyDown(screens::GridKey key) {
  if (key == screens::GridKey::kF8) {
    ToggleFocusedSlot();
    return true;
  }
  // F8 and F9 are always consumed, even when F9 changes nothing; any other key returns false.
  if (key != screens::GridKey::kF9) return false;
  // F9 needs a focused day and hour, both at least 1, and a selected activity.
  if (week().day() > 0 && week().hour() > 0 && LessonNo() > 0) {
    ToggleClassActivity(app_.data, entity_no(), week().day(), week().hour(), LessonNo());
    lesson_grid_.SetRows(ActivityRows());
    Refresh();
  }
  return true;
}

bool TClDisForm::FormKeyDown(screens::GridKey key) {
  if (key != screens::GridKey::kF2) return false;
  // F2 runs the same ScreenCommand as clicking the print button.
  buttons_[0].run();
  return true;
}

void TClDisForm::PrintBtnClick() { OpenPrintDialog(); }

void TClDisForm::ReportBtnClick() {
  TReportForm report(app_);
  if (app_.ui.ShowEditDialog(report) != ScreenResult::kOk) return;
  const CommonType* common = app_.data.commons.Find(report.chosen_common_no());
  if (common == nullptr) return;
  const std::vector<int> classes = MembersOf(app_.data, *common, EntityKind::kClass);
  // Selects the lesson's first class and, only when that class is in the list, the lesson row; a
  // cancelled dialog or an unknown lesson number does nothing.
  if (!classes.empty() && FindGridEntity(classes[0])) FindGridCommon(common->No);
}

void TClDisForm::YoklamaBtnClick() { app_.ShowScreen(ScreenId::kAttendanceSheets); }

void TClDisForm::CloseBtnClick() { host_.CloseHost(); }

void TClDisForm::RETMENEBALAN1Click() {
  // A common_no of 0 means no lesson row is selected. Otherwise the row's teacher and the lesson
  // are handed over through app_.timetable before the switch.
  if (common_no() == 0) return;
  app_.timetable.teacher_no = row_teacher_no();
  app_.timetable.common_no = common_no();
  host_.SwitchTo(EntityKind::kTeacher);
}

void TClDisForm::YERLEMEBM1Click() {
  if (common_no() == 0) return;
  TWLCForm dialog(app_, common_no());
  // The dialog's result is ignored, and the screen is refreshed either way.
  app_.ui.ShowEditDialog(dialog);
  Refresh();
}

}  // namespace orvanta
