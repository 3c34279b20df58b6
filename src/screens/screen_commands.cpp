/*
 * Builds a ScreenCommand whose run closure checks the enabled predicate, logs the click and runs
 * the action. Any std::exception the action throws becomes a log entry under "<component>Click"
 * and an error message to the user.
 */
#include "screens/screen_commands.h"

#include <exception>
#include <string>

#include "app/screen_events.h"

namespace orvanta {

ScreenCommand TimetableCommand(AppContext& app, const char* form_name, const char* caption,
                               const char* component, std::function<void()> action,
                               std::function<bool()> enabled) {
  // enabled is stored on the command for display and checked again inside run, so a key handler
  // calling run directly is refused while the command is disabled.
  ScreenCommand command{caption, component, CommandKey::kNone, CommandPlace::kButtons, enabled, {}};
  // app is captured by reference, so the command must not outlive the AppContext.
  command.run = [&app, form_name, caption, component, action = std::move(action), enabled] {
    if (enabled && !enabled()) return;
    LogClick(app.log, caption, component, form_name);
    // Only std::exception-derived errors are caught here.
    try {
      action();
    } catch (const std::exception& error) {
      app.log.Write(form_name, std::string(component) + "Click", error.what());
      app.ui.ShowMessage(std::string("Hata: ") + error.what());
    }
  };
  return command;
}

}  // namespace orvanta
