/*
 * Registers the print dialog and the range question through the generic Register helper, and the
 * preview by hand, since its model is built around a Qt print back end made on the window's
 * parent.
 */
#include "gui/print_screens.h"

#include "gui/preview_form_view.h"
#include "gui/prog_prn_form_view.h"
#include "gui/qt_print_back_end.h"
#include "gui/screen_opener.h"

namespace orvanta::gui {

void RegisterPrintScreens(AppContext& app, QtUserInterface& ui) {
  Register<TProgPrnForm, ProgPrnFormView>(ScreenId::kPrintDialog, app, ui);
  Register<TPrnChForm, PrnChFormView>(ScreenId::kPrintRange, app, ui);
  app.screens.Register(ScreenId::kPrintPreview);
  // Each opening builds a fresh back end, model and view on the stack; all three live until Run
  // returns, and its result is passed back.
  ui.SetScreen(ScreenId::kPrintPreview, [&app](QWidget* parent) {
    QtPrintBackEnd printer(parent);
    TPreviewForm model(app, printer);
    PreviewFormView view(model, app, parent);
    return view.Run();
  });
}

}  // namespace orvanta::gui
