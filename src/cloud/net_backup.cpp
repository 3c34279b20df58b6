/*
 * Carries each net-backup operation between the open set's folder and the object store. Every
 * store call goes through OnWorker, and the temporary files in the set folder are cleared before
 * and after each transfer. Failures end in Fail or a direct write to error_, which keeps the
 * latest failure's message. Restore downloads once into kTmpPayload and then tries the archive and
 * legacy readers on that same file, in an order set by the object's store date.
 */
#include "cloud/net_backup.h"

#include <cstdio>
#include <system_error>

#include "archive/make_archive.h"
#include "archive/restore_archive.h"
#include "base/local_time_arithmetic.h"
#include "base/turkish_text.h"
#include "cloud/json_export.h"
#include "cloud/legacy_restore.h"
#include "data/program_set_io.h"
#include "log/log.h"

namespace orvanta {
namespace {

constexpr const char* kRestoreUnit = "NetBackupAndRestore";

// Only spaces are stripped, not tabs or line breaks; an all-space text gives "", and "  ab  "
// gives "ab".
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string DateText(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "şubat1" is 7 bytes but 6
// characters, so it passes BackupNameLongEnough.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

// A failed restore attempt: "Hata:%s - Step:%s", logged under its step.
struct StepError {
  std::string step;
  std::string message;
  std::string Text() const { return "Hata:" + message + " - Step:" + step; }
};

}  // namespace

// "_" is replaced before trimming, so "_yedek_1_" becomes "yedek 1".
std::string StoredBackupName(std::string_view typed) {
  std::string name(typed);
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return Trimmed(name);
}

bool BackupNameLongEnough(std::string_view name) { return CharacterCount(name) >= 6; }

std::string InstitutionCode(const SchoolData& data) {
  // The code is read from program set number 1 only; without that set the code is empty.
  const ProgType* first_set = data.progs.Find(1);
  return first_set == nullptr ? std::string() : Trimmed(first_set->Kurum_Kodu.Text());
}

NetBackup::NetBackup(SchoolData& data, ObjectStore& store, ProcessEvents process_events)
    : data_(data), store_(store), process_events_(std::move(process_events)) {}

std::filesystem::path NetBackup::Temp(const char* name) const { return data_.set_folder / name; }

// remove with an error_code reports no error for a file that is not there, so only real failures
// are logged, and removal goes on for the remaining names.
void NetBackup::DeleteTempFiles() const {
  for (const char* name : {kTmpPayload, kTmpLegacyText, kTmpJson, kTmpJsonPayload}) {
    std::error_code error;
    std::filesystem::remove(Temp(name), error);
    if (error) log::Write(kRestoreUnit, "DeleteTempFiles", error.message());
  }
}

// work runs through RunOnWorker and writes result by reference; if it never runs, false comes
// back.
bool NetBackup::OnWorker(const std::function<bool()>& work) {
  bool result = false;
  RunOnWorker([&] { result = work(); }, process_events_);
  return result;
}

bool NetBackup::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool NetBackup::List(const std::string& code, std::vector<NetBackupEntry>& entries) {
  std::vector<StoreObject> objects;
  if (!OnWorker([&] { return store_.ListFiles(code + "/", objects); })) {
    return Fail(store_.LastError());
  }
  entries.clear();
  for (const StoreObject& object : objects) {
    // Keys come from the prefix code + "/", so the name starts after that slash; "ABC/x/y" is
    // skipped as nested and "ABC/" itself as empty.
    const std::string name = object.key.substr(code.size() + 1);
    if (name.empty() || name.find('/') != std::string::npos) continue;
    entries.push_back({name, object.last_modified, DateText(object.last_modified)});
  }
  return true;
}

bool NetBackup::Exists(const std::string& code, const std::string& name) {
  return OnWorker([&] { return store_.RemoteFileExists(code, name); });
}

bool NetBackup::JsonExists(const std::string& code, const std::string& name) {
  return OnWorker([&] { return store_.RemoteFileExists("jsons/" + code, name); });
}

bool NetBackup::Save(const std::string& code, const std::string& name) {
  // Clearing first keeps a stale payload from an earlier run from being uploaded if MakeArchive
  // fails part-way.
  DeleteTempFiles();
  bool uploaded = false;
  try {
    MakeArchive(data_.set_folder, Temp(kTmpPayload));
    uploaded = OnWorker([&] { return store_.UploadFile(Temp(kTmpPayload), code + "/" + name); });
    if (!uploaded) error_ = kUploadFailedMessage;
  } catch (const std::exception& error) {
    error_ = error.what();
  }
  DeleteTempFiles();
  return uploaded;
}

bool NetBackup::RestoreArchiveAttempt(const std::string& name) {
  // The step label goes into both the log entry and the shown message, as in "Hata:... -
  // Step:x0.1".
  StepError step{"x0.0", {}};
  try {
    step.step = "x0.1";
    RestoreArchive(data_.set_folder, Temp(kTmpPayload));
    data_.option.last_backup_name().SetText(name);
    WriteOptionRecord(data_);
    return true;
  } catch (const std::exception& error) {
    step.message = error.what();
  }
  log::Write(kRestoreUnit, "NetUpload_Step:" + step.step, step.message);
  return Fail(step.Text());
}

bool NetBackup::RestoreLegacyAttempt() {
  LegacyRestoreResult result = RestoreLegacyPayload(data_, Temp(kTmpPayload), Temp(kTmpLegacyText));
  if (result.ok) return true;
  log::Write(kRestoreUnit, "NetUpload_Step:" + result.step, result.message);
  return Fail(StepError{result.step, result.message}.Text());
}

bool NetBackup::Restore(const std::string& code, const std::string& name) {
  DeleteTempFiles();
  const std::string key = code + "/" + name;
  bool restored = false;
  LocalDateTime saved;
  if (!OnWorker([&] { return store_.DownloadFile(key, Temp(kTmpPayload)); })) {
    error_ = kDownloadFailedMessage;
  } else {
    // A failed date lookup yields 1900-01-01, which is before kArchiveFormatSince, so such an
    // object is tried as legacy text first.
    OnWorker([&] {
      saved = store_.GetFileDate(key);
      return true;
    });
    if (MillisecondNumber(saved) < MillisecondNumber(kArchiveFormatSince)) {
      // Both attempts read the same download; the second runs only when the first fails, and if it
      // fails too, error_ holds its message rather than the first one's.
      restored = RestoreLegacyAttempt() || RestoreArchiveAttempt(name);
    } else {
      restored = RestoreArchiveAttempt(name) || RestoreLegacyAttempt();
    }
  }
  DeleteTempFiles();
  return restored;
}

bool NetBackup::Delete(const std::string& code, const std::string& name) {
  if (OnWorker([&] { return store_.RemoteDeleteFile(code + "/" + name); })) return true;
  // The store's own text stays in its LastError and log; the caller sees only the fixed message.
  return Fail(kNotDeletedMessage);
}

bool NetBackup::ExportJson(const std::string& code, const std::string& name) {
  DeleteTempFiles();
  bool uploaded = false;
  try {
    WriteJsonExport(data_, Temp(kTmpJson));
    uploaded = OnWorker(
        [&] { return store_.UploadFile(Temp(kTmpJson), "jsons/" + code + "/" + name + ".json"); });
    if (!uploaded) error_ = kUploadFailedMessage;
  } catch (const std::exception& error) {
    // The exception text is only logged; error() gets the fixed conversion message.
    log::Write(kRestoreUnit, "ConvertJson", error.what());
    error_ = kConvertFailedMessage;
  }
  DeleteTempFiles();
  return uploaded;
}

}  // namespace orvanta
