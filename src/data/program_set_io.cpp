/*
 * Opens and saves a whole program set. The set list sits under data_root, the global record in
 * maker_folder and every other file in the open set's folder, which is chosen from the set list.
 * OpenProgramSet reads everything into a separate SchoolData and moves it into data only after the
 * last read succeeds. SaveAll writes the files in a fixed order, guarded by save_in_progress so
 * that it cannot run inside itself.
 */
#include "data/program_set_io.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "data/pay_settings_file.h"
#include "base/file_access.h"
#include "data/list_operations.h"
#include "data/record_file.h"

namespace orvanta {
namespace {

// This record sits in maker_folder rather than inside any set folder.
std::filesystem::path GlobalFile(const DataPaths& paths) {
  return ResolveFileName(paths.maker_folder, kGlobalFile);
}

std::filesystem::path ProgFile(const DataPaths& paths) {
  return ResolveFileName(paths.data_root, kProgFile);
}

// Folder creation errors are ignored; a folder that could not be made is reported only when a file
// inside it fails to open.
void CreateFolders(std::initializer_list<std::filesystem::path> folders) {
  for (const auto& folder : folders) {
    std::error_code ignored;  // a folder that cannot be made shows up when its files are used
    std::filesystem::create_directories(folder, ignored);
  }
}

// Reads the first record of a single-record file. Returns false when the file is missing; a
// file too short for one record is damaged.
template <typename T>
bool ReadFirstRecord(const std::filesystem::path& file, T& record) {
  // Bytes beyond the first record are ignored. A missing file gives false, and a too-short file
  // throws without being rewritten.
  const std::optional<std::string> bytes = ReadFileIfPresent(file);
  if (!bytes) return false;
  if (bytes->size() < sizeof(T)) {
    throw DamagedFileError("\"" + PathText(file.filename()) + "\" dosyası bozuk: " +
                               std::to_string(bytes->size()) + " bayt, en az " +
                               std::to_string(sizeof(T)) + " olmalı. Dosya değiştirilmedi.",
                           file);
  }
  std::memcpy(&record, bytes->data(), sizeof(T));
  return true;
}

// On an empty list, creates the first set, marks it current and saves it. The list is then read
// back so that it matches what the file now holds.
void LoadProgList(SchoolData& data) {
  CreateFolders({data.paths.data_root});
  LoadList(data.progs, ProgFile(data.paths));
  if (!data.progs.Empty()) return;
  ProgType first = SetDefaults(data.progs);
  first.Name.SetText(kFirstSetName);
  first.Current = 1;
  Insert(data, first);
  SaveProgList(data);
  LoadList(data.progs, ProgFile(data.paths));
}

// The first set with Current == 1 wins. When no set is marked, the number the caller remembered is
// kept.
int CurrentSetNo(const SchoolData& data, int remembered) {
  for (const ProgType& set : data.progs) {
    if (set.Current == 1) return set.No;
  }
  return remembered;
}

}  // namespace

// Unlike CurrentSetNo, this falls back to set 1 rather than a remembered number, so with no
// current set the two can name different sets.
std::filesystem::path CurrentSetFolder(const DataPaths& paths, const RecordList<ProgType>& sets) {
  for (const ProgType& set : sets) {
    if (set.Current == 1) return paths.SetFolder(set.No);
  }
  return paths.SetFolder(1);
}

std::filesystem::path SetFile(const SchoolData& data, const char* name) {
  return ResolveFileName(data.set_folder, name);
}

void SaveProgList(const SchoolData& data) { SaveList(data.progs, ProgFile(data.paths)); }

// Only a missing file gets defaults, written atomically. A short file throws DamagedFileError from
// ReadFirstRecord and is left as it is.
void ReadOptionRecord(SchoolData& data) {
  const std::filesystem::path file = SetFile(data, kOptionFile);
  if (ReadFirstRecord(file, data.option)) return;
  FillDefaults(data.option);
  WriteFileAtomically(file, RecordBytes(data.option));
}

void WriteOptionRecord(const SchoolData& data) {
  OverwriteFileStart(SetFile(data, kOptionFile), RecordBytes(data.option));
}

// Unlike the option record, a read error or a short file here is not reported: the defaults are
// written in place of it.
void ReadGlobalRecord(SchoolData& data) {
  const std::filesystem::path file = GlobalFile(data.paths);
  std::optional<std::string> bytes;
  try {
    bytes = ReadFileIfPresent(file);
  } catch (const IoError&) {
    bytes.reset();
  }
  if (bytes && bytes->size() >= sizeof(GlobalType)) {
    std::memcpy(&data.global, bytes->data(), sizeof(GlobalType));
    return;
  }
  // The installation record holds nothing that cannot be set again: start over with defaults.
  FillDefaults(data.global);
  CreateFolders({data.paths.maker_folder});
  WriteFileAtomically(file, RecordBytes(data.global));
}

// The record is written over the start of the file.
void WriteGlobalRecord(const SchoolData& data) {
  OverwriteFileStart(GlobalFile(data.paths), RecordBytes(data.global));
}

void OpenProgramSet(SchoolData& data, const Clock& clock) {
  // Everything is read into a copy first, so that a damaged file leaves the open set as it was
  // and no later save can write an empty list over the damaged file.
  auto staged = std::make_unique<SchoolData>(data.paths.drive_root);
  staged->open_set_no = data.open_set_no;
  LoadProgList(*staged);
  staged->open_set_no = CurrentSetNo(*staged, data.open_set_no);
  staged->set_folder = CurrentSetFolder(staged->paths, staged->progs);
  staged->school_year = SchoolYear(clock.Now());
  CreateFolders({staged->set_folder, BackupFolder(staged->set_folder),
                 BackupScratchFolder(staged->set_folder), staged->paths.work_folder,
                 staged->paths.pay_root, staged->paths.PayFolder(staged->school_year)});

  ReadOptionRecord(*staged);
  // An out-of-range value is held within 1..kDays, so a stored 0 opens as 1 day.
  staged->days_in_use = std::clamp<int>(staged->option.days_in_use, 1, kDays);
  staged->hour_rows = 12;

  LoadList(staged->lessons, SetFile(*staged, kLessonFile));
  LoadList(staged->classes, SetFile(*staged, kClassFile));
  LoadList(staged->rooms, SetFile(*staged, kRoomFile));
  LoadList(staged->teachers, SetFile(*staged, kTeacherFile));
  LoadList(staged->commons, SetFile(*staged, kCommonFile));
  LoadList(staged->duties, SetFile(*staged, kDutyFile));

  // Placed after set_folder and school_year are set, because the pay folder created above is
  // derived from school_year.
  staged->pay_settings = ReadOrCreatePaySettings(staged->PaySettingsFile());
  ReadGlobalRecord(*staged);

  // The move below replaces the whole object, so the flag is copied first. Without this, a save
  // that is still in progress would lose its guard.
  staged->save_in_progress = data.save_in_progress;
  // Reached only when every read above has succeeded; an exception before this line leaves data
  // untouched.
  data = std::move(*staged);
}

void SaveAll(SchoolData& data, const SaveStep& backup_step) {
  // A nested call, for example from an event handled during the backup step, returns here without
  // writing anything.
  if (data.save_in_progress) return;
  data.save_in_progress = true;
  // The destructor clears the flag even when a write below throws, so a failed save does not block
  // every later save.
  struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
  } clear_flag{data.save_in_progress};

  WriteOptionRecord(data);
  SaveProgList(data);
  SaveList(data.lessons, SetFile(data, kLessonFile));
  SaveList(data.classes, SetFile(data, kClassFile));
  SaveList(data.rooms, SetFile(data, kRoomFile));
  SaveList(data.teachers, SetFile(data, kTeacherFile));
  SaveList(data.commons, SetFile(data, kCommonFile));
  SaveList(data.duties, SetFile(data, kDutyFile));
  WriteGlobalRecord(data);
  // Runs while clear_flag is still alive, so the flag stays set for the whole backup.
  if (backup_step) backup_step(data);
}

}  // namespace orvanta
