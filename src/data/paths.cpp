/*
 * Lays out the data folders under a drive root as a chain of subfolders, plus per-set,
 * per-school-year and backup folders.
 */
#include "data/paths.h"

#include "base/turkish_text.h"

namespace orvanta {

// Each member is built from one initialized before it, so the header must declare them in this
// order.
DataPaths::DataPaths(std::filesystem::path root)
    : drive_root(std::move(root)),
      maker_folder(drive_root / "Quillen"),
      data_root(maker_folder / "Orvanta"),
      work_folder(data_root / "tmp"),
      pay_root(maker_folder / "Tessaro") {}

std::filesystem::path DataPaths::SetFolder(int set_no) const {
  return data_root / LeadingZeros(set_no, 2);
}

// School year 2024 gives pay_root / "2024".
std::filesystem::path DataPaths::PayFolder(int school_year) const {
  return pay_root / std::to_string(school_year);
}

// The sibling product keeps its teacher file in a folder of a fixed year.
std::filesystem::path DataPaths::SiblingTeacherFile() const {
  return pay_root / "2013" / "teacher.ts2";
}

std::filesystem::path BackupFolder(const std::filesystem::path& set_folder) {
  return set_folder / "yedekler";
}

std::filesystem::path BackupScratchFolder(const std::filesystem::path& set_folder) {
  return BackupFolder(set_folder) / "temp";
}

}  // namespace orvanta
