#pragma once

// The day's snapshot of a program set: one archive of the set's record files (the backup archive
// format) in the set's folder, named after the day it was taken (2024x03x05.rar). "SAKLA" on the
// teacher timetable screen writes it, a second "SAKLA" of the same day replaces it, the changed
// program report compares with it and "DEĞİŞİKLİKLERİ GERİ AL" goes back to it.

#include <filesystem>
#include <string>

#include "base/clock.h"
#include "data/school_data.h"

namespace orvanta {

// Year to width 4, month and day to width 2 with leading zeros, joined by "x", then ".rar".
std::string DaySnapshotName(const LocalDateTime& day);

// Today's snapshot in the open set's folder (it may not exist).
std::filesystem::path DaySnapshotFile(const SchoolData& data, const Clock& clock);
bool DaySnapshotExists(const SchoolData& data, const Clock& clock);

// Packs the set's record files, as they are on disk, into today's snapshot, replacing one taken
// earlier today; the old snapshot stays whole until the new one is complete. The caller saves
// the lists first. Throws IoError; an earlier snapshot of today is then unchanged.
void WriteDaySnapshot(const SchoolData& data, const Clock& clock);

// Unpacks today's snapshot into work_folder and reads every record list in it, so that a
// snapshot whose records the set could not open again is refused before anything is replaced.
// Throws DamagedArchiveError or DamagedFileError for a damaged snapshot, IoError otherwise; the
// set's files are never touched. REQUIRES: DaySnapshotExists.
void VerifyDaySnapshot(const SchoolData& data, const Clock& clock,
                       const std::filesystem::path& work_folder);

// Unpacks today's snapshot over the set's record files. The archive is checked whole before a
// file is replaced: a damaged snapshot throws DamagedArchiveError and the files are unchanged
// (IoError likewise for a file that cannot be read or written). The caller then opens the set
// again. REQUIRES: DaySnapshotExists.
void RestoreDaySnapshot(const SchoolData& data, const Clock& clock);

}  // namespace orvanta
