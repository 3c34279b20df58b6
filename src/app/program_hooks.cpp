/*
 * Builds the hook table by binding each hook to one subsystem call. clock and log are captured by
 * reference, and process_events is copied into the hooks that pass it on. The automatic backup
 * hook holds one shared heap object, so every copy of the table drives the same backup instance.
 */
#include "app/program_hooks.h"

#include <memory>
#include <string>

#include "archive/automatic_backup.h"
#include "workflows/pay_initialisation.h"
#include "workflows/rebuild.h"
#include "archive/retention_cleaner.h"
#include "engine/fixed_positions.h"
#include "engine/pay_marks.h"

namespace orvanta {

AppHooks ProgramHooks(const Clock& clock, EventLog& log, const ProcessEvents& process_events) {
  AppHooks hooks;
  hooks.initialise_pay = [&clock](SchoolData& data) { InitialiseTeacherPay(data, clock); };
  hooks.place_fixed_positions = [&log](SchoolData& data) {
    for (const SkippedHour& skipped : PlaceFixedPositions(data)) {
      // Each hour that PlaceFixedPositions skipped gets one log line under the main form's
      // activation, naming the class lesson, the day and the hour.
      log.Write("TMainForm", "FormActivate",
                "Fixed position not placed: class lesson " + std::to_string(skipped.common_no) +
                    ", day " + std::to_string(skipped.day) + ", hour " +
                    std::to_string(skipped.hour));
    }
  };
  hooks.set_pay_marks = [](SchoolData& data) { SetPayMarks(data); };
  hooks.clear_pay_marks = [](SchoolData& data) { ClearPayMarks(data); };
  hooks.rebuild_after_definitions_change = [process_events](SchoolData& data) {
    RebuildAfterDefinitionsChange(data, process_events);
  };
  // One backup object for the whole program: its busy flag is what keeps two automatic backups
  // apart, so every copy of the hook must share it.
  auto backup = std::make_shared<AutomaticBackup>(clock, process_events);
  // Backs up the folder of the set held in the data passed in.
  hooks.automatic_backup = [backup](SchoolData& data) { backup->Run(data.set_folder); };
  hooks.clean_old_backups = [&clock, process_events](const std::filesystem::path& folder) {
    CleanOldArchives(folder, clock, process_events);
  };
  return hooks;
}

}  // namespace orvanta
