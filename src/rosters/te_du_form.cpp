/*
 * Runs the duty roster. It holds the shown week as the calendar index of its Monday, along with
 * the shift, the selected teacher and place, and the four grid models that read them. Every
 * selection or data change ends in Changed, which recomputes the selected place's staffing maximum
 * for the week and repaints all four grids. The shown week is written to the option record's
 * number1 and number2. Closing the roster saves all data.
 */
#include "rosters/te_du_form.h"

#include <algorithm>
#include <cstdio>

#include "base/turkish_text.h"
#include "duty/option_dates.h"
#include "rosters/duty_option_form.h"
#include "rosters/roster_grids.h"

namespace orvanta {

// Zero-pads day and month to two digits and the year to four, e.g. day 5, month 3 gives "05.03."
// followed by the year.
std::string DateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

// Each source day's duty in either shift is passed to ToggleAssignment on the day at the same
// offset in the target week. Source days without a duty leave the target untouched.
void CopyWeek(SchoolData& data, int source_monday, int target_monday) {
  for (TeacherType& teacher : data.teachers) {
    for (int offset = 0; offset < 7; ++offset) {
      for (int shift : {kMorningShift, kAfternoonShift}) {
        const int place = DutyOn(teacher, shift, source_monday + offset);
        if (place != 0) ToggleAssignment(teacher, shift, target_monday + offset, place);
      }
    }
  }
}

TTeDuForm::TTeDuForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      calendar_(Today(app.clock)),
      roster_(std::make_unique<RosterGrid>(*this)),
      places_(std::make_unique<PlacesGrid>(*this)),
      teacher_week_(std::make_unique<TeacherWeekGrid>(*this)),
      on_duty_(std::make_unique<OnDutyGrid>(*this)) {}

TTeDuForm::~TTeDuForm() = default;

screens::GridModel& TTeDuForm::roster() { return *roster_; }
screens::GridModel& TTeDuForm::places() { return *places_; }
screens::GridModel& TTeDuForm::teacher_week() { return *teacher_week_; }
screens::GridModel& TTeDuForm::on_duty() { return *on_duty_; }

void TTeDuForm::FormActivate() {
  const SchoolData& data = app_.data;
  lesson_hours_ = data.option.hours_in_use;
  for (const ClssType& clss : data.classes) {
    // lesson_hours_ is the largest of the option's hours and every class's LC2 per day, which
    // sizes the teacher week grid.
    for (int d = 1; d <= kDays; ++d) lesson_hours_ = std::max<int>(lesson_hours_, clss.LC2(d));
  }
  lesson_hours_ = std::clamp(lesson_hours_, 1, kHours);
  const CalendarDate today = Today(app_.clock);
  CalendarDate start = DateOfOptionDate(data.option.number1);
  const int stored = calendar_.IndexOf(start);
  // The stored start is replaced by the first of this month when it is unset, outside the
  // calendar, or more than 1000 days before today.
  if (data.option.number1 <= 0 || stored < 1 || stored > kCalendarDays ||
      DaySerial(today) - DaySerial(start) > 1000) {
    start = {today.year, today.month, 1};
  }
  ShowWeekOf(calendar_.IndexOf(start));
  // Each activation selects the first teacher and the first place, replacing earlier choices.
  if (!data.teachers.Empty()) teacher_no_ = data.teachers.At(0).No;
  if (!data.duties.Empty()) duty_no_ = data.duties.At(0).No;
  Changed();
}

// The week shown is always one Monday-to-Sunday week inside the calendar.
void TTeDuForm::ShowWeekOf(int day) {
  // The day is clamped into the calendar and moved to its Monday. index1_ is then kept at or below
  // kCalendarDays − 6, so index1_ + 6 is still a calendar day.
  index1_ = std::clamp(MondayOf(calendar_, std::clamp(day, 1, kCalendarDays)), 1,
                       kCalendarDays - 6);
  StorePeriod();
}

void TTeDuForm::StorePeriod() {
  // number1 is also what FormActivate reads back as the next start.
  app_.data.option.number1 = OptionDate(calendar_.DateOf(index1_));
  app_.data.option.number2 = OptionDate(calendar_.DateOf(index1_ + 6));
}

screens::GridColor TTeDuForm::BannerColor() const {
  return ap_ == kMorningShift ? RosterColors::kMorning : RosterColors::kAfternoon;
}

std::string TTeDuForm::PeriodText() const { return DateText(calendar_.DateOf(index1_)); }

void TTeDuForm::Changed() {
  // dcmax_ is recomputed before the repaint, because the roster grid's grey cells compare against
  // it.
  dcmax_ = WeekMaximum(app_.data, duty_no_, index1_, ap_);
  roster_->Changed();
  places_->Changed();
  teacher_week_->Changed();
  on_duty_->Changed();
}

void TTeDuForm::RadioGroup1Click(int shift) {
  LogClick(shift == kMorningShift ? "Sabah" : "Öğle", "RadioGroup1");
  // Any value other than the afternoon shift selects the morning.
  ap_ = shift == kAfternoonShift ? kAfternoonShift : kMorningShift;
  Changed();
}

void TTeDuForm::SelectTeacher(int no) {
  teacher_no_ = no;
  Changed();
}

void TTeDuForm::SelectDuty(int no) {
  duty_no_ = no;
  Changed();
}

void TTeDuForm::ToggleDuty(int teacher_no, int shift, int day) {
  TeacherType* teacher = app_.data.teachers.Find(teacher_no);
  if (teacher == nullptr) return;
  // Whichever grid the click came from, the toggled place is the selected one.
  ToggleAssignment(*teacher, shift, day, duty_no_);
  Changed();
}

void TTeDuForm::ToggleMarkOf(int teacher_no, int shift, int day) {
  TeacherType* teacher = app_.data.teachers.Find(teacher_no);
  if (teacher == nullptr) return;
  ToggleMark(*teacher, shift, day);
  Changed();
}

void TTeDuForm::ClearMarksOfWeek(int teacher_no) {
  TeacherType* teacher = app_.data.teachers.Find(teacher_no);
  if (teacher == nullptr) return;
  // Only the shown week's marks of the current shift are cleared.
  SetWeekMarks(*teacher, index1_, ap_, false);
  Changed();
}

void TTeDuForm::SpeedButton1Click() {
  LogClick("Puantaj Tarihi", "SpeedButton1");
  const std::optional<std::string> text =
      app_.ui.AskText({"Puantaj Tarihi", "Tarih (GG.AA.YYYY)", PeriodText(), 10});
  if (!text) return;
  CalendarDate date;
  // Text that is not a date gives 0 and gets the same message as a date outside the calendar.
  const int day = ParseDateText(*text, date) ? calendar_.IndexOf(date) : 0;
  if (day < 1 || day > kCalendarDays) {
    app_.ui.ShowMessage(kNotADateMessage);
    return;
  }
  ShowWeekOf(day);
  Changed();
}

void TTeDuForm::OptionBtnClick() {
  LogClick("Ayarlar", "OptionBtn");
  TDutyOptionForm dialog(app_, ap_);
  app_.ui.ShowEditDialog(dialog);
  // Changed runs whatever the dialog's result, so the grids show any new staffing counts.
  Changed();
}

bool TTeDuForm::AskWeekCopy(int source_monday) {
  const std::string question =
      "HAFTA KOPYALA\nBu Hafta: " + DateText(calendar_.DateOf(source_monday)) + " - " +
      DateText(calendar_.DateOf(source_monday + 6)) + "\nBu Haftaya Kopyalanacak: " +
      DateText(calendar_.DateOf(index1_)) + " - " + DateText(calendar_.DateOf(index1_ + 6));
  return app_.ui.Confirm(question);
}

void TTeDuForm::CopyBtnClick() {
  LogClick("Hafta Kopyala", "CopyBtn");
  // The previous week starts seven indexes back; while index1_ is 7 or less there is none.
  const int source = index1_ - 7;
  if (source < 1) {
    app_.ui.ShowMessage("Bu hafta nöbet takviminin ilk haftası; kopyalanacak bir önceki hafta yok.");
    return;
  }
  if (!AskWeekCopy(source)) return;
  CopyWeek(app_.data, source, index1_);
  Changed();
}

void TTeDuForm::CopyWeekClick() {
  LogClick("HAFTAYI KOPYALA", "EKDERSBALANTISI1");
  // PasteWeekClick treats 0 as nothing copied.
  copy_ix_ = index1_;
}

void TTeDuForm::PasteWeekClick() {
  LogClick("HAFTAYI YAPIŞTIR", "LEYKAPAT1");
  // Pasting is refused onto the copied week itself, and when the confirmation is declined.
  if (copy_ix_ == 0 || copy_ix_ == index1_ || !AskWeekCopy(copy_ix_)) return;
  CopyWeek(app_.data, copy_ix_, index1_);
  Changed();
}

void TTeDuForm::ClearBtnClick() {
  LogClick("Hafta Temizle", "ClearBtn");
  const std::string question = "HAFTA TEMİZLE\nBu Hafta Silinecek: " +
                               DateText(calendar_.DateOf(index1_)) + " - " +
                               DateText(calendar_.DateOf(index1_ + 6));
  if (!app_.ui.Confirm(question)) return;
  // The shown week is cleared for every teacher, not only the selected one.
  for (TeacherType& teacher : app_.data.teachers) ClearWeek(teacher, index1_);
  Changed();
}

void TTeDuForm::PrintBtnClick() {
  LogClick("Yazdır", "PrintBtn");
  // The print screen reads the week from the option record, where the roster keeps it.
  app_.ShowScreen(ScreenId::kDutyPrint);
}

void TTeDuForm::DutyPrnClick() {
  LogClick("Nöbet Yerleri", "DutyPrn");
  app_.ShowScreen(ScreenId::kDutyPlaces);
  // The places screen may have removed the selected place, so the selection falls back to the
  // first place, or to 0 when none are left.
  if (!app_.data.duties.Has(duty_no_)) {
    duty_no_ = app_.data.duties.Empty() ? 0 : app_.data.duties.At(0).No;
  }
  Changed();
}

void TTeDuForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

void TTeDuForm::FormClose() {
  // Data is saved after the base close, each time the roster closes.
  ModalScreen::FormClose();
  app_.SaveAll();
}

bool TTeDuForm::SearchKeyTyped(std::string_view text) {
  // Empty text and Enter are not taken. Any other key toggles the search box: the first key opens
  // it and searches with that key, and the next key hides it.
  if (text.empty() || text == "\r") return false;
  if (search_visible_) {
    search_visible_ = false;
    return true;
  }
  search_visible_ = true;
  TeSearchEdChange(TurkishUpper(text));
  return true;
}

void TTeDuForm::TeSearchEdChange(std::string_view typed) {
  search_text_ = TurkishUpper(typed);
  for (const TeacherType& teacher : app_.data.teachers) {
    // rfind at position 0 is true only when the name begins with the upper-cased text. The first
    // such teacher in list order is selected; if none matches, the selection stays.
    if (teacher.Name.Text().rfind(search_text_, 0) == 0) {
      SelectTeacher(teacher.No);
      return;
    }
  }
}

}  // namespace orvanta
