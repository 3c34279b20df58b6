#include "base/data_root_lock.h"

#include <cstdlib>
#include <sstream>

#include "base/file_access.h"
#include "base/io_error.h"
#include "base/platform_process.h"

namespace orvanta {
namespace {

// A lock taken over from a holder that ended is tried again this often before giving up.
constexpr int kAttempts = 3;

std::string ContentOf(const LockHolder& holder) {
  return "pid=" + std::to_string(holder.process_id) + "\nhost=" + holder.host + "\n";
}

LockHolder ParseHolder(const std::string& text) {
  LockHolder holder;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("pid=", 0) == 0) holder.process_id = std::atoll(line.c_str() + 4);
    if (line.rfind("host=", 0) == 0) holder.host = line.substr(5);
  }
  return holder;
}

bool IsStale(const LockHolder& holder, const LockHolder& self) {
  return holder.host == self.host && holder.process_id != self.process_id &&
         !platform::ProcessIsRunning(holder.process_id);
}

// Writes content under a name of this process and links it to file when file is free, so the
// lock file never exists without its content. True when the lock was taken.
bool Publish(const std::filesystem::path& file, const std::string& content,
             const LockHolder& self) {
  std::filesystem::path draft = file;
  draft += "." + std::to_string(self.process_id);
  WriteFileAtomically(draft, content);
  std::string error;
  const int result = platform::LinkIfFree(draft, file, error);
  std::error_code ignored;
  std::filesystem::remove(draft, ignored);
  if (result < 0)
    throw IoError("Kilit dosyası yazılamadı: " + PathText(file) + " (" + error + ")", file);
  return result == 0;
}

}  // namespace

DataRootLock::~DataRootLock() {
  try {
    if (ReadFileIfPresent(file_) == content_) {
      std::error_code ignored;
      std::filesystem::remove(file_, ignored);
    }
  } catch (const IoError&) {  // a lock that cannot be read stays; the next start sees it stale
  }
}

DataRootLockAttempt TryLockDataRoot(const std::filesystem::path& data_root) {
  std::filesystem::create_directories(data_root);
  const std::filesystem::path file = data_root / kLockFile;
  const LockHolder self{platform::CurrentProcessId(), platform::HostName()};
  const std::string content = ContentOf(self);
  DataRootLockAttempt attempt;
  for (int i = 0; i < kAttempts; ++i) {
    if (Publish(file, content, self)) {
      attempt.lock = std::make_unique<DataRootLock>(file, content);
      return attempt;
    }
    const std::optional<std::string> text = ReadFileIfPresent(file);
    if (!text) continue;  // released meanwhile
    attempt.holder = ParseHolder(*text);
    if (!IsStale(attempt.holder, self)) return attempt;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
  return attempt;
}

std::string HolderText(const LockHolder& holder) {
  const std::string host = holder.host.empty() ? "bilinmeyen bir" : "\"" + holder.host + "\"";
  return host + " bilgisayarında, " + std::to_string(holder.process_id) + " numaralı işlem";
}

}  // namespace orvanta
