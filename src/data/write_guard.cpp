/*
 * Implements the write-guard checks, each throwing WriteRefusedError with one of the two fixed
 * messages. RequireWritableSet checks read-only first, so a read-only session reports that message
 * even when no set is open.
 */
#include "data/write_guard.h"

namespace orvanta {

void RefuseWhileReadOnly(const SchoolData& data) {
  if (data.read_only) throw WriteRefusedError(kReadOnlyMessage, data.paths.data_root);
}

void RequireWritableSet(const SchoolData& data) {
  RefuseWhileReadOnly(data);
  if (!SetIsOpen(data)) throw WriteRefusedError(kNoOpenSetMessage, data.paths.data_root);
}

void RequireSetFolder(const std::filesystem::path& set_folder) {
  if (set_folder.empty()) throw WriteRefusedError(kNoOpenSetMessage, set_folder);
}

}  // namespace orvanta
