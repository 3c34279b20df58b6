#pragma once

// The rule every writer of the data root follows: nothing is written while no program set is
// open (the lists are then empty, or hold another set's data) nor while the program has the data
// root read-only. Writers check it themselves, so a screen cannot write by forgetting to ask.

#include <filesystem>

#include "base/io_error.h"
#include "data/school_data.h"

namespace orvanta {

inline constexpr const char* kNoOpenSetMessage =
    "Program açılamadığı için hiçbir dosyaya yazılmadı. Verileri kurtarmak için yedekten geri "
    "yükleyin (Yedekleme: Geri Al) veya dosya bakımı yapın (Dosya Bakımı: Dosya Bakımlarını "
    "Yap).";
inline constexpr const char* kReadOnlyMessage =
    "Orvanta bu veriler üzerinde başka bir yerde açık; program salt okunur açıldı. Hiçbir dosyaya "
    "yazılmadı.";

// A write refused by the rule above. The message is one of the two texts above.
class WriteRefusedError : public IoError {
 public:
  using IoError::IoError;
};

// Throws WriteRefusedError while data is read-only.
void RefuseWhileReadOnly(const SchoolData& data);
// Throws WriteRefusedError while data is read-only or no set is open.
void RequireWritableSet(const SchoolData& data);
// For writers that are handed a set's folder: throws WriteRefusedError for an empty one (the
// folder of a set that is not open), which would otherwise name the working folder.
void RequireSetFolder(const std::filesystem::path& set_folder);

}  // namespace orvanta
