/*
 * Registers every command on the application in one place. CLI11 lists subcommands in --help in
 * the order they were added, so the order of these calls is the order users see.
 */
#include "cli/commands.h"

namespace orvanta::cli {

// The context is taken by reference and captured by the callbacks, so it must outlive parsing.
void AddAllCommands(CLI::App& app, CliContext& context) {
  AddInitCommand(app, context);
  AddInfoCommand(app, context);
  AddBackupCommand(app, context);
  AddRestoreCommand(app, context);
  AddMaintainCommand(app, context);
  AddImportV2Command(app, context);
  AddDemoCommand(app, context);
  AddCheckCommand(app, context);
  AddArrangeCommand(app, context);
  AddAutoplaceCommand(app, context);
  AddPlacementSettingsCommand(app, context);
  AddBoardCommand(app, context);
  AddNetCommand(app, context);
  AddJsonExportCommand(app, context);
  AddSnapshotCommands(app, context);
  AddNewTableCommand(app, context);
  AddShowCommand(app, context);
  AddSlotCommands(app, context);
  AddPayCommand(app, context);
  AddPrintCommand(app, context);
  AddExportXlsxCommand(app, context);
  AddPaySettingsCommand(app, context);
  AddPaySnapshotCommand(app, context);
  AddPayMarkCommands(app, context);
  AddAttendanceCommand(app, context);
  AddDutyXlsxCommand(app, context);
}

}  // namespace orvanta::cli
