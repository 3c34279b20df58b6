/*
 * Runs the one screen behind all four assignment forms; the AssignmentKind given to the
 * constructor decides, through ForRooms and ByLesson, the form name, title, column sets, captions
 * and which commands exist. Four RecordTables hold the grids: the member grid drives the
 * member-lesson grid, and the chooser grid drives the common grid. GridClick refills only the
 * dependent grid, while each command that changes data calls Refill to rebuild all four from
 * app_.data. Assigning and unassigning go to AssignRoom/AssignTeacher and
 * UnassignRoom/UnassignTeacher. FormClose then runs RecountAll and SaveAll once, when the screen
 * closes.
 */
#include "definitions/assignment_form.h"

#include "app/list_screen.h"
#include "data/recount.h"
#include "definitions/assignment.h"
#include "definitions/assignment_dialogs.h"
#include "definitions/assignment_rows.h"
#include "definitions/class_lesson_lists.h"

namespace orvanta {

namespace {

bool ForRooms(AssignmentKind kind) {
  return kind == AssignmentKind::kRoomsByLesson || kind == AssignmentKind::kRoomsByClass;
}

bool ByLesson(AssignmentKind kind) {
  return kind == AssignmentKind::kTeachersByLesson || kind == AssignmentKind::kRoomsByLesson;
}

// kRoomsByClass breaks out of the switch to the final return, so every path returns a name without
// a default label; grid() and GridCaption end the same way with their last case.
const char* FormName(AssignmentKind kind) {
  switch (kind) {
    case AssignmentKind::kTeachersByLesson:
      return TTeLeForm::kFormName;
    case AssignmentKind::kTeachersByClass:
      return TTele2Form::kFormName;
    case AssignmentKind::kRoomsByLesson:
      return TReLeForm::kFormName;
    case AssignmentKind::kRoomsByClass:
      break;
  }
  return TReLe2Form::kFormName;
}

std::vector<TableColumn> MemberColumns(bool rooms) {
  if (rooms) return {{"No", 34}, {"Derslik Adı", 220}, {"K.Adı", 90}, {"Top", 40}};
  return {{"No", 34}, {"Adı Soyadı", 160}, {"Branşı", 170}, {"Top.", 40}};
}

std::vector<TableColumn> ChooserColumns(bool by_lesson) {
  if (by_lesson) return {{"No", 34}, {"Dersin Adı", 300}, {"HDS", 40}};
  return {{"No", 34}, {"Sınıfın Adı", 200}, {"Top.", 40}};
}

// The last column is captioned by member kind; for example rooms on a by-class screen gives No,
// Dersin Adı, HDS, Derslik, in the same cell order that CommonRows in assignment_rows builds.
std::vector<TableColumn> CommonColumns(bool rooms, bool by_lesson) {
  const std::string members = rooms ? "Derslik" : "Öğretmen";
  if (by_lesson) return {{"No", 34}, {"Sınıf", 90}, {members, 270}};
  return {{"No", 34}, {"Dersin Adı", 176}, {"HDS", 40}, {members, 176}};
}

// Every button this form adds is placed in CommandPlace::kButtons.
ScreenCommand Button(std::string caption, std::string component, CommandKey key,
                     std::function<void()> run) {
  return {std::move(caption), std::move(component), key, CommandPlace::kButtons, {},
          std::move(run)};
}

}  // namespace

AssignmentForm::AssignmentForm(AppContext& app, AssignmentKind kind)
    : ModalScreen(app, FormName(kind),
                  ForRooms(kind) ? "DERSLİKLERE DERS ATANMASI" : "ÖĞRETMENLERE DERS ATANMASI"),
      kind_(kind),
      members_(MemberColumns(ForRooms(kind))),
      member_lessons_(
          {{"No", 34}, {"Sınıf", 64}, {"Dersin Adı", 210}, {"Kısa Adı", 76}, {"H", 30}}),
      chooser_(ChooserColumns(ByLesson(kind))),
      commons_(CommonColumns(ForRooms(kind), ByLesson(kind))) {
  // The push order is the button order commands() reports; the enabled predicate is attached to
  // the command just pushed.
  commands_.push_back(Button("Sil", "DelBtn", CommandKey::kF7, [this] { DelBtnClick(); }));
  commands_.back().enabled = [this] { return DelBtnEnabled(); };
  commands_.push_back(Button(rooms() ? "Atanmamış Dersler" : "Boş Dersler", "NullBtn",
                             CommandKey::kNone, [this] { NullBtnClick(); }));
  // Only teacher screens get the room-assignment jump and the print button, so room screens have
  // four commands and teacher screens six.
  if (!rooms()) {
    commands_.push_back(Button("Dersliklere Ders Atanması", "ReLeBtn", CommandKey::kNone,
                               [this] { ReLeBtnClick(); }));
    commands_.push_back(
        Button("Yazdır", "SpeedButton1", CommandKey::kNone, [this] { SpeedButton1Click(); }));
  }
  commands_.push_back(HelpButton([this] { HelpBtnClick(); }));
  commands_.push_back(CloseButton([this] { CloseBtnClick(); }));
}

bool AssignmentForm::rooms() const { return ForRooms(kind_); }

bool AssignmentForm::by_lesson() const { return ByLesson(kind_); }

// Refill uses SetRows, which keeps selections on their records; the two dependent grids are then
// filled again with ResetRows so they start from their first row.
void AssignmentForm::FormActivate() {
  Refill();
  FillMemberLessons();
  FillCommons();
}

// By class every kind offers ClassesWithLessons; by lesson teachers get only AssignableLessons,
// while rooms get every lesson in list order.
std::vector<TableRow> AssignmentForm::ChooserRows() const {
  if (!by_lesson()) return ClassRows(app_.data, ClassesWithLessons(app_.data));
  if (!rooms()) return LessonRows(app_.data, AssignableLessons(app_.data));
  std::vector<int> every_lesson;
  for (const LessonType& lesson : app_.data.lessons) every_lesson.push_back(lesson.No);
  return LessonRows(app_.data, every_lesson);
}

// Order matters: members_ is filled before member_lessons_ reads its selection, and chooser_
// before CommonRows reads chooser_'s selection.
void AssignmentForm::Refill() {
  members_.SetRows(rooms() ? RoomRows(app_.data) : TeacherRows(app_.data));
  member_lessons_.SetRows(MemberLessonRows(app_.data, rooms(), members_.SelectedNo()));
  chooser_.SetRows(ChooserRows());
  commons_.SetRows(CommonRows());
}

std::vector<TableRow> AssignmentForm::CommonRows() const {
  const int chosen = chooser_.SelectedNo();
  const std::vector<int> nos = by_lesson() ? ClassLessonsOfLesson(app_.data, chosen)
                                           : ClassLessonsOfClass(app_.data, chosen);
  // Qualified so it calls the free function of assignment_rows, not this member of the same name.
  return orvanta::CommonRows(app_.data, nos, rooms(), by_lesson());
}

void AssignmentForm::FillMemberLessons() {
  member_lessons_.ResetRows(MemberLessonRows(app_.data, rooms(), members_.SelectedNo()));
}

void AssignmentForm::FillCommons() { commons_.ResetRows(CommonRows()); }

// The non-const overload reuses the const switch; since *this is non-const here, casting const
// away from the result is well defined.
RecordTable& AssignmentForm::grid(Grid which) {
  return const_cast<RecordTable&>(static_cast<const AssignmentForm&>(*this).grid(which));
}

const RecordTable& AssignmentForm::grid(Grid which) const {
  switch (which) {
    case kMemberGrid:
      return members_;
    case kMemberLessonGrid:
      return member_lessons_;
    case kChooserGrid:
      return chooser_;
    case kCommonGrid:
      break;
  }
  return commons_;
}

std::string AssignmentForm::GridCaption(Grid which) const {
  switch (which) {
    case kMemberGrid:
      return rooms() ? "DERSLİKLER" : "ÖĞRETMENLER";
    case kMemberLessonGrid:
      return rooms() ? "DERSLİKTE OKUTULAN DERSLER" : "ÖĞRETMENİN OKUTTUĞU DERSLER";
    case kChooserGrid:
      return by_lesson() ? "DERSLER" : "SINIFLAR";
    case kCommonGrid:
      break;
  }
  // For the common grid, by class gives "SINIFTA OKUTULAN DERSLER" on both teacher and room
  // screens; only by lesson does the caption depend on rooms().
  if (!by_lesson()) return "SINIFTA OKUTULAN DERSLER";
  return rooms() ? "DERSİN OKUTULDUĞU DERSLİKLER" : "DERSİN OKUTULDUĞU SINIFLAR";
}

std::string AssignmentForm::GridName(Grid which) const {
  switch (which) {
    case kMemberGrid:
      return rooms() ? "RoomGrid" : "TeacherGrid";
    case kMemberLessonGrid:
      if (!rooms()) return "TeLeGrid";
      // Room screens by lesson return "ReleGrid" and by class "ReLeGrid"; the two names differ
      // only in letter case.
      return by_lesson() ? "ReleGrid" : "ReLeGrid";
    case kChooserGrid:
      return by_lesson() ? "LessonGrid" : "ClssGrid";
    case kCommonGrid:
      break;
  }
  return "CommonGrid";
}

std::string AssignmentForm::HintText() const {
  const std::string member = rooms() ? "dersliği" : "öğretmeni";
  const std::string chooser = by_lesson() ? "dersi" : "sınıfı";
  return "Soldan " + member + ", sağdan " + chooser +
         " seçin; vermek istediğiniz dersin satırına sağ altta çift tıklayın (Enter). "
         "Sil (F7) sol alttaki seçili dersi geri alır.";
}

// Only the member and chooser grids have dependents; a click on either of the other grids changes
// nothing.
void AssignmentForm::GridClick(Grid which) {
  if (which == kMemberGrid) FillMemberLessons();
  if (which == kChooserGrid) FillCommons();
}

// Enter on the common grid assigns; Enter on the member-lesson grid opens the elective dialog; the
// other grids ignore it.
void AssignmentForm::GridEnter(Grid which) {
  if (which == kCommonGrid) CommonGridDblClick();
  if (which == kMemberLessonGrid) TeLeGridDblClick();
}

void AssignmentForm::CommonGridDblClick() {
  LogClick("", "CommonGrid");
  const int common_no = commons_.SelectedNo();
  const int member_no = members_.SelectedNo();
  // Both a class lesson on the right and a member on the left must be selected, otherwise nothing
  // happens.
  if (common_no == 0 || member_no == 0) return;
  // Teacher assignment gets ConfirmFurtherTeacher as a callback taking a class lesson No and
  // returning whether the user confirmed the dialog.
  const AssignResult result =
      rooms() ? AssignRoom(app_.data, common_no, member_no)
              : AssignTeacher(app_.data, common_no, member_no,
                              [this](int no) { return ConfirmFurtherTeacher(no); });
  // An empty message means the result needs no notice.
  const std::string message = AssignMessage(result, rooms());
  if (!message.empty()) app_.ui.ShowMessage(message);
  // Refill comes first so the new row exists in member_lessons_; only on kAssigned is that row
  // then selected.
  Refill();
  if (result == AssignResult::kAssigned) member_lessons_.SelectNo(common_no);
}

bool AssignmentForm::ConfirmFurtherTeacher(int common_no) {
  TOnePlusForm dialog(app_, common_no);
  // Returns true only when the dialog ends with kOk.
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void AssignmentForm::TeLeGridDblClick() {
  LogClick("", "TeLeGrid");
  const CommonType* common = app_.data.commons.Find(member_lessons_.SelectedNo());
  const int teacher_no = members_.SelectedNo();
  // Returns without a dialog on room screens, when the selected row has no record, when no teacher
  // is selected, or when TX is at most 1.
  if (rooms() || common == nullptr || teacher_no == 0 || common->TX <= 1) return;
  TSPTeleForm dialog(app_, common->No, teacher_no);
  app_.ui.ShowEditDialog(dialog);
  // Refills whatever the dialog's result, so the grids show any change it made.
  Refill();
}

bool AssignmentForm::DelBtnEnabled() const {
  const int common_no = member_lessons_.SelectedNo();
  if (common_no == 0 || members_.SelectedNo() == 0) return false;
  // Only the teachers-by-lesson kind also asks CanRemoveTeacherByLesson; the other three need just
  // the two selections.
  return kind_ != AssignmentKind::kTeachersByLesson ||
         CanRemoveTeacherByLesson(app_.data, common_no);
}

void AssignmentForm::DelBtnClick() {
  LogClick("Sil", "DelBtn");
  // DelBtnEnabled is checked again so the click does nothing where the button would be disabled,
  // and no data changes before the user confirms.
  if (!DelBtnEnabled() || !app_.ui.Confirm(kDeleteRecordQuestion)) return;
  const int common_no = member_lessons_.SelectedNo();
  if (rooms()) {
    UnassignRoom(app_.data, common_no, members_.SelectedNo());
  } else {
    UnassignTeacher(app_.data, common_no, members_.SelectedNo());
  }
  Refill();
}

void AssignmentForm::NullBtnClick() {
  LogClick(rooms() ? "Atanmamış Dersler" : "Boş Dersler", "NullBtn");
  // Stays 0 when the dialog is cancelled, and GoTo is then skipped.
  int chosen = 0;
  if (rooms()) {
    TNlRoomForm dialog(app_);
    if (app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk) chosen = dialog.chosen();
  } else {
    TNullForm dialog(app_);
    if (app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk) chosen = dialog.chosen();
  }
  if (chosen != 0) GoTo(chosen);
}

void AssignmentForm::GoTo(int common_no) {
  const CommonType* common = app_.data.commons.Find(common_no);
  if (common == nullptr) return;
  // By lesson the chooser row is the class lesson's lesson; by class it is its first class, or 0
  // when CX is below 1. For example, CN(1) = 7 selects class 7.
  const int chooser_no = by_lesson() ? common->Le : (common->CX >= 1 ? common->CN(1) : 0);
  // If that lesson or class is not in the chooser list, for instance a class with LET 0, the grids
  // are left as they are.
  if (!chooser_.SelectNo(chooser_no)) return;
  FillCommons();
  commons_.SelectNo(common_no);
}

void AssignmentForm::ReLeBtnClick() {
  LogClick("Dersliklere Ders Atanması", "ReLeBtn");
  // Stops with a message when there are no rooms; otherwise it opens the room screen of the same
  // orientation.
  if (app_.data.rooms.Empty()) return app_.ui.ShowMessage(kNeedRoomsMessage);
  app_.ShowScreen(by_lesson() ? ScreenId::kRoomAssignmentByLesson
                              : ScreenId::kRoomAssignmentByClass);
  // Rebuilds the grids after the other screen returns, so they show any change it made.
  Refill();
}

void AssignmentForm::SpeedButton1Click() {
  LogClick("Yazdır", "SpeedButton1");
  OpenPrintPreview(app_, kLessonDistributionPrintType);
}

void AssignmentForm::HelpBtnClick() {
  LogClick("Yardım", "HelpBtn");
  app_.ui.OpenHelp(rooms() ? "dersliklere_ders_atanmasi.html" : "ogretmenlere_ders_atanmasi.html");
}

void AssignmentForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

void AssignmentForm::FormClose() {
  // The base close runs first; the recount and save follow on every close.
  ModalScreen::FormClose();
  RecountAll(app_.data);
  app_.SaveAll();
}

bool TeacherAssignmentByLessonReady(const SchoolData& data) {
  // True exactly when AssignableLessons is not empty.
  return !AssignableLessons(data).empty();
}

}  // namespace orvanta
