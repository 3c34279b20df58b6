#pragma once

// What every command of orvanta-cli shares: the drive root given by --root and the program set,
// opened on first use the way the desktop program opens it.

#include <memory>
#include <stdexcept>
#include <string>

#include "base/clock.h"
#include "base/data_root_lock.h"
#include "data/school_data.h"

namespace orvanta::cli {

// The main screen's activation without its screen: the opening sequence, the teachers' pay
// initialisation, RecountAll, the fixed positions and the hour rows the timetables show. Throws
// IoError or DamagedFileError from the opening sequence.
void ActivateProgramSet(SchoolData& data, const Clock& clock);

// The exit code of a command that writes, refused because another program holds the data root.
inline constexpr int kExitDataRootBusy = 3;

// A command that writes found the data root held by another program. The message is Turkish and
// names the holder.
class DataRootBusyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CliContext {
 public:
  std::string root_option;  // --root; empty = the platform's default drive root

  std::filesystem::path DriveRoot() const;

  // The one place where commands meet the data root's lock, run before the command: a command
  // that writes takes the lock or throws DataRootBusyError; a command that only reads ("info",
  // "check", "show") takes it when it is free (so it may finish a save that was cut off) and
  // otherwise opens the data read-only. The lock is held until the context ends.
  void ClaimDataRoot(const std::string& command);
  // Activates the current program set on first call. Throws IoError or DamagedFileError.
  SchoolData& Data();
  const Clock& clock() const { return clock_; }

 private:
  SystemClock clock_;
  std::unique_ptr<DataRootLock> lock_;
  bool read_only_ = false;
  std::unique_ptr<SchoolData> data_;
};

}  // namespace orvanta::cli
