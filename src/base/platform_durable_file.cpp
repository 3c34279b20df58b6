/*
 * Writes a file and forces its bytes to disk, and on POSIX forces a folder's entries to disk,
 * giving each failure back as strerror text instead of throwing. Windows and POSIX bodies are
 * picked at compile time and keep the same contract: empty string on success.
 */
#include "base/platform_durable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvanta::platform {
namespace {

std::string LastError() { return std::strerror(errno); }

}  // namespace

#ifdef _WIN32

std::string WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
  const int fd =
      _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return LastError();
  size_t done = 0;
  while (done < bytes.size()) {
    // _write takes an unsigned count and returns an int, so at most 1 GiB goes per call.
    const unsigned piece = static_cast<unsigned>(std::min<size_t>(bytes.size() - done, 1 << 30));
    const int written = _write(fd, bytes.data() + done, piece);
    // A zero return is treated as failure so the loop cannot spin forever.
    if (written <= 0) {
      const std::string error = LastError();
      _close(fd);
      return error;
    }
    done += static_cast<size_t>(written);
  }
  std::string error = _commit(fd) == 0 ? std::string() : LastError();
  // A close error is reported only when the commit succeeded.
  if (_close(fd) != 0 && error.empty()) error = LastError();
  return error;
}

std::string SyncFolder(const std::filesystem::path&) { return {}; }

#else

std::string WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return LastError();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write cut short by a signal is simply repeated.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const std::string error = LastError();
      ::close(fd);
      return error;
    }
    done += static_cast<size_t>(written);
  }
  if (::fsync(fd) != 0) {
    const std::string error = LastError();
    ::close(fd);
    return error;
  }
  return ::close(fd) == 0 ? std::string() : LastError();
}

std::string SyncFolder(const std::filesystem::path& folder) {
  // The folder is opened read-only so fsync can flush its entries, which makes new names and
  // renames in it durable.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  const bool synced = ::fsync(fd) == 0;
  const std::string error = synced ? std::string() : LastError();
  ::close(fd);
  return error;
}

#endif

}  // namespace orvanta::platform
