#pragma once

// "YERLEŞME BİÇİMİ": the form of settlement and the division permission of one class lesson.
// "Tamam" is enabled only while the typed form is valid for the weekly hours; it writes LF and
// Dv into this class lesson alone (the lesson and the other class lessons keep theirs).

#include "app/edit_dialog.h"

namespace orvanta {

class TWLCForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TWLCForm";
  static constexpr const char* kCaption = "YERLEŞME BİÇİMİ";
  enum Field { kClass, kLesson, kWeeklyHours, kForm, kDivisible };

  TWLCForm(AppContext& app, int common_no);

  bool OkBtnEnabled() const override;

 protected:
  bool Apply() override;

 private:
  int common_no_;
  int weekly_hours_ = 0;
};

}  // namespace orvanta
