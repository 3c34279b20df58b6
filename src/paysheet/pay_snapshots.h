#pragma once

// Pay snapshots: archives of a program set (the backup archive format) kept in the sibling pay
// product's school-year folder beside option.ts2, one per date from which a pay period applies.
// A snapshot is named after the Monday of that period's week, "DD.MM.YYYY.rar", so the date can
// be read back from the name. The pay sheet saves, opens and deletes them and takes pay marks
// from one; the backup screen sends a backup archive there.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_folder.h"
#include "data/school_data.h"
#include "duty/day_calendar.h"

namespace orvanta {

// "DD.MM.YYYY", the short date text of the date.
std::string PayDateText(const CalendarDate& date);

// The date text of the Monday of date's week, "DD.MM.YYYY".
std::string MondayDateText(const CalendarDate& date);

// date_text + ".rar".
std::string PaySnapshotName(std::string_view date_text);

// The date the name carries: day, month and year at their fixed places of "DD.MM.YYYY" right
// before the extension. nullopt for a name that holds no real date there.
std::optional<CalendarDate> PaySnapshotDate(std::string_view file_name);

// The ".rar" files of folder (the case of the extension does not matter), newest date first;
// files whose name carries no date come last, by name. A missing folder gives an empty list.
// Throws IoError when an existing folder cannot be listed.
std::vector<ArchiveFile> ListPaySnapshots(const std::filesystem::path& folder);

// Saves the open set as the snapshot folder/NAME (NAME = PaySnapshotName(date_text)): the name is
// remembered as the set's last snapshot name, save_all writes every record file (so the snapshot
// holds the pay marks in memory, which the files do not hold between saves), and the files are
// packed into the snapshot, which appears whole or not at all. Creates folder when missing.
// Returns the snapshot's path. Throws WriteRefusedError while no set is open or the data is
// read-only (nothing is then remembered or written), IoError otherwise.
// REQUIRES: date_text is a date text (MondayDateText).
std::filesystem::path SavePaySnapshot(SchoolData& data, const std::filesystem::path& folder,
                                      std::string_view date_text,
                                      const std::function<void()>& save_all);

// Copies a backup archive as the snapshot folder/NAME after checking that it unpacks whole into
// scratch_folder (its files there are replaced; the set's files are never touched); the name is
// remembered as the set's last snapshot name. Throws DamagedArchiveError for an archive that does
// not unpack (nothing is then copied or remembered), IoError otherwise. REQUIRES as above.
std::filesystem::path SendArchiveAsPaySnapshot(SchoolData& data,
                                               const std::filesystem::path& archive,
                                               const std::filesystem::path& scratch_folder,
                                               const std::filesystem::path& folder,
                                               std::string_view date_text);

// Unpacks the snapshot into scratch_folder and reads every record list in it, so that a snapshot
// the set could not open is refused before anything is replaced. Throws DamagedArchiveError or
// DamagedFileError for a damaged snapshot, IoError otherwise; the set's files are not touched.
void VerifyPaySnapshot(const std::filesystem::path& snapshot,
                       const std::filesystem::path& scratch_folder);

// The scratch folder of the open set where snapshots are unpacked ("tmp" in its folder).
std::filesystem::path PaySnapshotScratchFolder(const SchoolData& data);

}  // namespace orvanta
