#pragma once

// Registers the print dialog, the preview and the range question with the desktop program.

#include "app/app_context.h"
#include "gui/qt_user_interface.h"

namespace orvanta::gui {

void RegisterPrintScreens(AppContext& app, QtUserInterface& ui);

}  // namespace orvanta::gui
