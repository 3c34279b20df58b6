#pragma once

// The information board served to browsers on the school's network: one page and its lists as
// JSON, read from the record files of the open program set, which are read again whenever one of
// them changes. The server writes nothing and answers nothing but the board.

#include <filesystem>
#include <functional>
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

// Serves until the process ends. on_listening gets the port once the server accepts requests.
// Returns false with a Turkish message when the address cannot be bound.
bool ServeBoard(BoardSource& source, const BoardServerOptions& options,
                const std::function<void(int port)>& on_listening, std::string& error);

}  // namespace orvanta::cli
