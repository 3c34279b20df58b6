/*
 * The teacher timetable screen fills TimetableScreen with teacher rows, the selected teacher's
 * class lessons and a list of pay categories with slot counts. It builds four command lists whose
 * enabled predicates all require that no run is in progress, except "Durdur" and "Geç". Manual
 * edits come through F8 and F9 in the week grid and through the pop-up commands. Those commands
 * write app_.timetable fields before they open another screen or switch the host to the class or
 * room view. Automatic placement and completion go through RunAutomatic. During such a run,
 * "Durdur" and "Geç" only set pending_.
 */
#include "screens/te_dis_form.h"

#include "data/recount.h"
#include "definitions/class_lesson_lists.h"
#include "definitions/special_settings.h"
#include "engine/class_lesson_members.h"
#include "engine/completion_search.h"
#include "engine/day_shortage.h"
#include "engine/elapsed_time.h"
#include "engine/hour_operations.h"
#include "engine/member_edits.h"
#include "engine/pay_marks.h"
#include "pay/set_mark.h"
#include "screens/report_form.h"
#include "screens/screen_commands.h"
#include "screens/uygun_form.h"
#include "screens/week_colours.h"
#include "screens/week_slot.h"
#include "screens/wlc_form.h"
#include "tables/week_cells.h"

namespace orvanta {

namespace {

// Teacher list columns: position, name, branch, LET and LET minus PUT.
std::vector<ListGridColumn> TeacherColumns() {
  return {{"No", 36, screens::GridAlign::kRight},
          {"Adı Soyadı", 150},
          {"Branşı", 90},
          {"T", 28, screens::GridAlign::kRight},
          {"K", 28, screens::GridAlign::kRight}};
}

std::vector<ListGridColumn> CommonColumns() {
  return {{"Sınıf", 60},    {"Dersin Adı", 150},
          {"Kısa Adı", 70}, {"H", 26, screens::GridAlign::kRight},
          {"Derslik", 80},  {"K", 26, screens::GridAlign::kRight}};
}

// The pay categories a teacher's slots can be marked with by hand: 1, 4, 7 and 9..30, without
// the composite and the calculated ones.
bool OfferedPayCategory(const PayCategory& category, int no) {
  // The number is checked first: 2, 3, 5, 6 and 8 are refused whatever their flags, while 1, 4, 7
  // and every number from 9 up go on to the flag check.
  if (no != 1 && no != 4 && no != 7 && no < 9) return false;
  return category.composite == 0 && category.calculated == 0;
}

}  // namespace

// Pay grid columns: position, category name, and the count of the teacher's slots marked with it.
TTeDisForm::TTeDisForm(AppContext& app, TimetableHost& host)
    : TimetableScreen(app, host, EntityKind::kTeacher, TeacherColumns(), CommonColumns()),
      pay_grid_({{"No", 30, screens::GridAlign::kRight},
                 {"Ek Ders", 80},
                 {"Top", 34, screens::GridAlign::kRight}}) {
  week().on_key = [this](screens::GridKey key) { return Grid1KeyDown(key); };
  BuildCommands();
}

void TTeDisForm::BuildCommands() {
  // Shared predicate that disables a command while running_ is set.
  const auto idle = [this] { return Idle(); };
  const auto command = [this](const char* caption, const char* component, auto method,
                              std::function<bool()> enabled) {
    return TimetableCommand(
        app_, kFormName, caption, component, [this, method] { (this->*method)(); },
        std::move(enabled));
  };
  // "Durdur" is enabled only during a run, which makes it one of the few commands usable then.
  const auto running = [this] { return running_; };
  // FormKeyDown runs buttons_[0], [1] and [2] for F2, F5 and F6, so "Yazdır", "Öğretmen" and
  // "Otomat" must keep these positions.
  buttons_ = {command("Yazdır", "PrintBtn", &TTeDisForm::PrintBtnClick, idle),
              command("Öğretmen", "TeOtoBtn", &TTeDisForm::TeOtoBtnClick, idle),
              command("Otomat", "OtoBtn", &TTeDisForm::OtoBtnClick, idle),
              command("Tamamla", "CompleteBtn", &TTeDisForm::CompleteBtnClick, idle),
              command("Durdur", "StopBtn", &TTeDisForm::StopBtnClick, running),
              command("Geç", "PassBtn", &TTeDisForm::PassBtnClick,
                      [this] { return running_ && !completing_; }),
              command("Rapor", "ReportBtn", &TTeDisForm::ReportBtnClick, idle),
              command("Özel Ayarlar", "SpecialBtn", &TTeDisForm::SpecialBtnClick, idle),
              command("Ayarlar", "OptionBtn", &TTeDisForm::OptionBtnClick, idle),
              command("Sil", "DelBtn", &TTeDisForm::DelBtnClick, idle),
              command("Düzenle", "ArrangeBtn", &TTeDisForm::ArrangeBtnClick,
                      [this] { return ArrangeEnabled(); }),
              command("Kapat", "CloseBtn", &TTeDisForm::CloseBtnClick, idle)};
  // Class-lesson pop-up entries also need a selected class lesson.
  const auto with_common = [this] { return Idle() && common_no() > 0; };
  common_popup_ = {
      command("SINIFA BAĞLAN", "SINIFABALAN1", &TTeDisForm::SINIFABALAN1Click, with_common),
      command("DERSLİĞE BAĞLAN", "DERSLEBALAN1", &TTeDisForm::DERSLEBALAN1Click, with_common),
      command("YERLEŞME BİÇİMİ", "YERLEMEBM1", &TTeDisForm::YERLEMEBM1Click, with_common),
      command("ÖZELLİKLER", "DERSLKATA1", &TTeDisForm::DERSLKATA1Click, with_common),
      command("DERSLİĞİ SİL", "DERSLSL1", &TTeDisForm::DERSLSL1Click, with_common),
      command("UYGUNLARI GÖSTER", "UYGUNLARIGSTER1", &TTeDisForm::UYGUNLARIGSTER1Click,
              with_common)};
  week_popup_ = {
      command("KAPALILARI GÖSTER", "KAPALILARIGSTER1", &TTeDisForm::KAPALILARIGSTER1Click, idle),
      command("BURAYA YERLEŞTİR", "BURAYAYERLETR1", &TTeDisForm::BURAYAYERLETR1Click,
              [this] { return PlaceHereEnabled(); }),
      command("SAKLA", "SAKLA1", &TTeDisForm::SAKLA1Click, idle),
      command("DEĞİŞENLERİ GÖSTER", "DEENLERGSTER1", &TTeDisForm::DEENLERGSTER1Click, idle),
      command("DEĞİŞİKLİKLERİ GERİ AL", "DEKLKLERGERAL1", &TTeDisForm::DEKLKLERGERAL1Click, idle)};
  teacher_popup_ = {command("DÜZENLE", "DZENLE1", &TTeDisForm::DZENLE1Click,
                            [this] { return ArrangeEnabled(); })};
}

std::vector<std::string> TTeDisForm::StatusTexts() const {
  return {"F2 = Yazdır",
          "F3 = Kapalılar",
          "F5 = Öğretmen",
          "F6 = Otomat",
          "F8 = Kapat / Aç / Sabitle",
          "F9 = Ek Ders İşareti",
          "Çift Tıklama = Ders Ver / Sil"};
}

// ClearPayMarks and RecountAll run on every activation, before any rows are built. The timer and
// level are reset only when no run is in progress, so reactivating during a run keeps its
// counters.
void TTeDisForm::PrepareActivation() {
  ClearPayMarks(app_.data);
  RecountAll(app_.data);
  if (!running_) {
    elapsed_seconds_ = 0;
    level_ = 0;
  }
  pay_grid_.SetRows(PayRows());
}

std::vector<ListRow> TTeDisForm::EntityRows() const {
  std::vector<ListRow> rows;
  for (const TeacherType& teacher : app_.data.teachers) {
    ListRow row;
    row.no = teacher.No;
    row.cells = {NumberCell(static_cast<int>(rows.size()) + 1), TextCell(teacher.Name.Text()),
                 TextCell(teacher.Branch.Text()), NumberCell(teacher.LET),
                 NumberCell(teacher.LET - teacher.PUT)};
    // Teachers with special settings get week_colours::kRed on their number cell.
    if (HasSpecialSettings(teacher)) row.cells[0].text = week_colours::kRed;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ListRow> TTeDisForm::CommonRows() const {
  std::vector<ListRow> rows;
  const int teacher_no = entity_no();
  for (const CommonType& common : app_.data.commons) {
    // Only lessons whose teacher members (TN/TX) include the selected teacher are listed.
    if (!IsMember(common.TN, common.TX, teacher_no)) continue;
    ListRow row =
        MemberCommonRow(app_.data, common, TaughtLessonName(app_.data, common, teacher_no),
                        RoomLines(app_.data, common));
    row.lines = static_cast<int>(row.cells[0].lines.size());
    // Lessons with spr above 0 are drawn in week_colours::kMaroon.
    if (common.spr > 0) row.text = week_colours::kMaroon;
    rows.push_back(std::move(row));
  }
  return rows;
}

// For each offered category, counts the selected teacher's slots over days_in_use by hour_rows
// whose Dd equals the category number. For example, three slots with Dd 4 show 3 under category 4.
std::vector<ListRow> TTeDisForm::PayRows() const {
  std::vector<ListRow> rows;
  const TeacherType* teacher = app_.data.teachers.Find(entity_no());
  for (int no = 1; no <= kPayCategories; ++no) {
    const PayCategory& category = app_.data.pay_settings.categories(no);
    if (!OfferedPayCategory(category, no)) continue;
    int marked = 0;
    // With no teacher found, the inner loop never runs, so categories are still listed with count
    // 0.
    for (int d = 1; teacher != nullptr && d <= app_.data.days_in_use; ++d) {
      for (int h = 1; h <= app_.data.hour_rows; ++h) marked += teacher->Dd(d, h) == no ? 1 : 0;
    }
    ListRow row;
    row.no = no;
    // Shows name3, or name2 when name3 is empty.
    const std::string text = category.name3.Text();
    row.cells = {NumberCell(static_cast<int>(rows.size()) + 1),
                 TextCell(text.empty() ? category.name2.Text() : text), NumberCell(marked)};
    rows.push_back(std::move(row));
  }
  return rows;
}

void TTeDisForm::EntityGridClick() {
  pay_grid_.SetRows(PayRows());
  TimetableScreen::EntityGridClick();
}

void TTeDisForm::CommonGridClick() { TimetableScreen::CommonGridClick(); }

// "Düzenle" needs an idle screen and no remaining hours in the totals.
bool TTeDisForm::ArrangeEnabled() const { return Idle() && totals().remaining() == 0; }

// "BURAYA YERLEŞTİR" needs a selected class lesson that still has unplaced hours (Pt < Wl).
bool TTeDisForm::PlaceHereEnabled() const {
  const CommonType* common = app_.data.commons.Find(common_no());
  return Idle() && common != nullptr && common->Pt < common->Wl;
}

std::string TTeDisForm::ElapsedText() const { return ElapsedTimeText(elapsed_seconds_); }

// Called once a second by the view's timer; it counts only during a run, and Changed repaints the
// elapsed text.
void TTeDisForm::TimerTick() {
  if (!running_) return;
  ++elapsed_seconds_;
  Changed();
}

bool TTeDisForm::Grid1KeyDown(screens::GridKey key) {
  // During a run the week grid gets every key back unhandled.
  if (running_) return false;
  const int d = week().day();
  const int h = week().hour();
  if (key == screens::GridKey::kF8) {
    ToggleFocusedSlot();
    return true;
  }
  if (key != screens::GridKey::kF9) return false;
  TeacherType* teacher = app_.data.teachers.Find(entity_no());
  // F9 is consumed but changes nothing without a teacher, outside the grid (day or hour below 1),
  // or on a slot where Cm holds a class lesson.
  if (teacher == nullptr || d < 1 || h < 1 || teacher->Cm(d, h) > 0) return true;
  // A marked slot is cleared, both Dd and Pl. An unmarked slot takes the category selected in the
  // pay grid; with none selected (pl_no 0), nothing happens.
  if (teacher->Dd(d, h) > 0) {
    teacher->Dd(d, h) = 0;
    teacher->Pl(d, h) = 0;
  } else if (pl_no() > 0) {
    SetMark(*teacher, d, h, 1, pl_no());
  }
  // Counts are rebuilt so the pay grid matches the changed mark.
  pay_grid_.SetRows(PayRows());
  Refresh();
  return true;
}

bool TTeDisForm::FormKeyDown(screens::GridKey key) {
  // During a run the form keys also pass through unhandled.
  if (running_) return false;
  switch (key) {
    case screens::GridKey::kF2:
      // F2, F5 and F6 go through the commands, so they are logged and respect the enabled
      // predicates. F3 calls its method directly.
      buttons_[0].run();
      return true;
    case screens::GridKey::kF3:
      ShowClosednessMap();
      return true;
    case screens::GridKey::kF5:
      buttons_[1].run();
      return true;
    case screens::GridKey::kF6:
      buttons_[2].run();
      return true;
    default:
      return false;
  }
}

void TTeDisForm::TeSearchEdChange(std::string_view text) {
  // Empty text keeps the current selection.
  if (text.empty()) return;
  for (const ListRow& row : entity_grid().rows()) {
    // Compares the name cell's first line as a case-sensitive prefix; the first match in list
    // order wins.
    const std::string name = row.cells[1].lines[0];
    if (name.compare(0, text.size(), text) == 0) {
      FindGridEntity(row.no);
      return;
    }
  }
}

void TTeDisForm::ShowClosednessMap() {
  // The map is computed for the selected teacher, and Changed repaints the week.
  week().ShowMap(ComputeClosednessMap(app_.data, entity_no()));
  Changed();
}

void TTeDisForm::PrintBtnClick() { OpenPrintDialog(); }

void TTeDisForm::TeOtoBtnClick() {
  const int teacher_no = entity_no();
  // The teacher run needs a selected teacher. "Otomat" below passes the number even when it is 0.
  if (teacher_no == 0) return;
  RunAutomatic("TeOtoBtn", [this, teacher_no] {
    AutoPlacement run(app_.data, *this);
    return run.RunTeacher(teacher_no);
  });
}

void TTeDisForm::OtoBtnClick() {
  const int teacher_no = entity_no();
  RunAutomatic("OtoBtn", [this, teacher_no] {
    AutoPlacement run(app_.data, *this);
    return run.RunAll(teacher_no);
  });
}

void TTeDisForm::CompleteBtnClick() {
  if (running_) return;
  // completing_ is set before the run starts, so the "Geç" predicate already sees it.
  completing_ = true;
  RunAutomatic("CompleteBtn", [this] {
    CompletionSearch completion(app_.data, *this);
    // The run's minute (kCompleteTimeLimit) bounds it, not a number of moves.
    RunResult result = completion.Run(kCompleteSeed, CompletionSearch::kNoMoveBound);
    // The run's own details are replaced by the day-shortage report, computed on the data as the
    // search left it.
    result.details = DayShortageReport(app_.data, FindDayShortages(app_.data));
    return result;
  });
}

void TTeDisForm::BURAYAYERLETR1Click() {
  const int common = common_no();
  const int d = week().day();
  const int h = week().hour();
  const int teacher_no = entity_no();
  // Lesson, day, hour and teacher are copied into the run, so it uses what was selected at the
  // click even if the selection moves during the run.
  if (common == 0 || d < 1 || h < 1) return;
  RunAutomatic("BURAYAYERLETR1", [=, this] {
    AutoPlacement run(app_.data, *this);
    return run.RunHere(common, d, h, teacher_no);
  });
}

// Only records the request; the button does not stop anything directly.
void TTeDisForm::StopBtnClick() { pending_ = RunCommand::kStop; }

void TTeDisForm::PassBtnClick() {
  // A pending stop is never downgraded to a skip.
  if (pending_ != RunCommand::kStop) pending_ = RunCommand::kSkip;
}

void TTeDisForm::ReportBtnClick() {
  TReportForm report(app_);
  if (app_.ui.ShowEditDialog(report) != ScreenResult::kOk) return;
  SelectCommonOfFirstTeacher(report.chosen_common_no());
}

void TTeDisForm::SelectCommonOfFirstTeacher(int common_no) {
  const CommonType* common = app_.data.commons.Find(common_no);
  if (common == nullptr) return;
  const std::vector<int> teachers = MembersOf(app_.data, *common, EntityKind::kTeacher);
  // The class lesson is selected only when its first teacher was found in the teacher list.
  if (teachers.empty() || !FindGridEntity(teachers[0])) return;
  FindGridCommon(common_no);
}

void TTeDisForm::OpenSubject(ScreenId screen) {
  // Hands the selection to the opened screen through the dialog fields of app_.timetable; Refresh
  // afterwards shows whatever that screen changed.
  app_.timetable.dialog_teacher_no = entity_no();
  app_.timetable.dialog_common_no = common_no();
  app_.timetable.dialog_day = week().day();
  app_.timetable.dialog_hour = week().hour();
  app_.ShowScreen(screen);
  Refresh();
}

void TTeDisForm::SpecialBtnClick() { OpenSubject(ScreenId::kSpecialSettings); }

void TTeDisForm::OptionBtnClick() {
  app_.ShowScreen(ScreenId::kProgramOptions);
  Refresh();
}

void TTeDisForm::DelBtnClick() {
  const int teacher_no = entity_no();
  // Needs a selected teacher and the user's confirmation.
  if (teacher_no == 0 || !app_.ui.Confirm(kDeleteTeacherProgramQuestion)) return;
  for (int d = 1; d <= app_.data.days_in_use; ++d) {
    for (int h = 1; h <= app_.data.hour_rows; ++h) {
      const TeacherType& teacher = *app_.data.teachers.Find(teacher_no);
      // Only slots holding a class lesson with Mv set are removed; the rest of the teacher's
      // program stays.
      if (teacher.Cm(d, h) > 0 && teacher.Mv(d, h)) RemoveHour(app_.data, teacher.Cm(d, h), d, h);
    }
  }
  Refresh();
}

void TTeDisForm::ArrangeBtnClick() {
  app_.timetable.dialog_teacher_no = entity_no();
  // On OK, dialog_teacher_no, which the arrangement screen may have changed, becomes the selected
  // teacher.
  if (app_.ShowScreen(ScreenId::kArrangement) == ScreenResult::kOk) {
    FindGridEntity(app_.timetable.dialog_teacher_no);
  }
  Refresh();
}

void TTeDisForm::DZENLE1Click() { OpenSubject(ScreenId::kArrangement); }

void TTeDisForm::CloseBtnClick() { host_.CloseHost(); }

void TTeDisForm::SINIFABALAN1Click() {
  const CommonType* common = app_.data.commons.Find(common_no());
  if (common == nullptr) return;
  const std::vector<int> classes = MembersOf(app_.data, *common, EntityKind::kClass);
  // Hands over the first class (0 when there is none) and the lesson through app_.timetable, then
  // switches the host to the class view.
  app_.timetable.class_no = classes.empty() ? 0 : classes[0];
  app_.timetable.common_no = common->No;
  host_.SwitchTo(EntityKind::kClass);
}

void TTeDisForm::DERSLEBALAN1Click() {
  const CommonType* common = app_.data.commons.Find(common_no());
  if (common == nullptr) return;
  const std::vector<int> rooms = MembersOf(app_.data, *common, EntityKind::kRoom);
  // Same hand-over for the room view, with the lesson's first room.
  app_.timetable.room_no = rooms.empty() ? 0 : rooms[0];
  app_.timetable.common_no = common->No;
  host_.SwitchTo(EntityKind::kRoom);
}

void TTeDisForm::YERLEMEBM1Click() {
  if (app_.data.commons.Find(common_no()) == nullptr) return;
  TWLCForm dialog(app_, common_no());
  app_.ui.ShowEditDialog(dialog);
  Refresh();
}

void TTeDisForm::DERSLKATA1Click() { OpenSubject(ScreenId::kClassLessonProperties); }

void TTeDisForm::DERSLSL1Click() {
  const CommonType* common = app_.data.commons.Find(common_no());
  if (common == nullptr) return;
  const std::vector<int> rooms = MembersOf(app_.data, *common, EntityKind::kRoom);
  if (rooms.empty()) return;
  // Only the lesson's first room is removed.
  RemoveRoom(app_.data, common->No, rooms[0]);
  Refresh();
}

void TTeDisForm::UYGUNLARIGSTER1Click() {
  const CommonType* common = app_.data.commons.Find(common_no());
  // Suitable rooms are offered only for a lesson that has no room yet, and only when rooms exist.
  if (common == nullptr || MemberCount(common->RX) > 0 || app_.data.rooms.Empty()) return;
  TUygunForm dialog(app_, common->No);
  app_.ui.ShowEditDialog(dialog);
  Refresh();
}

void TTeDisForm::KAPALILARIGSTER1Click() {
  const TeacherType* teacher = app_.data.teachers.Find(entity_no());
  const int d = week().day();
  const int h = week().hour();
  // Opens only on a focused slot of the selected teacher where Lm holds.
  if (teacher == nullptr || d < 1 || h < 1 || !teacher->Lm(d, h)) return;
  app_.timetable.dialog_teacher_no = entity_no();
  app_.timetable.dialog_common_no = common_no();
  app_.timetable.dialog_day = d;
  app_.timetable.dialog_hour = h;
  if (app_.ShowScreen(ScreenId::kClosedTeachers) == ScreenResult::kOk) {
    FindGridEntity(app_.timetable.dialog_teacher_no);
  }
  Refresh();
}

void TTeDisForm::SAKLA1Click() { app_.ShowScreen(ScreenId::kDaySnapshot); }

void TTeDisForm::DEENLERGSTER1Click() { app_.ShowScreen(ScreenId::kChangeReport); }

void TTeDisForm::DEKLKLERGERAL1Click() {
  const int teacher_no = entity_no();
  // The teacher number is read before the screen runs; on any result other than OK nothing is
  // reset.
  if (app_.ShowScreen(ScreenId::kUndoDayChanges) != ScreenResult::kOk) return;
  // The records were read again: nothing of the old selection may be kept but its numbers.
  app_.timetable.teacher_no = teacher_no;
  app_.timetable.common_no = 0;
  FormActivate();
}

}  // namespace orvanta
