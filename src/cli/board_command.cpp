/*
 * Implements the board subcommand. By default it computes the board once, for --at or for the
 * clock's current time, and prints it as text or as JSON. With --serve it binds an HTTP server and
 * serves the page and its JSON until it is stopped. Serving reads the set through a BoardSource
 * built from the drive root, not from the data already opened.
 */
#include <iostream>
#include <memory>
#include <optional>

#include "board/information_board.h"
#include "cli/board_page.h"
#include "cli/board_server.h"
#include "cli/commands.h"

namespace orvanta::cli {
namespace {

struct BoardOptions {
  std::string at;
  bool json = false;
  bool serve = false;
  BoardServerOptions server;
};

// An empty --at means the clock is used; a malformed --at is a usage error that names the option.
std::optional<LocalDateTime> FixedMoment(const std::string& at) {
  if (at.empty()) return std::nullopt;
  LocalDateTime moment;
  if (!ParseMomentText(at, moment)) {
    throw CLI::ValidationError("--at", "\"GG.AA.YYYY SS:DD\" biçiminde bir zaman olmalı: " + at);
  }
  return moment;
}

void Serve(CliContext& context, const BoardOptions& options) {
  BoardSource source(context.DriveRoot(), context.clock(), FixedMoment(options.at));
  source.Json();  // a set that cannot be read stops here, before anything listens
  BoardServer server(source);
  std::string error;
  const int port = server.Bind(options.server, error);
  // A negative port means the bind failed; the command exits with status 3 and the bind error
  // text.
  if (port < 0) throw CLI::RuntimeError(error, 3);
  // Prints the port actually bound, which differs from --port when --port 0 asked for any free
  // port.
  std::cout << "Bilgi panosu: http://" << options.server.bind << ":" << port
            << "/  (durdurmak için Ctrl+C)" << std::endl;
  server.Run();
}

void Print(CliContext& context, const BoardOptions& options) {
  const SchoolData& data = context.Data();
  // One reading of the current time serves both the board and its time line.
  const LocalDateTime now = FixedMoment(options.at).value_or(context.clock().Now());
  const Board board = ComputeBoard(data, now);
  if (options.json) {
    std::cout << BoardJson(board, now).dump(2) << "\n";
  } else {
    std::cout << BoardText(board, now);
  }
}

}  // namespace

void AddBoardCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "board", "Bilgi panosunu gösterir (--serve ile tarayıcılara sunar; yalnızca okur)");
  auto options = std::make_shared<BoardOptions>();
  command->add_option("--at", options->at, "Bu andaki pano: \"GG.AA.YYYY SS:DD\"")
      ->option_text("ZAMAN");
  command->add_flag("--json", options->json, "JSON olarak yazar");
  command->add_flag("--serve", options->serve, "Panoyu bir web sayfası olarak sunar");
  command->add_option("--bind", options->server.bind, "Dinlenecek adres (varsayılan 127.0.0.1)")
      ->option_text("ADRES");
  command->add_option("--port", options->server.port, "Dinlenecek kapı (varsayılan 8080; 0: boş bir kapı)")
      ->option_text("N")
      ->check(CLI::Range(0, 65535));
  command->callback([&context, options] {
    if (options->serve) {
      Serve(context, *options);
    } else {
      Print(context, *options);
    }
  });
}

}  // namespace orvanta::cli
