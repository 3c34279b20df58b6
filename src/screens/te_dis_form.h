#pragma once

// The teacher timetable screen "ÖĞRETMENLERİN DERS PROGRAMI": the teachers, the selected
// teacher's class lessons and pay categories, the teacher's week, the totals, the manual path,
// pay marks, the closedness map, the automatic runs and the dialogs around them.
//
// The automatic runs ("Otomat", "Öğretmen", "BURAYA YERLEŞTİR") and the completion search
// ("Tamamla") run inside the command that starts them, on the user-interface thread. The screen is
// the run's RunControl: each scan of the search asks it to process pending input, which it passes
// to process_input (the view lets the window handle its events) at most every kYieldInterval, so
// "Durdur" and "Geç" are heard while every other command stays disabled.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/auto_placement.h"
#include "engine/run_control.h"
#include "screens/timetable_screen.h"

namespace orvanta {

inline constexpr const char* kDeleteTeacherProgramQuestion = "Bu öğretmenin programı silinecek !";
inline constexpr const char* kNeedTeacherLessons = "Önce öğretmenlere ders atamalısınız !";

// How the search gave the window its turns during the last run.
struct RunSlices {
  long long scans = 0;    // the search's requests to process input
  long long yields = 0;   // the turns the window actually got
  double longest_ms = 0;  // the longest time between two turns
  double total_ms = 0;    // the run's duration
};

class TTeDisForm : public TimetableScreen, public RunControl {
 public:
  static constexpr const char* kFormName = "TTeDisForm";
  static constexpr const char* kCaption = "ÖĞRETMENLERİN DERS PROGRAMI";
  // The window gets a turn at least this often while a run searches.
  static constexpr std::chrono::milliseconds kYieldInterval{20};
  // "Tamamla" ends by itself after this long ("Durdur" ends it earlier), keeping the best it
  // reached, so a program that cannot be completed does not hold the screen.
  static constexpr std::chrono::seconds kCompleteTimeLimit{60};
  // The completion search's seed: the same program completes the same way every time.
  static constexpr uint64_t kCompleteSeed = 1;

  TTeDisForm(AppContext& app, TimetableHost& host);

  ListGrid& pay_grid() { return pay_grid_; }
  int pl_no() const { return pay_grid_.SelectedNo(); }

  bool running() const { return running_; }
  std::string ElapsedText() const;
  std::string LevelText() const { return std::to_string(level_); }
  const RunSlices& last_run() const { return slices_; }
  // The one-second timer of a run.
  void TimerTick();

  void EntityGridClick() override;
  void CommonGridClick() override;

  // Keys of the week grid (F8 close/open or fix, F9 pay mark) and of the form (F2, F3, F5, F6);
  // true when used.
  bool Grid1KeyDown(screens::GridKey key);
  bool FormKeyDown(screens::GridKey key);
  // The search box of the teacher list: selects the first teacher whose name begins with text.
  void TeSearchEdChange(std::string_view text);

  void ShowClosednessMap();  // F3
  void PrintBtnClick();
  void TeOtoBtnClick();
  void OtoBtnClick();
  // "Tamamla": the completion search on the program as it stands (usually after "Otomat").
  void CompleteBtnClick();
  void StopBtnClick();
  void PassBtnClick();
  void ReportBtnClick();
  void SpecialBtnClick();
  void OptionBtnClick();
  void DelBtnClick();
  void ArrangeBtnClick();
  void CloseBtnClick();
  // Pop-up of the class-lesson list.
  void SINIFABALAN1Click();
  void DERSLEBALAN1Click();
  void YERLEMEBM1Click();
  void DERSLKATA1Click();
  void DERSLSL1Click();
  void UYGUNLARIGSTER1Click();
  // Pop-up of the week grid.
  void KAPALILARIGSTER1Click();
  void BURAYAYERLETR1Click();
  void SAKLA1Click();
  void DEENLERGSTER1Click();
  void DEKLKLERGERAL1Click();
  // Pop-up of the teacher list.
  void DZENLE1Click();

  bool ArrangeEnabled() const;
  bool PlaceHereEnabled() const;

  const std::vector<ScreenCommand>& buttons() const override { return buttons_; }
  const std::vector<ScreenCommand>& common_popup() const { return common_popup_; }
  const std::vector<ScreenCommand>& week_popup() const { return week_popup_; }
  const std::vector<ScreenCommand>& teacher_popup() const { return teacher_popup_; }
  std::vector<std::string> StatusTexts() const override;

  // The view: lets the window process its pending events (during runs).
  std::function<void()> process_input;

  // RunControl.
  RunCommand ProcessPendingInput() override;
  void RunStarted() override;
  void TeacherSelected(int teacher_no) override;
  void CommonSelected(int common_no) override;
  void BlockPlaced() override;
  void LevelChanged(int level) override { level_ = level; }

 protected:
  std::vector<ListRow> EntityRows() const override;
  std::vector<ListRow> CommonRows() const override;
  int HandedOverEntity() const override { return app_.timetable.teacher_no; }
  void PrepareActivation() override;

 private:
  using Run = std::function<RunResult()>;
  void BuildCommands();
  std::vector<ListRow> PayRows() const;
  // Runs an automatic placement or the completion: running state, the run, the result message,
  // idle again. component names the run in the log.
  void RunAutomatic(const char* component, const Run& run);
  void ShowAfterDialog();
  bool Idle() const { return !running_; }
  void OpenSubject(ScreenId screen);
  // Selects the first teacher of a class lesson, then the class lesson, and focuses its row.
  void SelectCommonOfFirstTeacher(int common_no);

  ListGrid pay_grid_;
  std::vector<ScreenCommand> buttons_;
  std::vector<ScreenCommand> common_popup_;
  std::vector<ScreenCommand> week_popup_;
  std::vector<ScreenCommand> teacher_popup_;

  bool running_ = false;
  bool completing_ = false;  // the run is "Tamamla": no teacher to skip, a time limit
  RunCommand pending_ = RunCommand::kNone;
  int elapsed_seconds_ = 0;
  int level_ = 0;
  RunSlices slices_;
  std::chrono::steady_clock::time_point run_start_;
  std::chrono::steady_clock::time_point last_yield_;
};

}  // namespace orvanta
