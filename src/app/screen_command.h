#pragma once

// A command of a kit screen as data: its caption, the control's object name, its key, where the
// view puts it and what it does. The model lists its commands once; the view makes a button or
// a pop-up menu entry of each, binds the key and asks `enabled` on every refresh.

#include <functional>
#include <string>
#include <utility>

namespace orvanta {

enum class CommandKey { kNone, kEnter, kEscape, kF1, kF4, kF5, kF7, kF8, kF9 };

enum class CommandPlace {
  kButtons,    // the column of buttons beside the grid (the row under the fields of a dialog)
  kAddRow,     // beside the entry fields above the grid ("Kaydet"); its Escape key works in
               // the fields
  kPopupMenu,  // the grid's pop-up menu
};

struct ScreenCommand {
  std::string caption;
  std::string component;
  CommandKey key = CommandKey::kNone;
  CommandPlace place = CommandPlace::kButtons;
  std::function<bool()> enabled;  // empty = always enabled
  std::function<void()> run;      // logs its click and checks `enabled` itself

  bool Enabled() const { return !enabled || enabled(); }
};

// The buttons most screens end with: "Yardım" on F1, and "Kapat" (on Escape in a dialog).
inline ScreenCommand HelpButton(std::function<void()> run) {
  return {"Yardım", "HelpBtn", CommandKey::kF1, CommandPlace::kButtons, {}, std::move(run)};
}
inline ScreenCommand CloseButton(std::function<void()> run, CommandKey key = CommandKey::kNone) {
  return {"Kapat", "CloseBtn", key, CommandPlace::kButtons, {}, std::move(run)};
}

}  // namespace orvanta
