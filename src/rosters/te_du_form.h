#pragma once

// The duty roster "ÖĞRETMENLERİN NÖBET ÇİZELGESİ": teachers put on duty by hand, one week and
// one shift at a time. The user picks a place and a shift, then double-clicks a teacher's day;
// beside the roster the screen shows how many teachers each place has each day, what the
// selected teacher teaches that week and who is on duty each day. Weeks can be copied and
// cleared. The assignments live in the teacher records; the week shown is kept in the option
// record.

#include <memory>
#include <string>

#include "app/grid_model.h"
#include "app/modal_screen.h"
#include "duty/day_calendar.h"
#include "duty/duty_assignments.h"

namespace orvanta {

inline constexpr const char* kNotADateMessage =
    "Geçerli bir tarih girin (GG.AA.YYYY); tarih bu öğretim yılının nöbet takviminde olmalı.";

class TTeDuForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TTeDuForm";
  static constexpr const char* kCaption = "ÖĞRETMENLERİN NÖBET ÇİZELGESİ";
  static constexpr int kRosterDayColumn = 3;  // Grid2: NO, ADI SOYADI, Top., then the days

  explicit TTeDuForm(AppContext& app);
  ~TTeDuForm() override;

  // FormActivate: the week of the stored period (reset to this month when it is stale).
  void FormActivate();

  // The four grids: Grid2 (roster), DutyGrid (places), Grid1 (teacher's week), Grid3 (on duty).
  screens::GridModel& roster();
  screens::GridModel& places();
  screens::GridModel& teacher_week();
  screens::GridModel& on_duty();

  // RadioGroup1Click: 1 "Sabah", 2 "Öğle".
  void RadioGroup1Click(int shift);
  int shift() const { return ap_; }
  std::string BannerText() const { return ap_ == kMorningShift ? "SABAH" : "ÖĞLE"; }
  screens::GridColor BannerColor() const;
  std::string PeriodText() const;  // "Hafta Başlangıç Tarihi": the Monday as DD.MM.YYYY

  void SpeedButton1Click();       // calendar button: another week
  void OptionBtnClick();          // "Ayarlar": staffing per place and weekday
  void CopyBtnClick();            // "Hafta Kopyala": last week into this one
  void CopyWeekClick();           // popup "HAFTAYI KOPYALA": remember this week
  void PasteWeekClick();          // popup "HAFTAYI YAPIŞTIR"
  bool PasteWeekEnabled() const { return copy_ix_ != 0; }
  void ClearBtnClick();           // "Hafta Temizle"
  void PrintBtnClick();           // "Yazdır": the week in a workbook
  void DutyPrnClick();            // "Nöbet Yerleri"
  void CloseBtnClick();           // "Kapat"
  // Writes every record file, so a roster's work is on disk as soon as the window closes.
  // Throws IoError.
  void FormClose() override;

  // The roster's search box: a key typed into the roster shows it with that key upper-cased the
  // Turkish way; every change selects the first teacher whose name begins with the text.
  bool SearchVisible() const { return search_visible_; }
  const std::string& SearchText() const { return search_text_; }
  void TeSearchEdChange(std::string_view typed);
  void SearchClose() { search_visible_ = false; }

  // The state the grids read.
  const SchoolData& data() const { return app_.data; }
  const DayCalendar& calendar() const { return calendar_; }
  int monday() const { return index1_; }       // Index1
  int week_number() const { return WeekOfDayIndex(index1_); }  // nW
  int teacher_no() const { return teacher_no_; }
  int duty_no() const { return duty_no_; }
  int staffing_maximum() const { return dcmax_; }
  int lesson_hours() const { return lesson_hours_; }

  // Selections and the assignment commands the grids forward.
  void SelectTeacher(int no);
  void SelectDuty(int no);
  void ToggleDuty(int teacher_no, int shift, int day);
  void ToggleMarkOf(int teacher_no, int shift, int day);
  void ClearMarksOfWeek(int teacher_no);
  bool SearchKeyTyped(std::string_view text);

 private:
  class RosterGrid;
  class PlacesGrid;
  class TeacherWeekGrid;
  class OnDutyGrid;

  void ShowWeekOf(int day);
  void StorePeriod();
  bool AskWeekCopy(int source_monday);
  void Changed();

  DayCalendar calendar_;
  int ap_ = kMorningShift;
  int index1_ = 1;
  int teacher_no_ = 0;
  int duty_no_ = 0;
  int dcmax_ = 0;
  int copy_ix_ = 0;
  int lesson_hours_ = 8;
  bool search_visible_ = false;
  std::string search_text_;
  std::unique_ptr<RosterGrid> roster_;
  std::unique_ptr<PlacesGrid> places_;
  std::unique_ptr<TeacherWeekGrid> teacher_week_;
  std::unique_ptr<OnDutyGrid> on_duty_;
};

// Copies the duties of the week from source_monday onto the week from target_monday for every
// teacher through the toggle rule, so a target day where a teacher already has a duty ends up
// cleared, not overwritten.
void CopyWeek(SchoolData& data, int source_monday, int target_monday);

// "DD.MM.YYYY".
std::string DateText(const CalendarDate& date);

}  // namespace orvanta
