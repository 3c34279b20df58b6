/*
 * Keeps the radio choice as a range index and copies it into the print hand-over only on "Tamam".
 */
#include "printing/prn_ch_form.h"

namespace orvanta {

TPrnChForm::TPrnChForm(AppContext& app) : ModalScreen(app, kFormName, kCaption) {}

void TPrnChForm::RadioGroup1Click(int index) {
  // Indexes outside 0..2 keep the previous choice, so the cast on OK always gets 0, 1 or 2.
  if (index >= 0 && index <= 2) choice_ = index;
}

void TPrnChForm::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  app_.print.range = static_cast<PrintRange>(choice_);
  Close(ScreenResult::kOk);
}

void TPrnChForm::CancelBtnClick() {
  LogClick("İptal", "CancelBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
