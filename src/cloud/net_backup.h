#pragma once

// Net backup of the open program set: saved to, listed on, restored from and deleted from the
// object store under the school's institution code, and exported there as JSON. The screen
// "Program Yedekleri" and orvanta-cli net share it. Every request runs on a worker thread while
// the calling thread keeps processing its events (ProcessEvents), so the window stays alive and
// a dead network ends in a message, never a hang.
//
// Objects: code + "/" + name (an archive, or legacy text from older versions), and
// "jsons/" + code + "/" + name + ".json".

#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/worker_wait.h"
#include "cloud/object_store.h"
#include "data/school_data.h"

namespace orvanta {

inline constexpr const char* kEnterCodeMessage = "Kurum kodunu giriniz.";
inline constexpr const char* kNameTooShortMessage = "Yedek adı en az 6 karakter olmalı.";
inline constexpr const char* kNothingListedMessage = "Listelenecek veri yedeği bulunamadı.";
inline constexpr const char* kOverwriteQuestion =
    "------DİKKAT------\rSunucuda aynı isimde bir yedek mevcut!\rMevcut verileri sunucudaki "
    "yedeğin üzerine yazmak istediğinize emin misiniz?";
inline constexpr const char* kUploadFailedMessage = "Yedek veriler sunucuya yüklenemedi.";
inline constexpr const char* kDownloadFailedMessage = "Yedek veriler sunucudan indirilemedi.";
inline constexpr const char* kRestoredMessage = "Yedek veriler sunucudan indirildi.";
inline constexpr const char* kDeletedMessage = "Yedek veriler sunucudan silindi";
inline constexpr const char* kNotDeletedMessage = "Yedek veriler sunucudan silinemedi";
inline constexpr const char* kConvertFailedMessage = "Veriler dönüştürülemedi.";
inline constexpr const char* kConvertedMessage =
    "veriler başarılı bir şekilde dönüştürüldü ve sunucuya yüklendi";

// Temporary files in the folder of the open set, deleted before and after every transfer.
inline constexpr const char* kTmpPayload = "tmpNetBackup.Zip";
inline constexpr const char* kTmpLegacyText = "tmpNetBackup.txt";
inline constexpr const char* kTmpJson = "tmpConvertNetBackup.json";
inline constexpr const char* kTmpJsonPayload = "tmpConvertNetBackup.Zip";

// A name as it is stored: "_" becomes a space, outer spaces go.
std::string StoredBackupName(std::string_view typed);
// At least 6 characters.
bool BackupNameLongEnough(std::string_view name);

// The institution code of the open set (that of program set 1), trimmed.
std::string InstitutionCode(const SchoolData& data);

struct NetBackupEntry {
  std::string name;       // the part after the code
  LocalDateTime saved;    // local time
  std::string date_text;  // "yyyy-mm-dd hh:nn:ss"
};

// Objects dated before this day hold legacy text first, an archive second; later ones the other
// way round.
inline constexpr LocalDateTime kArchiveFormatSince = {2024, 9, 5, 0, 0, 0, 0};

class NetBackup {
 public:
  // data, store and process_events must outlive the object.
  NetBackup(SchoolData& data, ObjectStore& store, ProcessEvents process_events = {});

  // The backups under code, in key order. False when the store could not be read (error()).
  bool List(const std::string& code, std::vector<NetBackupEntry>& entries);

  // True when an object's key begins with code/name (so ABCDEF exists while ABCDEFG does).
  bool Exists(const std::string& code, const std::string& name);
  bool JsonExists(const std::string& code, const std::string& name);

  // Archives the set's files as they are on disk and uploads them as code/name. False with
  // error() = kUploadFailedMessage (and the store's text logged) or the archive's error.
  bool Save(const std::string& code, const std::string& name);

  // Downloads code/name and restores it into the open set: an archive through the verified
  // restore (a short or damaged download changes no file; the option record in use is written
  // back with name as the last backup name), legacy text through the legacy reader (the lists
  // are replaced and written). The order of the two attempts follows the object's date. On
  // failure error() holds the message to show; on success the caller opens the set again.
  bool Restore(const std::string& code, const std::string& name);

  bool Delete(const std::string& code, const std::string& name);

  // The JSON export of the lists, uploaded as jsons/code/name.json.
  bool ExportJson(const std::string& code, const std::string& name);

  const std::string& error() const { return error_; }

 private:
  bool OnWorker(const std::function<bool()>& work);
  bool Fail(std::string message);
  void DeleteTempFiles() const;
  bool RestoreArchiveAttempt(const std::string& name);
  bool RestoreLegacyAttempt();
  std::filesystem::path Temp(const char* name) const;

  SchoolData& data_;
  ObjectStore& store_;
  ProcessEvents process_events_;
  std::string error_;
};

}  // namespace orvanta
