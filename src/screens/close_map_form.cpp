/*
 * Builds the conditional-teacher dialog for the hand-over's dialog slot and class lesson, which
 * are read once at construction from app_.timetable. Fill keeps the teachers that Listed accepts,
 * marks those teaching the lesson's first class and reselects, so the week grid follows the list.
 * Each choice change and each F8 toggle calls Fill again. GitBtnClick writes the selected teacher
 * back to app_.timetable.dialog_teacher_no before closing with OK.
 */
#include "screens/close_map_form.h"

#include <algorithm>

#include "engine/class_lesson_members.h"
#include "screens/timetable_screen.h"
#include "screens/week_slot.h"

namespace orvanta {

namespace {

// True when the teacher teaches the class in some class lesson.
bool TeachesClass(const SchoolData& data, int teacher_no, int class_no) {
  for (const CommonType& common : data.commons) {
    if (IsMember(common.TN, common.TX, teacher_no) && IsMember(common.CN, common.CX, class_no)) {
      return true;
    }
  }
  return false;
}

int FirstCommonOf(const SchoolData& data, int teacher_no) {
  for (const CommonType& common : data.commons) {
    if (IsMember(common.TN, common.TX, teacher_no)) return common.No;
  }
  return 0;
}

}  // namespace

const char* TCloseMapForm::ChoiceCaption(int choice) {
  static constexpr const char* kCaptions[] = {
      "Kapalı Olanlar", "Açık Olanlar", "Açık Olup Dersi Olanlar", "Açık Olup Dersi Olmayanlar"};
  // choice must be 0 to 3, with no check here; RadioGroupClick clamps before storing.
  return kCaptions[choice];
}

TCloseMapForm::TCloseMapForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      common_no_(app.timetable.dialog_common_no),
      day_(app.timetable.dialog_day),
      hour_(app.timetable.dialog_hour),
      teachers_({{"No", 36, screens::GridAlign::kRight}, {"Adı Soyadı", 170}, {"", 24}}),
      week_(app.data, EntityKind::kTeacher, 1) {
  teachers_.on_select = [this] { TeacherGridClick(); };
  week_.on_key = [this](screens::GridKey key) { return Grid1KeyDown(key); };
  // Both the frame and the focused slot start on the dialog slot.
  week_.SetFramedSlot(day_, hour_);
  week_.SetSlot(day_, hour_);
  Fill();
}

bool TCloseMapForm::Listed(const TeacherType& teacher) const {
  // A teacher is never listed when the slot is unset or Lm is false there. With Mv true and Cm 2,
  // the teacher appears under kOpen and kOpenWithLesson.
  if (day_ < 1 || hour_ < 1 || !teacher.Lm(day_, hour_)) return false;
  const bool open = teacher.Mv(day_, hour_);
  const bool busy = teacher.Cm(day_, hour_) > 0;
  switch (choice_) {
    case kClosed:
      return !open;
    case kOpen:
      return open;
    case kOpenWithLesson:
      return open && busy;
    // Serves kOpenWithoutLesson.
    default:
      return open && !busy;
  }
}

void TCloseMapForm::Fill() {
  const CommonType* common = app_.data.commons.Find(common_no_);
  const std::vector<int> classes =
      common ? MembersOf(app_.data, *common, EntityKind::kClass) : std::vector<int>{};
  std::vector<ListRow> rows;
  for (const TeacherType& teacher : app_.data.teachers) {
    if (!Listed(teacher)) continue;
    ListRow row;
    row.no = teacher.No;
    // Only the lesson's first class is tested; with no lesson found, no row gets an X.
    const bool teaches = !classes.empty() && TeachesClass(app_.data, teacher.No, classes[0]);
    row.cells = {NumberCell(teacher.RecNo), TextCell(teacher.Name.Text()),
                 TextCell(teaches ? "X" : "")};
    rows.push_back(std::move(row));
  }
  teachers_.SetRows(std::move(rows));
  // SetRows runs no on_select, so the week grid is updated here for whichever teacher SetRows left
  // selected.
  TeacherGridClick();
}

void TCloseMapForm::RadioGroupClick(int choice) {
  choice_ = std::clamp(choice, 0, 3);
  Fill();
}

std::string TCloseMapForm::CountText() const {
  return std::to_string(teachers_.rows().size()) + " öğretmen";
}

void TCloseMapForm::TeacherGridClick() {
  const int teacher_no = teachers_.SelectedNo();
  week_.Show(teacher_no, FirstCommonOf(app_.data, teacher_no));
}

bool TCloseMapForm::Grid1KeyDown(screens::GridKey key) {
  const TeacherType* teacher = app_.data.teachers.Find(teachers_.SelectedNo());
  if (key != screens::GridKey::kF8 || teacher == nullptr || week_.day() < 1) return false;
  const int d = week_.day();
  const int h = week_.hour();
  // Passes the opposite of Mv, so an open slot closes and a closed one opens. The following Fill
  // can drop the teacher from the list under the current choice.
  ToggleTeacherSlot(app_.data, teacher->No, d, h, !teacher->Mv(d, h));
  Fill();
  return true;
}

void TCloseMapForm::GitBtnClick() {
  if (teachers_.SelectedNo() == 0) return;
  app_.timetable.dialog_teacher_no = teachers_.SelectedNo();
  Close(ScreenResult::kOk);
}

}  // namespace orvanta
