#pragma once

// Reading record files that do not open: what can be read is kept, and every repair is described
// in Turkish. Records whose No lies outside 1..5000 or repeats an earlier one are passed over;
// member counts of class lessons outside 0..50 are cut into that range; a trailing partial
// record is ignored. References to records that do not exist are left to full file maintenance.

#include <filesystem>
#include <string>
#include <vector>

#include "data/record_list.h"
#include "data/records.h"

namespace orvanta {

// The sound records of a file image; one line per repair is appended to notes, each naming the
// file.
template <typename T>
std::vector<T> ParseRecordsTolerantly(const std::string& bytes, const std::filesystem::path& file,
                                      std::vector<std::string>& notes);

// LoadList that repairs instead of refusing: a missing file gives an empty list (and is not
// created). Throws IoError only when the file exists but cannot be read.
template <typename T>
void LoadListTolerantly(RecordList<T>& list, const std::filesystem::path& file,
                        std::vector<std::string>& notes);

}  // namespace orvanta
