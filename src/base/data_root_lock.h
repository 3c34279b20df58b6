#pragma once

// One writer per data root. A program that may write takes the lock file "orvanta.kilit" in the
// data root; it names the holder's process and computer ("pid=1234" and "host=NAME", one per
// line). A lock whose holder ran on this computer and no longer runs (the program was killed or
// the power failed) is stale and is taken over. The lock goes with the object that holds it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orvanta {

inline constexpr const char* kLockFile = "orvanta.kilit";

struct LockHolder {
  int64_t process_id = 0;
  std::string host;
};

class DataRootLock {
 public:
  // Made by TryLockDataRoot once file holds content.
  DataRootLock(std::filesystem::path file, std::string content)
      : file_(std::move(file)), content_(std::move(content)) {}
  ~DataRootLock();
  DataRootLock(const DataRootLock&) = delete;
  DataRootLock& operator=(const DataRootLock&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string content_;  // what this holder wrote; the file is removed only while it still says so
};

// Either the lock, or who holds it.
struct DataRootLockAttempt {
  std::unique_ptr<DataRootLock> lock;
  LockHolder holder;  // when lock is empty
};

// Takes the lock of data_root (created when missing), taking over a stale one. Throws IoError
// when the lock file cannot be written or read.
DataRootLockAttempt TryLockDataRoot(const std::filesystem::path& data_root);

// The Turkish words for a holder: "NAME bilgisayarında, 1234 numaralı işlem".
std::string HolderText(const LockHolder& holder);

}  // namespace orvanta
