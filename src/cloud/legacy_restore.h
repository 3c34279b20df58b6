#pragma once

// Restoring a legacy net backup: a zlib stream of a text whose first line holds the whole set in
// the bracket format (legacy_text_reader.h).

#include <filesystem>
#include <string>

#include "data/school_data.h"

namespace orvanta {

struct LegacyRestoreResult {
  bool ok = false;
  std::string step;     // the last step reached ("x1.0" ... "x1.16")
  std::string message;  // why it failed
};

// Decompresses payload into text_file and, when the whole stream is sound and its first line
// has the format's shape, replaces the option record and the lesson, class, room, teacher,
// class-lesson and duty-place lists with what the line holds, recounts, rebuilds the placement
// from the teachers' grids and writes all record files. Anything else (a damaged or short
// stream, an empty first line, other data) changes nothing.
LegacyRestoreResult RestoreLegacyPayload(SchoolData& data, const std::filesystem::path& payload,
                                         const std::filesystem::path& text_file);

}  // namespace orvanta
