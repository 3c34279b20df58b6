#pragma once

// The arrangement dialog "DÜZENLE" (TArrangeForm): the arrangement engine's commands for one
// teacher or for all, the teacher list with each teacher's gap count and lone-day mark, the
// selected teacher's week and, while a command runs, the elapsed time and level.
//
// Commands run on the user-interface thread. The dialog is the run's RunControl: at every scan
// the engine asks it to process pending input, which it hands to the view's input pump, so that
// "Durdur" (the only enabled command while running) is seen within one scan. The view ticks
// Tick() once a second while running() and refreshes when the model notifies progress.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/grid_model.h"
#include "app/modal_screen.h"
#include "engine/arrangement.h"
#include "engine/run_control.h"

namespace orvanta {

// Which teacher the dialog opens on, and after "Git" the teacher the teacher screen selects.
// The desktop program fills it from the timetable hand-over when it opens the dialog.
struct ArrangementHandOver {
  int teacher_no = 0;
  bool go = false;  // the dialog closed with "Git"
};

class TArrangeForm : public ModalScreen, public RunControl {
 public:
  static constexpr const char* kFormName = "TArrangeForm";
  static constexpr const char* kCaption = "DÜZENLE";

  // hand_over must outlive the dialog.
  TArrangeForm(AppContext& app, ArrangementHandOver& hand_over);
  ~TArrangeForm() override;

  // The view's pump: processes the window's pending input (clicks on "Durdur"). Empty = none.
  void SetInputPump(std::function<void()> pump) { pump_ = std::move(pump); }
  // Called after every change a running command makes that the window should show.
  void SetProgressListener(std::function<void()> listener) { progress_ = std::move(listener); }

  // Opens the engine (run values derived, finish-day mode on, journal active), elapsed time
  // "00:00:00", level "0", fills the list and selects the handed-over teacher (else the first).
  // REQUIRES: the data is recounted.
  void FormActivate();
  // Closes the engine: journal inactive, finish-day mode off.
  void FormClose() override;

  // "Ortalama Boşluk": two digits; other characters are dropped. Derives the run values again.
  const std::string& Edit3() const { return threshold_text_; }
  void Edit3Change(const std::string& text);
  std::string TeacherCountText() const;  // "Öğretmen Sayısı"
  std::string SingleCountText() const;   // "Tek Düşen Sayısı"
  std::string ElapsedText() const;
  std::string LevelText() const;

  screens::GridModel& TeacherGrid();
  screens::GridModel& WeekGrid();
  const std::vector<int>& teacher_nos() const { return teacher_nos_; }
  int teacher_no() const { return teacher_no_; }
  // Selects the teacher's row; nothing when it is not listed.
  void SelectTeacher(int teacher_no);

  bool running() const { return arrangement_ && arrangement_->running(); }
  // Everything but "Durdur" is disabled while a command runs.
  bool IdleEnabled() const { return !running(); }
  bool StopBtnEnabled() const { return running(); }

  void NullBtnClick();         // "Boşlukları Al"
  void FullBtnClick();         // "Boşlukları Al (Tümü)"
  void SingleBtnClick();       // "Tek Düşenleri Kaldır"
  void ArrangeBtnClick();      // "Düzenle"
  void StopBtnClick();         // "Durdur"
  void GoBtnClick();           // "Git": closes with OK, handing the teacher over
  void CloseBtnClick();        // "Kapat"
  void TeacherGridDblClick();  // shows the selected teacher's gaps day by day

  // One second of a running command.
  void Tick();

  // RunControl.
  RunCommand ProcessPendingInput() override;
  void RunStarted() override;
  void TeacherSelected(int teacher_no) override;
  void BlockPlaced() override;
  void LevelChanged(int level) override;

 private:
  class TeacherGridModel;
  class WeekGridModel;

  void FillTeacherList();
  void RunSingle(const char* caption, const char* component,
                 ArrangementOutcome (Arrangement::*command)(int));
  void Notify();

  ArrangementHandOver& hand_over_;
  std::unique_ptr<Arrangement> arrangement_;
  std::unique_ptr<TeacherGridModel> teacher_grid_;
  std::unique_ptr<WeekGridModel> week_grid_;
  std::function<void()> pump_;
  std::function<void()> progress_;
  std::vector<int> teacher_nos_;
  int teacher_no_ = 0;
  std::string threshold_text_;
  int elapsed_seconds_ = 0;
  int level_ = 0;
  bool stop_requested_ = false;
};

}  // namespace orvanta
