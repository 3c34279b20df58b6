#pragma once

// The main screen's update check (its timer's hook): when this installation names a store with
// keys, the running program file is checked against the update bucket once after start; after
// an update the user is asked whether to close now, so the new version starts next time.

#include "app/app_context.h"

namespace orvanta::gui {

void InstallProgramUpdateCheck(AppContext& app);

}  // namespace orvanta::gui
