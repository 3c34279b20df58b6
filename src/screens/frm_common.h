#pragma once

// The timetable host "Ders Programları": holds the teacher, class and room timetable screens and
// shows one at a time. A switch builds the target's list; when it is empty the prerequisite
// message is shown and the current screen stays. Switching to the teacher screen saves all.
// Closing recounts the pay marks of every teacher.

#include <memory>

#include "app/modal_screen.h"
#include "screens/cl_dis_form.h"
#include "screens/re_dis_form.h"
#include "screens/te_dis_form.h"

namespace orvanta {

inline constexpr const char* kNeedRoomLessons = "Önce dersliklere ders atamalısınız !";

// Whether the screen of that kind has something to show (the registry's preparation).
bool TimetableListAvailable(const SchoolData& data, EntityKind kind);

class TfrmCommon : public ModalScreen, public TimetableHost {
 public:
  static constexpr const char* kFormName = "TfrmCommon";
  static constexpr const char* kCaption = "Ders Programları";

  // first: the screen shown on opening.
  TfrmCommon(AppContext& app, EntityKind first);

  TTeDisForm& teacher_screen() { return teacher_; }
  TClDisForm& class_screen() { return class_; }
  TReDisForm& room_screen() { return room_; }
  EntityKind shown() const { return shown_; }
  TimetableScreen& current();

  // The three toggle buttons.
  void btnTeDisClick();
  void btnClDisClick();
  void btnReDisClick();

  // Opening: the first screen shown (its message when its list is empty, and the host closes).
  void FormActivate();
  void FormClose() override;

  bool SwitchTo(EntityKind kind) override;
  void CloseHost() override { Close(ScreenResult::kOk); }

  // The view: the screen shown changed.
  std::function<void()> on_switched;

 private:
  TimetableScreen& ScreenOf(EntityKind kind);

  EntityKind first_;
  EntityKind shown_;
  bool switching_ = false;
  bool activated_ = false;
  TTeDisForm teacher_;
  TClDisForm class_;
  TReDisForm room_;
};

}  // namespace orvanta
