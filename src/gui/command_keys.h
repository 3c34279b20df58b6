#pragma once

// The window keys of a screen model's commands (app/screen_command.h).

#include <QWidget>
#include <functional>

#include "app/screen_command.h"

namespace orvanta::gui {

// Gives window the function key (F1..F9) a command names, running action while the window has
// the focus. Nothing for a command without one; Enter and Escape are not function keys: each
// window places them (a grid, a search box, a dialog's buttons).
void AddFunctionKey(QWidget* window, CommandKey key, std::function<void()> action);

}  // namespace orvanta::gui
