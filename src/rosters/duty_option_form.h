#pragma once

// The staffing settings of the duty roster: for one shift, how many teachers each duty place
// wants on each weekday (0..9), one row of seven digit fields a place.

#include "app/edit_dialog.h"

namespace orvanta {

class TDutyOptionForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TDutyOptionForm";
  static constexpr const char* kCaption = "NÖBET YERLERİ AYARLARI";

  // shift: 1 "Sabah", 2 "Öğle". Field 7·i + (weekday − 1) is place i's count on that weekday.
  TDutyOptionForm(AppContext& app, int shift);

 protected:
  bool Apply() override;

 private:
  int shift_;
};

}  // namespace orvanta
