#pragma once

// Registers a screen whose window is opened with a fresh model each time, the way the screens
// start from the records.

#include <utility>

#include "app/app_context.h"
#include "app/screen_registry.h"
#include "gui/qt_user_interface.h"

namespace orvanta::gui {

// Model is made from app alone; View(model, app, parent) is its window. prepare, when set, is the
// screen's preparation (app/screen_registry.h).
// REQUIRES: app and ui outlive every showing.
template <typename Model, typename View>
void Register(ScreenId screen, AppContext& app, QtUserInterface& ui,
              ScreenRegistry::Preparation prepare = {}) {
  app.screens.Register(screen, std::move(prepare));
  ui.SetScreen(screen, [&app](QWidget* parent) {
    Model model(app);
    View view(model, app, parent);
    return view.Run();
  });
}

}  // namespace orvanta::gui
