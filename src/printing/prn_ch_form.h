#pragma once

// "YAZDIR": which entities a hand program prints, "Seçim", "Seçim'den itibaren" or "Tümü".
// "Tamam" writes the answer into the print hand-over and closes with OK; "İptal" closes.

#include "app/modal_screen.h"

namespace orvanta {

class TPrnChForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TPrnChForm";
  static constexpr const char* kCaption = "YAZDIR";
  static constexpr const char* kChoices[] = {"Seçim", "Seçim'den itibaren", "Tümü"};

  explicit TPrnChForm(AppContext& app);

  int choice() const { return choice_; }
  void RadioGroup1Click(int index);
  void OkBtnClick();
  void CancelBtnClick();

 private:
  int choice_ = 0;
};

}  // namespace orvanta
