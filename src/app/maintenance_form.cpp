/*
 * Runs the file-maintenance operation the user picked. FormActivate clears the choice and presets
 * the cancel result. OkBtnClick asks for confirmation, runs the operation, and only then closes
 * with OK.
 */
#include "app/maintenance_form.h"

#include "workflows/set_repair.h"

namespace orvanta {

void TMaintenanceForm::FormActivate() {
  PresetResult(ScreenResult::kCancel);
  choice_.reset();
}

std::string TMaintenanceForm::Question(MaintenanceChoice choice) {
  return "\"" + std::string(MaintenanceCaption(choice)) +
         "\" işlemi yapılacak!\n\nDevam etmek istiyormusunuz?";
}

void TMaintenanceForm::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  // OkBtnEnabled makes sure choice_ holds a value before it is dereferenced below. A declined
  // question leaves the screen open with nothing changed.
  if (!OkBtnEnabled() || !app_.ui.Confirm(Question(*choice_))) return;
  app_.log.Write(kFormName, "OkBtnClick", MaintenanceCaption(*choice_));
  // A full repair while no set is open goes through RepairUnopenedSet instead. Each note of its
  // report is logged, and a summary message is shown.
  if (*choice_ == MaintenanceChoice::kFull && !SetIsOpen(app_.data)) {
    const SetRepairReport report = RepairUnopenedSet(
        app_.data, app_.clock, app_.hooks.automatic_backup, app_.hooks.process_events);
    for (const std::string& note : report.notes) app_.log.Write(kFormName, "OkBtnClick", note);
    app_.ui.ShowMessage(RepairMessage(report));
  } else {
    SetMaintenance(app_.data, *choice_, app_.hooks.automatic_backup, app_.hooks.process_events);
  }
  Close(ScreenResult::kOk);
}

void TMaintenanceForm::CancelBtnClick() {
  LogClick("İptal", "CancelBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
