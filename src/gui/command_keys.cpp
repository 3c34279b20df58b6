/*
 * Maps a screen command's key to a Qt function key and installs it as a shortcut on the window.
 */
#include "gui/command_keys.h"

#include <utility>

#include "gui/shortcuts.h"

namespace orvanta::gui {
namespace {

Qt::Key FunctionKey(CommandKey key) {
  switch (key) {
    case CommandKey::kF1:
      return Qt::Key_F1;
    case CommandKey::kF4:
      return Qt::Key_F4;
    case CommandKey::kF5:
      return Qt::Key_F5;
    case CommandKey::kF7:
      return Qt::Key_F7;
    case CommandKey::kF8:
      return Qt::Key_F8;
    case CommandKey::kF9:
      return Qt::Key_F9;
    default:
      // Every other key ends here, Enter and Escape among them, and AddFunctionKey then installs
      // nothing.
      return Qt::Key_unknown;
  }
}

}  // namespace

void AddFunctionKey(QWidget* window, CommandKey key, std::function<void()> action) {
  const Qt::Key shortcut = FunctionKey(key);
  if (shortcut != Qt::Key_unknown) AddShortcut(window, shortcut, std::move(action));
}

}  // namespace orvanta::gui
