#include "tables/day_snapshot.h"

#include <cstdio>

#include "archive/make_archive.h"
#include "archive/restore_archive.h"

namespace orvanta {

std::string DaySnapshotName(const LocalDateTime& day) {
  char name[32];
  std::snprintf(name, sizeof name, "%04dx%02dx%02d.rar", day.year, day.month, day.day);
  return name;
}

std::filesystem::path DaySnapshotFile(const SchoolData& data, const Clock& clock) {
  return data.set_folder / DaySnapshotName(clock.Now());
}

bool DaySnapshotExists(const SchoolData& data, const Clock& clock) {
  std::error_code error;
  return std::filesystem::is_regular_file(DaySnapshotFile(data, clock), error);
}

void WriteDaySnapshot(const SchoolData& data, const Clock& clock) {
  MakeArchive(data.set_folder, DaySnapshotFile(data, clock));
}

void RestoreDaySnapshot(const SchoolData& data, const Clock& clock) {
  RestoreArchive(data.set_folder, DaySnapshotFile(data, clock));
}

}  // namespace orvanta
