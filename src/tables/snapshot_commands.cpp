/*
 * Carries out the three day-snapshot commands on AppContext. Each asks the user where needed and
 * logs Start and End around its change under one log unit. UndoDayChanges verifies the snapshot,
 * restores it, and then rebuilds derived state through ReloadProgramSet.
 */
#include "tables/snapshot_commands.h"

#include <string>

#include "archive/archive_error.h"
#include "data/hour_rows.h"
#include "data/recount.h"
#include "tables/day_snapshot.h"

namespace orvanta {
namespace {

constexpr const char* kLogUnit = "TTeDisForm";

}  // namespace

void TakeDaySnapshot(AppContext& app) {
  // The user is asked only when today's snapshot already exists; declining returns before anything
  // is saved or logged.
  if (DaySnapshotExists(app.data, app.clock) && !app.ui.Confirm(kReplaceSnapshotQuestion)) return;
  app.log.Write(kLogUnit, "SAKLA1Click", "Start");
  // Saving first makes the snapshot hold the current state rather than the last-saved files.
  app.SaveAll();
  WriteDaySnapshot(app.data, app.clock);
  app.log.Write(kLogUnit, "SAKLA1Click", "End");
  app.ui.ShowMessage(kSnapshotSavedMessage);
}

void ShowDayChanges(AppContext& app) {
  if (!DaySnapshotExists(app.data, app.clock)) return app.ui.ShowMessage(kNoSnapshotMessage);
  app.ShowScreen(ScreenId::kChangeReport);
}

bool UndoDayChanges(AppContext& app) {
  if (!DaySnapshotExists(app.data, app.clock)) {
    app.ui.ShowMessage(kNoSnapshotMessage);
    return false;
  }
  if (!app.ui.Confirm(kUndoQuestion)) return false;
  app.log.Write(kLogUnit, "DEKLKLERGERAL1Click", "Start");
  try {
    // Verification comes before the restore, so a damaged archive throws before any record file is
    // replaced.
    VerifyDaySnapshot(app.data, app.clock, app.data.paths.work_folder);
    RestoreDaySnapshot(app.data, app.clock);
  } catch (const IoError& error) {
    // A damaged archive, or records the set could not be opened with: nothing was replaced.
    if (!dynamic_cast<const DamagedArchiveError*>(&error) &&
        !dynamic_cast<const DamagedFileError*>(&error)) {
      // Every other IoError goes on to the caller unlogged.
      throw;
    }
    app.log.Write(kLogUnit, "DEKLKLERGERAL1Click", error.what());
    app.ui.ShowMessage(std::string(kDamagedSnapshotMessage) + "\n\n" + error.what());
    return false;
  }
  // The set is reloaded only after a successful restore.
  ReloadProgramSet(app);
  app.log.Write(kLogUnit, "DEKLKLERGERAL1Click", "End");
  app.ui.ShowMessage(kUndoDoneMessage);
  return true;
}

void ReloadProgramSet(AppContext& app) {
  app.OpenProgramSet();
  app.Run(app.hooks.initialise_pay);
  RecountAll(app.data);
  app.Run(app.hooks.place_fixed_positions);
  app.data.hour_rows = ComputeHourRows(app.data);
}

}  // namespace orvanta
