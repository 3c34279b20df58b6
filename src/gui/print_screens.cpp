#include "gui/print_screens.h"

#include "gui/preview_form_view.h"
#include "gui/prog_prn_form_view.h"
#include "gui/qt_print_back_end.h"

namespace orvanta::gui {

void RegisterPrintScreens(AppContext& app, QtUserInterface& ui) {
  app.screens.Register(ScreenId::kPrintDialog);
  ui.SetScreen(ScreenId::kPrintDialog, [&app](QWidget* parent) {
    TProgPrnForm model(app);
    ProgPrnFormView view(model, app, parent);
    return view.Run();
  });
  app.screens.Register(ScreenId::kPrintRange);
  ui.SetScreen(ScreenId::kPrintRange, [&app](QWidget* parent) {
    TPrnChForm model(app);
    PrnChFormView view(model, app, parent);
    return view.Run();
  });
  app.screens.Register(ScreenId::kPrintPreview);
  ui.SetScreen(ScreenId::kPrintPreview, [&app](QWidget* parent) {
    QtPrintBackEnd printer(parent);
    TPreviewForm model(app, printer);
    PreviewFormView view(model, app, parent);
    return view.Run();
  });
}

}  // namespace orvanta::gui
