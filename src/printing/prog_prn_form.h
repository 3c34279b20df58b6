#pragma once

// The print dialog of the timetable screens: "El Programı" or "Çarşaf Liste" of the entity kind
// the screen handed over, "Günler Dikey" or "Günler Yatay" (hand programs only, kept per print
// type in the option record), "Baskı Ön İzleme", "Excel'e Aktar", "Yazıcı Özellikleri" and
// "Kapat". The print type it chooses stays in the print hand-over for the preview.

#include <functional>

#include "app/modal_screen.h"

namespace orvanta {

class TProgPrnForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TProgPrnForm";
  static constexpr const char* kCaption = "YAZDIR";

  explicit TProgPrnForm(AppContext& app);

  // 0 "El Programı", 1 "Çarşaf Liste".
  int document() const { return document_; }
  // 0 "Günler Dikey", 1 "Günler Yatay"; shown for hand programs only.
  int days_direction() const { return days_direction_; }
  bool DaysDirectionVisible() const { return document_ == 0; }

  void RadioGroup1Click(int index);  // the document
  void RadioGroup2Click(int index);  // the days direction, stored for the current print type
  void PrintBtnClick();              // "Baskı Ön İzleme"
  void SpeedButton1Click();          // "Excel'e Aktar"
  void PrinterSetupBtnClick();       // "Yazıcı Özellikleri"
  void CloseBtnClick();

  // The view's printer set-up dialog.
  std::function<void()> printer_setup;

 private:
  int document_ = 0;
  int days_direction_ = 0;
};

}  // namespace orvanta
