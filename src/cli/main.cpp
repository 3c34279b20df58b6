// orvanta-cli: the headless tool for administrators and scripts. It works on the same data root
// as the desktop program.

#include <exception>
#include <iostream>

#include "cli/commands.h"
#include "data/paths.h"
#include "log/log.h"
#include "log/program_log_options.h"

namespace {

// Joins the arguments after the program name with single spaces for the log; with argc 1 the
// result is empty.
std::string CommandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

// The log starts once --root is known, before the command runs.
void StartCommandLog(const orvanta::cli::CliContext& context, const std::string& command_line) {
  orvanta::log::Start(
      orvanta::log::ProgramLogOptions(orvanta::DataPaths(context.DriveRoot()).data_root));
  orvanta::log::Write("orvanta-cli", "main", command_line);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvanta::cli;
  CliContext context;
  CLI::App app("Orvanta haftalık ders programı - komut satırı aracı", "orvanta-cli");
  app.add_option("--root", context.root_option,
                 "Sürücü kökü: veriler DIR/Quillen/Orvanta/ altında tutulur")
      ->option_text("DIR");
  // Exactly one subcommand must be given; otherwise CLI11 raises a parse error that the failure
  // message below formats.
  app.require_subcommand(1);
  // Prefixes every parse error with "Hata: " and points to --help.
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return "Hata: " + std::string(error.what()) + "\nKomutlar için: orvanta-cli --help\n";
  });
  const std::string command_line = CommandLineText(argc, argv);
  app.parse_complete_callback([&] { StartCommandLog(context, command_line); });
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
  AddBoardCommand(app, context);
  AddPayCommand(app, context);
  int exit_code = 0;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // app.exit prints the help or the error and returns CLI11's exit code. This also covers the
    // RuntimeError codes thrown by command callbacks, such as check's 1 and import-v2's 2.
    exit_code = app.exit(error);
  } catch (const std::exception& error) {
    // Any other exception from a command, such as an IoError, is printed and logged and gives exit
    // code 1.
    std::cerr << "Hata: " << error.what() << "\n";
    orvanta::log::Write("orvanta-cli", "main", std::string("Hata: ") + error.what());
    exit_code = 1;
  }
  // Reached on every path: success, parse errors and command failures all stop the log.
  orvanta::log::Stop();
  return exit_code;
}
