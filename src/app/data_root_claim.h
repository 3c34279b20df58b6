#pragma once

// One writer per data root, as the desktop program starts: it takes the data root's lock; when
// another program holds it, the user chooses between opening the data read-only and quitting.

#include <memory>
#include <string>

#include "app/user_interface.h"
#include "base/data_root_lock.h"
#include "data/school_data.h"

namespace orvanta {

// The question asked when the data root is held; holder is HolderText's words.
std::string AlreadyOpenQuestion(const std::string& holder);

struct DataRootClaim {
  std::unique_ptr<DataRootLock> lock;  // empty when read-only or quitting
  bool quit = false;
};

// Takes the lock of data's data root. When it is held, asks AlreadyOpenQuestion: "Tamam" sets
// data.read_only (every writer then refuses), "İptal" sets quit. Throws IoError when the lock
// file cannot be written or read. REQUIRES: nothing opened into data yet.
DataRootClaim ClaimDataRoot(SchoolData& data, UserInterface& ui);

}  // namespace orvanta
