/*
 * Keeps the chosen document and days direction on the form and in the print hand-over, where the
 * preview and export screens read them. Choosing a document recomputes the print type and loads
 * that type's stored direction. Changing the direction writes it back to the option record under
 * the current type.
 */
#include "printing/prog_prn_form.h"

#include "output/print_document.h"

namespace orvanta {

TProgPrnForm::TProgPrnForm(AppContext& app) : ModalScreen(app, kFormName, kCaption) {
  // Runs the document choice once, so the hand-over holds a print type and direction before any
  // button is pressed.
  RadioGroup1Click(0);
}

void TProgPrnForm::RadioGroup1Click(int index) {
  document_ = index == 1 ? 1 : 0;
  const int type = PrintTypeOf(app_.print.entity_kind, document_ == 0);
  app_.print.print_type = type;
  // Called before this type's stored days direction is read.
  EnsurePrintSettings(app_.data.option, type);
  days_direction_ = app_.data.option.days_direction(type) == 1 ? 1 : 0;
  app_.print.days_direction = days_direction_;
}

void TProgPrnForm::RadioGroup2Click(int index) {
  days_direction_ = index == 1 ? 1 : 0;
  // Stored under the print type chosen last, so each type keeps its own direction.
  app_.data.option.days_direction(app_.print.print_type) = days_direction_;
  app_.print.days_direction = days_direction_;
}

void TProgPrnForm::PrintBtnClick() {
  LogClick("Baskı Ön İzleme", "PrintBtn");
  app_.ShowScreen(ScreenId::kPrintPreview);
}

void TProgPrnForm::SpeedButton1Click() {
  LogClick("Excel'e Aktar", "SpeedButton1");
  app_.print.days_direction = days_direction_;
  app_.ShowScreen(ScreenId::kTimetableExport);
}

void TProgPrnForm::PrinterSetupBtnClick() {
  LogClick("Yazıcı Özellikleri", "PrinterSetupBtn");
  if (printer_setup) printer_setup();
}

void TProgPrnForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
