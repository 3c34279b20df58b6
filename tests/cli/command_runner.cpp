/*
 * Runs one orvanta-cli command in this process. It builds a CLI11 app with the --root option and
 * all commands, puts the program name and --root before the given words, and parses them while
 * std::cout and std::cerr are captured. CLI11 parse errors become app.exit's exit code, and any
 * other exception becomes an error line and code 1.
 */
#include "cli/command_runner.h"

#include <exception>

#include "cli/commands.h"

namespace orvanta::testing {

CommandResult RunCommand(const std::filesystem::path& root, const std::vector<std::string>& args) {
  cli::CliContext context;
  CLI::App app("orvanta-cli", "orvanta-cli");
  app.add_option("--root", context.root_option);
  app.require_subcommand(1);
  cli::AddAllCommands(app, context);

  std::vector<std::string> words = {"orvanta-cli", "--root", root.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());

  CommandResult result;
  CapturedOutput output;
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& error) {
    result.exit_code = app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "Hata: " << error.what() << "\n";
    result.exit_code = 1;
  }
  result.out = output.Out();
  result.err = output.Err();
  return result;
}

}  // namespace orvanta::testing
