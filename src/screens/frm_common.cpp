/*
 * Hosts the three timetable screens and tracks which one is shown. TimetableListAvailable decides
 * whether a kind has anything to show. FormActivate applies that test once to the first screen and
 * closes the host when there is nothing; SwitchTo applies it to each later switch and keeps the
 * current screen on failure. on_switched tells the view after each attempt, and closing sets pay
 * marks before the base close.
 */
#include "screens/frm_common.h"

#include "engine/pay_marks.h"

namespace orvanta {

bool TimetableListAvailable(const SchoolData& data, EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      // The room case leaves the switch for the loop below.
      return !data.teachers.Empty() && !data.commons.Empty();
    case EntityKind::kClass:
      for (const ClssType& clss : data.classes) {
        if (ClassHasTaughtLesson(data, clss.No)) return true;
      }
      return false;
    case EntityKind::kRoom:
      break;
  }
  for (const RoomType& room : data.rooms) {
    if (RoomHasTaughtLesson(data, room.No)) return true;
  }
  return false;
}

TfrmCommon::TfrmCommon(AppContext& app, EntityKind first)
    : ModalScreen(app, kFormName, kCaption),
      first_(first),
      shown_(first),
      teacher_(app, *this),
      class_(app, *this),
      room_(app, *this) {}

TimetableScreen& TfrmCommon::ScreenOf(EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return teacher_;
    case EntityKind::kClass:
      return class_;
    case EntityKind::kRoom:
      break;
  }
  return room_;
}

TimetableScreen& TfrmCommon::current() { return ScreenOf(shown_); }

void TfrmCommon::FormActivate() {
  // Runs only once; later activations do nothing.
  if (activated_) return;
  activated_ = true;
  if (!TimetableListAvailable(app_.data, first_)) {
    // Rooms get their own message; teachers and classes share kNeedTeacherLessons.
    app_.ui.ShowMessage(first_ == EntityKind::kRoom ? kNeedRoomLessons : kNeedTeacherLessons);
    Close(ScreenResult::kCancel);
    return;
  }
  shown_ = first_;
  current().BuildList();
  current().FormActivate();
  if (on_switched) on_switched();
}

bool TfrmCommon::SwitchTo(EntityKind kind) {
  // Refuses while a switch is already under way or while the teacher screen reports running.
  if (switching_ || teacher_.running()) return false;
  switching_ = true;
  TimetableScreen& target = ScreenOf(kind);
  // BuildList always runs first; TimetableListAvailable is evaluated only when BuildList returns
  // true.
  const bool has_list = target.BuildList() && TimetableListAvailable(app_.data, kind);
  if (!has_list) {
    app_.ui.ShowMessage(kind == EntityKind::kRoom ? kNeedRoomLessons : kNeedTeacherLessons);
  } else {
    shown_ = kind;
    target.FormActivate();
    // All data is saved only after a successful switch to the teacher screen.
    if (kind == EntityKind::kTeacher) app_.SaveAll();
  }
  switching_ = false;
  // Fires after a failed switch too, so the view redraws either way.
  if (on_switched) on_switched();
  return has_list;
}

void TfrmCommon::btnTeDisClick() {
  LogClick("Öğretmenlerin Ders Programı", "btnTeDis");
  SwitchTo(EntityKind::kTeacher);
}

void TfrmCommon::btnClDisClick() {
  LogClick("Sınıfların Ders Programı ", "btnClDis");
  // Clearing the handed-over class and lesson means the class screen starts without a preselected
  // class.
  app_.timetable.class_no = 0;
  app_.timetable.common_no = 0;
  SwitchTo(EntityKind::kClass);
}

void TfrmCommon::btnReDisClick() {
  LogClick("Dersliklerin Ders Programı ", "btnReDis");
  app_.timetable.room_no = 0;
  app_.timetable.common_no = 0;
  SwitchTo(EntityKind::kRoom);
}

void TfrmCommon::FormClose() {
  SetPayMarks(app_.data);
  ModalScreen::FormClose();
}

}  // namespace orvanta
