#pragma once

// The information board served to browsers on the school's network: one page and its lists as
// JSON, read from the record files of the open program set, which are read again whenever one of
// them changes. The server writes nothing and answers nothing but the board.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/clock.h"
#include "cli/board_page.h"
#include "data/school_data.h"

namespace orvanta::cli {

// The open set's board at the clock's time, or at a fixed moment. Safe to call from several
// threads at once.
class BoardSource {
 public:
  // clock must outlive the source.
  BoardSource(std::filesystem::path drive_root, const Clock& clock,
              std::optional<LocalDateTime> fixed_moment);
  ~BoardSource();

  // Reads the set again when its files changed since the last call. Throws IoError or
  // DamagedFileError when the set cannot be read at all on the first call; later failures keep
  // the last good reading.
  nlohmann::ordered_json Json();

 private:
  std::string FilesStamp() const;
  void ReloadIfChanged();

  std::filesystem::path drive_root_;
  const Clock& clock_;
  std::optional<LocalDateTime> fixed_moment_;
  std::mutex mutex_;
  std::unique_ptr<SchoolData> data_;
  std::string stamp_;
};

struct BoardServerOptions {
  std::string bind = "127.0.0.1";
  int port = 8080;  // 0: any free port
};

// Answers GET / (the page) and GET /board.json (the lists) from a source, nothing else.
class BoardServer {
 public:
  // source must outlive the server.
  explicit BoardServer(BoardSource& source);
  ~BoardServer();

  // Binds the address; returns the port, or -1 with a Turkish message in error.
  int Bind(const BoardServerOptions& options, std::string& error);
  // Serves until Stop. REQUIRES: Bind succeeded.
  void Run();
  // From any thread; Run then returns.
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orvanta::cli
