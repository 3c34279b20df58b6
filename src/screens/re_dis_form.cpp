/*
 * The room timetable screen fills the shared TimetableScreen frame with room rows and the selected
 * room's class lessons, and wires one week-grid key, one form key and three buttons to it.
 * EntityRows lists rooms for which RoomHasTaughtLesson holds, and CommonRows lists the class
 * lessons of the selected room that have at least one teacher. F8 in the week toggles the focused
 * slot. F2 runs the print command through the same logged path as the button. "Rapor" jumps to a
 * class lesson chosen in the unplaced-lessons dialog by way of its first room.
 */
#include "screens/re_dis_form.h"

#include "definitions/class_lesson_lists.h"
#include "engine/class_lesson_members.h"
#include "screens/cl_dis_form.h"
#include "screens/report_form.h"
#include "screens/screen_commands.h"
#include "screens/te_dis_form.h"
#include "screens/week_slot.h"

namespace orvanta {

namespace {

// Room list columns, filled by EntityRows in this order: position, name, short name, TLE and TLE
// minus PUT.
std::vector<ListGridColumn> RoomColumns() {
  return {{"No", 36, screens::GridAlign::kRight},
          {"Derslik Adı", 120},
          {"K.Adı", 60},
          {"Top", 34, screens::GridAlign::kRight},
          {"Kal", 34, screens::GridAlign::kRight}};
}

// Class-lesson list columns; cell 0 and cell 4 are the two multi-line cells that CommonRows
// measures to size each row.
std::vector<ListGridColumn> RoomCommonColumns() {
  return {{"Sınıf", 60},     {"Dersin Adı", 140},
          {"Kısa Adı", 70},  {"H", 26, screens::GridAlign::kRight},
          {"Öğretmen", 130}, {"K", 26, screens::GridAlign::kRight}};
}

}  // namespace

TReDisForm::TReDisForm(AppContext& app, TimetableHost& host)
    : TimetableScreen(app, host, EntityKind::kRoom, RoomColumns(), RoomCommonColumns()) {
  // The handler's bool tells the grid whether the key was used.
  week().on_key = [this](screens::GridKey key) { return Grid1KeyDown(key); };
  // Wraps a member-function pointer in a TimetableCommand, so each button logs its click under
  // kFormName and reports exceptions; `this` is captured, so the commands must not outlive the
  // screen.
  const auto command = [this](const char* caption, const char* component, auto method) {
    return TimetableCommand(app_, kFormName, caption, component,
                            [this, method] { (this->*method)(); });
  };
  // FormKeyDown runs buttons_[0] for F2, so "Yazdır" must stay first.
  buttons_ = {command("Yazdır", "PrintBtn", &TReDisForm::PrintBtnClick),
              command("Rapor", "ReportBtn", &TReDisForm::ReportBtnClick),
              command("Kapat", "CloseBtn", &TReDisForm::CloseBtnClick)};
}

std::vector<std::string> TReDisForm::StatusTexts() const {
  return {"F1 = Yardım", "F2 = Yazdır", "F8 = Kapat / Aç", "Çift Tıklama = Ders Ver / Sil"};
}

std::vector<ListRow> TReDisForm::EntityRows() const {
  std::vector<ListRow> rows;
  for (const RoomType& room : app_.data.rooms) {
    // Skipped rooms leave no gap: column 0 is the position in the filtered list, while row.no
    // keeps the real room number for selection. If the second of three rooms is skipped, the third
    // shows 2.
    if (!RoomHasTaughtLesson(app_.data, room.No)) continue;
    ListRow row;
    row.no = room.No;
    row.cells = {NumberCell(static_cast<int>(rows.size()) + 1), TextCell(room.Room.Text()),
                 TextCell(room.SRoom.Text()), NumberCell(room.TLE),
                 NumberCell(room.TLE - room.PUT)};
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ListRow> TReDisForm::CommonRows() const {
  std::vector<ListRow> rows;
  const int room_no = entity_no();
  for (const CommonType& common : app_.data.commons) {
    // A class lesson is listed only if it has at least one teacher (TX count) and the selected
    // room is among its room members (RN/RX).
    if (MemberCount(common.TX) == 0 || !IsMember(common.RN, common.RX, room_no)) continue;
    ListRow row = MemberCommonRow(app_.data, common, LessonName(app_.data, common.Le),
                                  TeacherLines(app_.data, common, false));
    // The row is as tall as the longer of its two multi-line cells, e.g. 2 class lines and 3
    // teacher lines give 3.
    row.lines = static_cast<int>(std::max(row.cells[0].lines.size(), row.cells[4].lines.size()));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool TReDisForm::Grid1KeyDown(screens::GridKey key) {
  // Only F8 is consumed; every other key returns false so the grid handles it itself.
  if (key != screens::GridKey::kF8) return false;
  ToggleFocusedSlot();
  return true;
}

bool TReDisForm::FormKeyDown(screens::GridKey key) {
  if (key != screens::GridKey::kF2) return false;
  // Going through the command rather than PrintBtnClick keeps F2 logged and error-reported like a
  // button press.
  buttons_[0].run();
  return true;
}

void TReDisForm::PrintBtnClick() { OpenPrintDialog(); }

void TReDisForm::ReportBtnClick() {
  TReportForm report(app_);
  // Any result other than OK leaves the current selection untouched.
  if (app_.ui.ShowEditDialog(report) != ScreenResult::kOk) return;
  const CommonType* common = app_.data.commons.Find(report.chosen_common_no());
  if (common == nullptr) return;
  const std::vector<int> rooms = MembersOf(app_.data, *common, EntityKind::kRoom);
  // The class lesson is selected only once its first room was found in the room list; a lesson
  // without rooms, or whose room is not listed, changes nothing.
  if (!rooms.empty() && FindGridEntity(rooms[0])) FindGridCommon(common->No);
}

// Closes the whole host, not only this screen.
void TReDisForm::CloseBtnClick() { host_.CloseHost(); }

}  // namespace orvanta
