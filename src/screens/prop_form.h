#pragma once

// "ÖZELLİKLER": one class lesson (the hand-over's dialog class lesson) with its lesson name, its
// weekly and remaining hours, its teachers, classes and rooms in member order, and the week of
// the member selected in each list, painted with the class lesson selected, one line per slot.
// It changes nothing.

#include <array>
#include <memory>
#include <string>

#include "app/modal_screen.h"
#include "screens/list_grid.h"
#include "screens/week_grid.h"

namespace orvanta {

class TPropForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TPropForm";
  static constexpr const char* kCaption = "ÖZELLİKLER";
  // The members' lists and weeks: 0 teachers, 1 classes, 2 rooms.
  static constexpr int kTeachers = 0;
  static constexpr int kClasses = 1;
  static constexpr int kRooms = 2;

  explicit TPropForm(AppContext& app);

  std::string LessonName() const;
  int WeeklyHours() const;
  int Remaining() const;
  ListGrid& members(int list) { return *members_[list]; }
  WeekGrid& week(int list) { return *weeks_[list]; }

  void CloseBtnClick() { Close(ScreenResult::kCancel); }

 private:
  void ShowMember(int list);

  int common_no_;
  std::array<std::unique_ptr<ListGrid>, 3> members_;
  std::array<std::unique_ptr<WeekGrid>, 3> weeks_;
};

}  // namespace orvanta
