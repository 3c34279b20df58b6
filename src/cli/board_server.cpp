/*
 * Serves the board over HTTP. BoardSource owns its own SchoolData and reloads the set only when a
 * stamp of the files' write times and sizes changes; it computes the board JSON under a mutex for
 * each request. BoardServer wraps an httplib server with two routes: the page at / and the JSON at
 * /board.json. Bind must succeed before Run, which blocks while serving until Stop.
 */
#include "cli/board_server.h"

#include <httplib.h>

#include "board/information_board.h"
#include "data/program_set_io.h"
#include "data/recount.h"
#include "log/log.h"

namespace orvanta::cli {
namespace {

// The set files whose stamps decide a reload; the program file is stamped at the data root as
// well.
constexpr const char* kSetFiles[] = {kProgFile,    kClassFile, kTeacherFile,
                                     kCommonFile,  kDutyFile,  kOptionFile};

// Stamps a file as time:size; when reading the size fails the stamp is -;, so a file that vanishes
// or appears still changes the whole stamp.
std::string FileStamp(const std::filesystem::path& file) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  const auto size = std::filesystem::file_size(file, error);
  if (error) return "-;";
  return std::to_string(time.time_since_epoch().count()) + ":" + std::to_string(size) + ";";
}

}  // namespace

BoardSource::BoardSource(std::filesystem::path drive_root, const Clock& clock,
                         std::optional<LocalDateTime> fixed_moment)
    : drive_root_(std::move(drive_root)), clock_(clock), fixed_moment_(fixed_moment) {}

BoardSource::~BoardSource() = default;

std::string BoardSource::FilesStamp() const {
  std::string stamp;
  // Before the first load there is no set folder, so the files are stamped against an empty path;
  // ReloadIfChanged ignores that stamp while data_ is null.
  const std::filesystem::path folder = data_ ? data_->set_folder : std::filesystem::path();
  stamp += FileStamp(DataPaths(drive_root_).data_root / kProgFile);
  for (const char* name : kSetFiles) stamp += FileStamp(folder / name);
  return stamp;
}

void BoardSource::ReloadIfChanged() {
  const std::string stamp = FilesStamp();
  // Reloads on the first call and whenever the stamp differs from the one saved.
  if (data_ && stamp == stamp_) return;
  // Loads into a fresh SchoolData so that a failed read leaves the current data untouched.
  auto fresh = std::make_unique<SchoolData>(drive_root_);
  try {
    OpenProgramSet(*fresh, clock_);
    RecountAll(*fresh);
  } catch (const std::exception& error) {
    // With no earlier data the failure propagates, which is how Serve's first Json call stops;
    // later failures are logged and the old data is kept.
    if (!data_) throw;
    log::Write("orvanta-cli", "BoardSource", std::string("Set not read again: ") + error.what());
    return;
  }
  data_ = std::move(fresh);
  // Stamped again after the load rather than reusing the earlier stamp, because set_folder is
  // known only now.
  stamp_ = FilesStamp();
}

nlohmann::ordered_json BoardSource::Json() {
  // The lock serialises reloading and board computation across concurrent requests.
  std::lock_guard<std::mutex> lock(mutex_);
  ReloadIfChanged();
  const LocalDateTime now = fixed_moment_.value_or(clock_.Now());
  return BoardJson(ComputeBoard(*data_, now), now);
}

class BoardServer::Impl {
 public:
  explicit Impl(BoardSource& source) {
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(BoardPageHtml(), "text/html; charset=utf-8");
    });
    // source is captured by reference, so the BoardSource must outlive the server.
    server.Get("/board.json", [&source](const httplib::Request&, httplib::Response& response) {
      response.set_header("Cache-Control", "no-store");
      response.set_content(source.Json().dump(), "application/json; charset=utf-8");
    });
    // Any exception thrown by a handler, such as a failed reload with no earlier data, becomes a
    // 500 with a short text.
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
          response.status = 500;
          response.set_content("Pano okunamadı.", "text/plain; charset=utf-8");
        });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
      // Fills only empty bodies, so the 500 text set above is kept.
      if (response.body.empty()) response.set_content("Bulunamadı.", "text/plain; charset=utf-8");
    });
  }

  httplib::Server server;
};

BoardServer::BoardServer(BoardSource& source) : impl_(std::make_unique<Impl>(source)) {}

BoardServer::~BoardServer() = default;

int BoardServer::Bind(const BoardServerOptions& options, std::string& error) {
  httplib::Server& server = impl_->server;
  // Port 0 asks httplib for any free port and returns it; otherwise the result is the given port,
  // or -1 when binding fails.
  const int port = options.port == 0 ? server.bind_to_any_port(options.bind)
                                     : (server.bind_to_port(options.bind, options.port)
                                            ? options.port
                                            : -1);
  if (port < 0) {
    error = "Pano sunucusu başlatılamadı: " + options.bind + ":" + std::to_string(options.port) +
            " adresi kullanılamıyor.";
  }
  return port;
}

void BoardServer::Run() { impl_->server.listen_after_bind(); }

void BoardServer::Stop() { impl_->server.stop(); }

}  // namespace orvanta::cli
