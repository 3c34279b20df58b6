#pragma once

// Commands of the timetable screens as data: each logs its click, checks its enabled state and
// reports what it throws.

#include <functional>

#include "app/app_context.h"
#include "app/screen_command.h"

namespace orvanta {

// A command that runs action when enabled (an empty enabled = always), logging the click under
// form_name first.
ScreenCommand TimetableCommand(AppContext& app, const char* form_name, const char* caption,
                               const char* component, std::function<void()> action,
                               std::function<bool()> enabled = {});

}  // namespace orvanta
