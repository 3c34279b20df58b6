/*
 * Names, locates, writes, checks and restores the day's snapshot archive. Every path comes from
 * DaySnapshotFile, so each function works on the archive for the clock's current day in the open
 * set's folder.
 */
#include "tables/day_snapshot.h"

#include <cstdio>

#include "archive/make_archive.h"
#include "archive/restore_archive.h"
#include "base/io_error.h"
#include "data/program_set_io.h"
#include "data/record_file.h"

namespace orvanta {

std::string DaySnapshotName(const LocalDateTime& day) {
  char name[32];
  // A four-digit year and a two-digit month and day make a 14-character name, well inside the
  // 32-byte buffer.
  std::snprintf(name, sizeof name, "%04dx%02dx%02d.rar", day.year, day.month, day.day);
  return name;
}

std::filesystem::path DaySnapshotFile(const SchoolData& data, const Clock& clock) {
  return data.set_folder / DaySnapshotName(clock.Now());
}

bool DaySnapshotExists(const SchoolData& data, const Clock& clock) {
  std::error_code error;
  // The error_code overload does not throw, so a path that cannot be checked counts as no
  // snapshot.
  return std::filesystem::is_regular_file(DaySnapshotFile(data, clock), error);
}

void WriteDaySnapshot(const SchoolData& data, const Clock& clock) {
  MakeArchive(data.set_folder, DaySnapshotFile(data, clock));
}

void VerifyDaySnapshot(const SchoolData& data, const Clock& clock,
                       const std::filesystem::path& work_folder) {
  std::error_code error;
  std::filesystem::create_directories(work_folder, error);
  if (error) {
    throw IoError("Klasör oluşturulamadı: " + PathText(work_folder) + ": " + error.message(),
                  work_folder);
  }
  RestoreArchive(work_folder, DaySnapshotFile(data, clock));
  // The lists are loaded into a throw-away SchoolData only to prove that they read. It is dropped
  // on return, and the open data is never touched.
  SchoolData staged(data.paths.drive_root);
  LoadList(staged.lessons, work_folder / kLessonFile);
  LoadList(staged.classes, work_folder / kClassFile);
  LoadList(staged.rooms, work_folder / kRoomFile);
  LoadList(staged.teachers, work_folder / kTeacherFile);
  LoadList(staged.commons, work_folder / kCommonFile);
  LoadList(staged.duties, work_folder / kDutyFile);
}

void RestoreDaySnapshot(const SchoolData& data, const Clock& clock) {
  RestoreArchive(data.set_folder, DaySnapshotFile(data, clock));
}

}  // namespace orvanta
