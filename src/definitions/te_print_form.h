#pragma once

// The print dialog of the teacher screen, "YAZDIR": whether the guidance teachers or all
// teachers are listed, "Baskı Ön İzleme" (the preview of that list; the dialog stays open),
// "Kapat" and "Yardım" (F1).

#include "app/edit_dialog.h"

namespace orvanta {

class TTePrintForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TTePrintForm";
  static constexpr const char* kCaption = "YAZDIR";
  enum Field { CheckBox1 };  // "Rehber Öğretmenleri Yazdır"

  explicit TTePrintForm(AppContext& app);

  // Which list the preview shows: the guidance teachers when the box is ticked.
  bool GuidanceList() const { return fields().Checked(CheckBox1); }

  void PreviewBtnClick();  // "Baskı Ön İzleme"
  void CloseBtnClick();    // "Kapat"

 protected:
  // Nothing to write: the dialog only chooses a list.
  bool Apply() override { return true; }
};

}  // namespace orvanta
