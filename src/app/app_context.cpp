/*
 * Routes the context's save, backup, open and screen requests to the set's save and open
 * functions, the backup hook and the user interface.
 */
#include "app/app_context.h"

#include "data/program_set_io.h"

namespace orvanta {

void AppContext::SaveAll() {
  if (data.save_in_progress) return;
  orvanta::SaveAll(data);
  AutomaticBackup();
}

void AppContext::AutomaticBackup() {
  if (data.save_in_progress || !SetIsOpen(data) || data.read_only || !hooks.automatic_backup) {
    return;
  }
  data.save_in_progress = true;
  // The guard clears the save flag even when the hook throws, so a failed backup does not leave
  // every later save returning at once.
  struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
  } clear_flag{data.save_in_progress};
  hooks.automatic_backup(data);
}

void AppContext::OpenProgramSet() { orvanta::OpenProgramSet(data, clock); }

ScreenResult AppContext::ShowScreen(ScreenId screen) {
  if (!screens.IsAvailable(screen)) {
    ui.ShowMessage(kNotYetAvailableMessage);
    return ScreenResult::kCancel;
  }
  return ui.OpenScreen(screen);
}

}  // namespace orvanta
