#pragma once

// "ŞARTLI ÖĞRETMENLER": for the hand-over's dialog slot (d, h) and class lesson C, the teachers
// (in list order) who may teach at that slot (Lm true) and whose slot is closed, open, open with
// a lesson or open without one, as the choice says; the "X" column marks those who teach C's first
// class in some class lesson. The selected teacher's week shows only the class line, with the
// teacher's first class lesson selected and a thick green frame on (d, h); F8 there closes or
// opens the slot for that teacher. "Git" closes handing the selected teacher back (the hand-over's
// dialog teacher); "Kapat" closes.

#include <string>

#include "app/modal_screen.h"
#include "screens/list_grid.h"
#include "screens/week_grid.h"

namespace orvanta {

class TCloseMapForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TCloseMapForm";
  static constexpr const char* kCaption = "ŞARTLI ÖĞRETMENLER";
  enum Choice { kClosed, kOpen, kOpenWithLesson, kOpenWithoutLesson };
  static const char* ChoiceCaption(int choice);

  explicit TCloseMapForm(AppContext& app);

  int choice() const { return choice_; }
  void RadioGroupClick(int choice);
  ListGrid& teachers() { return teachers_; }
  WeekGrid& week() { return week_; }
  std::string CountText() const;

  void TeacherGridClick();
  bool Grid1KeyDown(screens::GridKey key);
  void GitBtnClick();
  void CloseBtnClick() { Close(ScreenResult::kCancel); }

 private:
  bool Listed(const TeacherType& teacher) const;
  void Fill();

  int common_no_;
  int day_;
  int hour_;
  int choice_ = kClosed;
  ListGrid teachers_;
  WeekGrid week_;
};

}  // namespace orvanta
