#include "data/program_set_io.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/file_access.h"
#include "data/list_operations.h"
#include "data/pay_settings_file.h"
#include "data/record_file.h"
#include "data/save_transaction.h"
#include "data/tolerant_records.h"
#include "data/write_guard.h"

namespace orvanta {
namespace {

std::filesystem::path GlobalFile(const DataPaths& paths) {
  return ResolveFileName(paths.maker_folder, kGlobalFile);
}

std::filesystem::path ProgFile(const DataPaths& paths) {
  return ResolveFileName(paths.data_root, kProgFile);
}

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

// The set's files a cut-off save may have left temporary copies of.
constexpr const char* kSetFiles[] = {kOptionFile,  kLessonFile, kClassFile, kRoomFile,
                                     kTeacherFile, kCommonFile, kDutyFile};

int CurrentSetNo(const SchoolData& data, int remembered) {
  for (const ProgType& set : data.progs) {
    if (set.Current == 1) return set.No;
  }
  return remembered;
}

}  // namespace

std::filesystem::path CurrentSetFolder(const DataPaths& paths, const RecordList<ProgType>& sets) {
  for (const ProgType& set : sets) {
    if (set.Current == 1) return paths.SetFolder(set.No);
  }
  return paths.SetFolder(1);
}

std::filesystem::path SetFile(const SchoolData& data, const char* name) {
  return ResolveFileName(data.set_folder, name);
}

std::filesystem::path CurrentSetFolderFromFile(const DataPaths& paths) {
  RecordList<ProgType> sets;
  std::vector<std::string> ignored;
  LoadListTolerantly(sets, ProgFile(paths), ignored);
  return CurrentSetFolder(paths, sets);
}

void SaveProgList(const SchoolData& data) {
  RequireWritableSet(data);
  SaveList(data.progs, ProgFile(data.paths));
}

void ReadOptionRecord(SchoolData& data) {
  const std::filesystem::path file = SetFile(data, kOptionFile);
  if (ReadFirstRecord(file, data.option)) return;
  FillDefaults(data.option);
  WriteFileAtomically(file, RecordBytes(data.option));
}

void WriteOptionRecord(const SchoolData& data) {
  RequireWritableSet(data);
  OverwriteFileStart(SetFile(data, kOptionFile), RecordBytes(data.option));
}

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

void WriteGlobalRecord(const SchoolData& data) {
  RequireWritableSet(data);
  OverwriteFileStart(GlobalFile(data.paths), RecordBytes(data.global));
}

namespace {

// How the opening sequence reads the files of the set: refusing damage, or (with notes) keeping
// what can be read and describing every repair.
class SetReader {
 public:
  explicit SetReader(std::vector<std::string>* notes) : notes_(notes) {}

  template <typename T>
  void Load(RecordList<T>& list, const std::filesystem::path& file) const {
    if (notes_ == nullptr) return LoadList(list, file);
    LoadListTolerantly(list, file, *notes_);
    CreateEmptyFileIfMissing(file);
  }

  void ReadOption(SchoolData& data) const {
    if (notes_ == nullptr) return ReadOptionRecord(data);
    try {
      ReadOptionRecord(data);
    } catch (const DamagedFileError&) {
      notes_->push_back(
          "\"option.prg\" okunamadı; ayarlar varsayılan değerlerle yeniden kuruldu.");
      FillDefaults(data.option);
    }
  }

 private:
  std::vector<std::string>* notes_;
};

void LoadProgList(SchoolData& data, const SetReader& reader) {
  CreateFolders({data.paths.data_root});
  reader.Load(data.progs, ProgFile(data.paths));
  if (!data.progs.Empty()) return;
  ProgType first = SetDefaults(data.progs);
  first.Name.SetText(kFirstSetName);
  first.Current = 1;
  Insert(data, first);
  SaveList(data.progs, ProgFile(data.paths));  // the set is not open yet: no guard applies
  reader.Load(data.progs, ProgFile(data.paths));
}

void OpenWith(SchoolData& data, const Clock& clock, const SetReader& reader) {
  // Everything is read into a copy first, so that a damaged file leaves the open set as it was
  // and no later save can write an empty list over the damaged file.
  auto staged = std::make_unique<SchoolData>(data.paths.drive_root);
  staged->open_set_no = data.open_set_no;
  if (!data.read_only) RecoverInterruptedSave(staged->paths);
  LoadProgList(*staged, reader);
  staged->open_set_no = CurrentSetNo(*staged, data.open_set_no);
  staged->set_folder = CurrentSetFolder(staged->paths, staged->progs);
  staged->school_year = SchoolYear(clock.Now());
  CreateFolders({staged->set_folder, BackupFolder(staged->set_folder),
                 BackupScratchFolder(staged->set_folder), staged->paths.work_folder,
                 staged->paths.pay_root, staged->paths.PayFolder(staged->school_year)});
  if (!data.read_only) RemoveLeftTemporaries(staged->set_folder, kSetFiles);

  reader.ReadOption(*staged);
  staged->days_in_use = std::clamp<int>(staged->option.days_in_use, 1, kDays);
  staged->hour_rows = 12;

  reader.Load(staged->lessons, SetFile(*staged, kLessonFile));
  reader.Load(staged->classes, SetFile(*staged, kClassFile));
  reader.Load(staged->rooms, SetFile(*staged, kRoomFile));
  reader.Load(staged->teachers, SetFile(*staged, kTeacherFile));
  reader.Load(staged->commons, SetFile(*staged, kCommonFile));
  reader.Load(staged->duties, SetFile(*staged, kDutyFile));

  staged->pay_settings = ReadOrCreatePaySettings(staged->PaySettingsFile());
  ReadGlobalRecord(*staged);

  staged->save_in_progress = data.save_in_progress;
  staged->read_only = data.read_only;
  data = std::move(*staged);
}

}  // namespace

void OpenProgramSet(SchoolData& data, const Clock& clock) {
  OpenWith(data, clock, SetReader(nullptr));
}

std::vector<std::string> OpenProgramSetTolerantly(SchoolData& data, const Clock& clock) {
  RefuseWhileReadOnly(data);
  std::vector<std::string> notes;
  OpenWith(data, clock, SetReader(&notes));
  return notes;
}

std::filesystem::path RestoreTargetFolder(const SchoolData& data) {
  return SetIsOpen(data) ? data.set_folder : CurrentSetFolderFromFile(data.paths);
}

void SaveAll(SchoolData& data, const SaveStep& backup_step, FileSystem& file_system) {
  RequireWritableSet(data);
  if (data.save_in_progress) return;
  data.save_in_progress = true;
  struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
  } clear_flag{data.save_in_progress};

  const std::filesystem::path option_file = SetFile(data, kOptionFile);
  const std::filesystem::path global_file = GlobalFile(data.paths);
  const PendingFile files[] = {
      {option_file, WithStartReplaced(option_file, RecordBytes(data.option))},
      {ProgFile(data.paths), ListBytes(data.progs)},
      {SetFile(data, kLessonFile), ListBytes(data.lessons)},
      {SetFile(data, kClassFile), ListBytes(data.classes)},
      {SetFile(data, kRoomFile), ListBytes(data.rooms)},
      {SetFile(data, kTeacherFile), ListBytes(data.teachers)},
      {SetFile(data, kCommonFile), ListBytes(data.commons)},
      {SetFile(data, kDutyFile), ListBytes(data.duties)},
      {global_file, WithStartReplaced(global_file, RecordBytes(data.global))},
  };
  CommitFiles(data.paths, files, file_system);
  if (backup_step) backup_step(data);
}

}  // namespace orvanta
