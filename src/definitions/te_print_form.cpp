/*
 * Sets up the print dialog with one checkbox and its own commands in place of the defaults:
 * preview on Enter, close on Escape, and help.
 */
#include "definitions/te_print_form.h"

#include "app/list_screen.h"

namespace orvanta {

TTePrintForm::TTePrintForm(AppContext& app)
    : EditDialog(app, kFormName, kCaption, "ogretmen_yazdir.html",
                 {320, 110, 0,
                  FieldSet({{"Rehber Öğretmenleri Yazdır", "CheckBox1", FieldKind::kCheck}})}) {
  mutable_commands() = std::vector<ScreenCommand>({
      {"Baskı Ön İzleme", "PreviewBtn", CommandKey::kEnter, CommandPlace::kButtons, {},
       [this] { PreviewBtnClick(); }},
      CloseButton([this] { CloseBtnClick(); }, CommandKey::kEscape),
      HelpButton([this] { HelpBtnClick(); }),
  });
}

void TTePrintForm::PreviewBtnClick() {
  LogClick("Baskı Ön İzleme", "PreviewBtn");
  // The preview leaves the dialog open, and the checkbox is read again at each click.
  OpenPrintPreview(app_, GuidanceList() ? kGuidanceListPrintType : kTeacherListPrintType);
}

void TTePrintForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
