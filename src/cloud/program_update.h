#pragma once

// The program's update of itself: shortly after start the update bucket is asked for a newer
// copy of the program file; when the object is more than 180 seconds newer than the running
// file, it is downloaded beside it as "new" + N, checked (its size equals the object's, and its
// SHA-256 equals the one the store holds for it, as the object's "sha256" metadata or in the
// companion object N + ".sha256"), and only then the running file is renamed to "old" + its
// name and the new one takes its name. Any failure leaves the running program in place and is
// logged under ("TAWS3ClientUpdateProgram", "IsCheckUpdated"); nothing is shown.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/worker_wait.h"
#include "cloud/object_store.h"

namespace orvanta {

// The object name of a program file: its name, the first character upper-cased and the rest
// lower-cased ("orvanta.exe" → "Orvanta.exe").
std::string UpdateObjectName(std::string_view program_file_name);

class ProgramUpdate {
 public:
  // store and clock must outlive the object.
  ProgramUpdate(ObjectStore& store, const Clock& clock) : store_(store), clock_(clock) {}

  // Checks once in 10 minutes at most (later calls return false); the work runs on a worker
  // while process_events keeps the caller's events flowing. True exactly when program_file has
  // been replaced by a newer one.
  bool IsCheckUpdated(const std::filesystem::path& program_file,
                      const ProcessEvents& process_events = {});

 private:
  bool Update(const std::filesystem::path& program_file);
  bool Verified(const std::string& object, const StoreObject& listed,
                const std::filesystem::path& file);

  ObjectStore& store_;
  const Clock& clock_;
  std::optional<std::int64_t> last_check_;  // milliseconds, as MillisecondNumber counts
};

}  // namespace orvanta
