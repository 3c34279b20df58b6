/*
 * Declares the registration function of each orvanta-cli command. The shown implementations each
 * add one subcommand with its options and a callback that works through the shared CliContext.
 * That context is held by reference, so it must outlive app.parse. The order of these declarations
 * does not set the --help order; AddAllCommands does.
 */
#pragma once

// Each command of orvanta-cli registers itself on the application here.

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

namespace orvanta::cli {

// Every command below, in the order --help lists them.
void AddAllCommands(CLI::App& app, CliContext& context);

void AddInitCommand(CLI::App& app, CliContext& context);
void AddInfoCommand(CLI::App& app, CliContext& context);
void AddBackupCommand(CLI::App& app, CliContext& context);
void AddRestoreCommand(CLI::App& app, CliContext& context);
void AddMaintainCommand(CLI::App& app, CliContext& context);
void AddImportV2Command(CLI::App& app, CliContext& context);
void AddDemoCommand(CLI::App& app, CliContext& context);
void AddCheckCommand(CLI::App& app, CliContext& context);
void AddArrangeCommand(CLI::App& app, CliContext& context);
void AddAutoplaceCommand(CLI::App& app, CliContext& context);
void AddBoardCommand(CLI::App& app, CliContext& context);
void AddNetCommand(CLI::App& app, CliContext& context);
void AddJsonExportCommand(CLI::App& app, CliContext& context);
void AddSnapshotCommands(CLI::App& app, CliContext& context);
void AddNewTableCommand(CLI::App& app, CliContext& context);
void AddShowCommand(CLI::App& app, CliContext& context);
void AddSlotCommands(CLI::App& app, CliContext& context);
void AddPayCommand(CLI::App& app, CliContext& context);
void AddPrintCommand(CLI::App& app, CliContext& context);
void AddExportXlsxCommand(CLI::App& app, CliContext& context);
void AddPaySettingsCommand(CLI::App& app, CliContext& context);
void AddPaySnapshotCommand(CLI::App& app, CliContext& context);
void AddPayMarkCommands(CLI::App& app, CliContext& context);
void AddAttendanceCommand(CLI::App& app, CliContext& context);
void AddDutyXlsxCommand(CLI::App& app, CliContext& context);
// Declared last here, but AddAllCommands registers it right after AddAutoplaceCommand.
void AddPlacementSettingsCommand(CLI::App& app, CliContext& context);

}  // namespace orvanta::cli
