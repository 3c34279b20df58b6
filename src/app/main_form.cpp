/*
 * Runs the main window. A fixed table binds each menu button to a member handler, and Click logs
 * the caption before dispatching through it. The constructor, activation and the institution-code
 * screen run inside Guarded, which reports a std::exception and returns false. Activation opens
 * the program set, runs the optional hooks, recounts the data and asks the entry password at most
 * once. Closing saves everything and clears the run flag unless the data is read-only, and two
 * timers do background work whose errors are only logged.
 */
#include "app/main_form.h"

#include <algorithm>
#include <exception>

#include "app/screen_events.h"
#include "data/program_set_io.h"
#include "data/recount.h"
#include "version.h"
#include "data/hour_rows.h"

namespace orvanta {
namespace {

// Each entry holds the caption, an optional second line, the component name and the handler;
// Commands exposes the table in this order.
constexpr TMainForm::Command kCommands[] = {
    {"Programlar", "", "ProgBtn", &TMainForm::ProgBtnClick},
    {"Program Kopyala", "", "ProgCopyBtn", &TMainForm::ProgCopyBtnClick},
    {"Dosya Bakımı", "", "MaintenanceBtn", &TMainForm::MaintenanceBtnClick},
    {"Ayarlar", "", "OptionBtn", &TMainForm::OptionBtnClick},
    {"Çevir", "", "TransBtn", &TMainForm::TransBtnClick},
    {"Net Yedekleme", "", "NetBtn", &TMainForm::NetBtnClick},
    {"Programdan Çıkış", "", "ExitBtn", &TMainForm::ExitBtnClick},
    {"Dersler", "", "imgLesson", &TMainForm::imgLessonClick},
    {"Sınıflar", "", "imgClss", &TMainForm::imgClssClick},
    {"Derslikler", "", "imgRoom", &TMainForm::imgRoomClick},
    {"Öğretmenler", "", "imgTeacher", &TMainForm::imgTeacherClick},
    {"Günlük", "Ders Sayıları", "imgDLC", &TMainForm::imgDLCClick},
    {"Sınıflarda", "Okutulan Dersler", "imgClLe", &TMainForm::imgClLeClick},
    {"Öğretmenlere", "Ders Atanması", "imgTeLe", &TMainForm::imgTeLeClick},
    {"Ögretmenlerin", "Ders Programı", "imgTeDis", &TMainForm::imgTeDisClick},
    {"Sınıfların", "Ders Programı", "imgClDis", &TMainForm::imgClDisClick},
    {"Dersliklerin", "Ders Programı", "imgReDis", &TMainForm::imgReDisClick},
    {"Yedekleme", "", "imgBackup", &TMainForm::imgBackupClick},
    {"Yeni Tablo", "Oluşturulması", "imgDump", &TMainForm::imgDumpClick},
    {"Öğretmenlerin", "Nöbet Çizelgesi", "imgTeDu", &TMainForm::imgTeDuClick},
    {"Ek Ders", "Hesaplama", "imgAdditionalCourses", &TMainForm::imgAdditionalCoursesClick},
    {"Bilgi Panosu", "", "imgInformation", &TMainForm::imgInformationClick},
    {"PROGRAMI SONLANDIR", "", "PROGRAMISONLANDIR1", &TMainForm::PROGRAMISONLANDIR1Click},
};

// Days since 1 March of year 0 of the proleptic Gregorian calendar; only differences matter.
long long DayNumber(int year, int month, int day) {
  // January and February count as months 10 and 11 of the year before, so the leap day falls at
  // the end of a counted year. March 1 of year 0 gives 0, and January 1 of year 1 gives 306.
  if (month <= 2) --year;
  // Negative years round down to the earlier 400-year era of 146097 days.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long year_of_era = year - era * 400;
  const long long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era;
}

long long SecondsOf(const LocalDateTime& t) {
  return DayNumber(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// The timer of the retention cleaner asks for a run at most once an hour.
constexpr long long kCleanerIntervalSeconds = 60 * 60;

}  // namespace

TMainForm::TMainForm(AppContext& app) : app_(app) {
  Guarded(kFormName, [&] {
    // Inside Guarded, a failing hook is reported instead of throwing out of the constructor.
    if (app_.hooks.initialise_net_backup) app_.hooks.initialise_net_backup();
  });
}

std::span<const TMainForm::Command> TMainForm::Commands() { return kCommands; }

void TMainForm::Click(const Command& command) {
  std::string caption(command.caption);
  // A two-line caption is logged as one line: "Günlük" and "Ders Sayıları" become "Günlük Ders
  // Sayıları".
  if (!command.second_line.empty()) caption += " " + std::string(command.second_line);
  LogClick(app_.log, caption, command.component, kFormName);
  (this->*command.handler)();
}

std::string TMainForm::st_version() const {
  return "V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRelease) + "." + std::to_string(kVersionBuild);
}

bool TMainForm::Guarded(std::string_view sender, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    ReportUnhandledError(app_.log, app_.ui, sender, error);
    return false;
  }
}

void TMainForm::MenuCommand(const std::function<void()>& body) {
  // in_menu_ blocks a second menu command while one is still running.
  if (!in_menu_) return;
  in_menu_ = false;
  // The menu must come back also when the command fails, or no command would run again.
  struct Reopen {
    bool& in_menu;
    ~Reopen() { in_menu = true; }
  } reopen{in_menu_};
  Guarded(kFormName, body);
}

bool TMainForm::Offer(ScreenId screen) {
  if (app_.screens.IsAvailable(screen)) return true;
  app_.ui.ShowMessage(kNotYetAvailableMessage);
  return false;
}

bool TMainForm::Open(ScreenId screen) {
  // True only when the screen is offered and closes with kOk; an unavailable screen shows the
  // message and opens nothing.
  return Offer(screen) && app_.ui.OpenScreen(screen) == ScreenResult::kOk;
}

// --- Activation and shutdown ---

void TMainForm::FormActivate() {
  Guarded(kFormName, [&] { Activate(); });
}

void TMainForm::Activate() {
  app_.ui.SetBusy(true);
  app_.log.Write(kFormName, "FormActivate", "Start");
  // End runs on every exit, including a throw, so the busy state is lifted and the end is logged.
  // Because End clears in_pass_ only after AskEntryPassword, the password is asked at most on the
  // first activation that reaches it.
  struct End {
    TMainForm& form;
    ~End() {
      form.in_pass_ = false;
      form.app_.ui.SetBusy(false);
      form.app_.log.Write(kFormName, "FormActivate", "End");
    }
  } end{*this};

  glsv_ = true;
  app_.OpenProgramSet();
  app_.Run(app_.hooks.initialise_pay);
  ShowProgramName();
  RecountAll(app_.data);
  app_.Run(app_.hooks.place_fixed_positions);
  // Hour rows are computed after the hooks have run, from the data as the hooks left it.
  app_.data.hour_rows = ComputeHourRows(app_.data);
  // Translation is offered only while all four record lists are empty.
  trans_enabled_ = app_.data.lessons.Empty() && app_.data.classes.Empty() &&
                   app_.data.teachers.Empty() && app_.data.rooms.Empty();
  if (app_.hooks.clear_timetable_selections) app_.hooks.clear_timetable_selections();
  AskEntryPassword();
}

void TMainForm::AskEntryPassword() {
  GlobalType& global = app_.data.global;
  // A run flag that is already set, a disabled prompt or a later pass skips the question.
  if (global.run_flag != 0 || global.no_password_prompt || !in_pass_) return;
  // A build without the dialog cannot check the password, so it does not let the user in.
  if (!app_.screens.IsAvailable(ScreenId::kEntryPassword) ||
      app_.ui.OpenScreen(ScreenId::kEntryPassword) != ScreenResult::kOk) {
    end_request_ = EndRequest::kClose;
    return;
  }
  if (app_.data.read_only) return;  // the holder of the data root keeps the run flag
  app_.data.global.run_flag = 1;
  WriteGlobalRecord(app_.data);
}

void TMainForm::ShowProgramName() {
  const SchoolData& data = app_.data;
  const ProgType* set = data.progs.Find(data.open_set_no);
  program_name_ = set != nullptr ? set->Name.Text() : std::string();
  const std::string backup = data.option.print_fonts(kSpareSlot).Text();
  // The text of the spare print-font slot is cut at its first dot, so "okul.bak" appears as "
  // (Yedek:okul)".
  if (!backup.empty()) program_name_ += " (Yedek:" + backup.substr(0, backup.find('.')) + ")";
  if (data.read_only) program_name_ += kReadOnlyNameSuffix;
}

void TMainForm::FormClose() {
  if (app_.data.read_only) return;  // nothing may be written; the user chose so at the start
  try {
    // One try covers all three steps: a failed save also skips clearing the run flag and the
    // backup, and the error is only logged.
    app_.SaveAll();
    if (glsv_ && SetIsOpen(app_.data)) {
      app_.data.global.run_flag = 0;
      WriteGlobalRecord(app_.data);
    }
    app_.AutomaticBackup();
  } catch (const std::exception& error) {
    app_.log.Write(kFormName, "FormClose", error.what());
  }
}

// --- Timers and the version label ---

void TMainForm::tmrOldBackupCleanerTimer() {
  const LocalDateTime now = app_.clock.Now();
  // The first call always runs; after that, a run waits until more than 3600 seconds separate now
  // from the last check.
  if (dLastChackDelteBacupFilesTime_ &&
      SecondsOf(now) - SecondsOf(*dLastChackDelteBacupFilesTime_) <= kCleanerIntervalSeconds) {
    return;
  }
  // The check time is stored before the other tests, so a missing hook, a closed set or read-only
  // data also waits a full hour.
  dLastChackDelteBacupFilesTime_ = now;
  if (!app_.hooks.clean_old_backups || !SetIsOpen(app_.data) || app_.data.read_only) return;
  // Background work: its errors are logged, never shown.
  try {
    app_.hooks.clean_old_backups(BackupFolder(app_.data.set_folder));
  } catch (const std::exception& error) {
    app_.log.Write(kFormName, "tmrOldBackupCleanerTimer", error.what());
  }
}

void TMainForm::tmrDownloadTimer() {
  if (!app_.hooks.check_for_update) return;
  try {
    app_.hooks.check_for_update();
  } catch (const std::exception& error) {
    app_.log.Write(kFormName, "tmrDownloadTimer", error.what());
  }
}

void TMainForm::st_versionDblClick() {
  // TK_ counts double clicks: the first only raises it to 1, the second opens the screen and
  // resets it to 0.
  if (++TK_ < 2) return;
  Guarded(kFormName, [&] { Open(ScreenId::kInstitutionCode); });
  TK_ = 0;
}

}  // namespace orvanta
