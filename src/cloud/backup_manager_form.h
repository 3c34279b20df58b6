#pragma once

// The net backup screen "Program Yedekleri": the backups of the school on the object store,
// listed with their dates, saved from the open set ("Sunucuya Kaydet"), exported as JSON
// ("Dönüştür ve Kaydet"), restored into the open set and deleted. The main screen saves all
// before it opens the screen and opens the set again when it closes, so a restore takes effect.
// Without store keys the screen only says how net backup is set up.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/modal_screen.h"
#include "base/worker_wait.h"
#include "cloud/net_backup.h"

namespace orvanta {

inline constexpr const char* kRestoreDoneStatus = "Yedek geri alındı.";
inline constexpr const char* kRestoreFailedStatus = "Yedek geri alınamadı";
// The open set has no institution code, under which its backups are kept.
inline constexpr const char* kNoInstitutionCodeStatus =
    "Okulun kurum kodu girilmemiş: yedekler kurum kodu altında tutulur. Kurum kodunu "
    "\"Ayarlar\" ekranında giriniz.";

// A key typed into "Yedek Adı": the character to insert (Turkish letters but Ğ and ğ replaced by
// their plain Latin letters), or nullopt when the key is dropped. key is one UTF-8 character.
std::optional<std::string> FilteredNameKey(std::string_view key);

// The whole text filtered key by key (also for pasted text).
std::string FilteredName(std::string_view text);

class TfrmBackupManager : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TfrmBackupManager";
  static constexpr const char* kCaption = "Program Yedekleri";
  static constexpr int kColumnCount = 3;

  // store is null when net backup is not set up; not_set_up_message then says how. With
  // code_panel the institution code is typed in (an ".ini" file beside the program asks for it);
  // otherwise it is that of the open set and the list fills on opening.
  TfrmBackupManager(AppContext& app, std::unique_ptr<ObjectStore> store,
                    std::string not_set_up_message, bool code_panel,
                    ProcessEvents process_events = {});

  // Not set up: shows the message and closes. Otherwise lists when the code panel is hidden.
  void FormShow();

  bool code_panel_visible() const { return code_panel_; }
  const std::string& edtKurumKodu() const { return code_; }
  void edtKurumKoduChange(const std::string& text) { code_ = text; }
  void edtKurumKoduEnter() { Listele(false); }
  void btnListeleClick();

  const std::string& edtYedekAdi() const { return name_; }
  void edtYedekAdiChange(const std::string& text) { name_ = FilteredName(text); }

  // lvFile: row 0 the titles "No", "Yedek Adı", "Kayıt Tarihi", rows 1..BackupCount().
  int BackupCount() const { return static_cast<int>(entries_.size()); }
  std::string Cell(int column, int row) const;
  // Sorts by the column; the same column again reverses the order.
  void lvFileColumnClick(int column);
  void lvFileClick(int row);
  int selected_row() const;
  const std::string& selected_name() const { return selected_; }

  // The line under the buttons: what the last command came to.
  const std::string& status() const { return status_; }

  bool btnGeriYukleEnabled() const { return !selected_.empty(); }
  bool btnSilEnabled() const { return !selected_.empty(); }

  void SunucuyaKaydet1Click();
  void DntrveKaydet1Click();
  void btnGeriYukleClick();
  void btnSilClick();
  void btnKapatClick();

 private:
  void Listele(bool from_button);
  void Sort();
  bool Say(const std::string& message);
  std::string Code() const;
  bool NameRefused(const std::string& name);
  // The name the typed backup name is stored under, once the code and the name are sound and the
  // user agreed to replace the object exists(code, name) finds; nullopt when the user is stopped.
  std::optional<std::string> UploadName(bool (NetBackup::*exists)(const std::string&,
                                                                  const std::string&));
  // True when the code and the selected backup's name are sound and the user answers question
  // with yes.
  bool SelectedConfirmed(const std::string& question);
  // work() with the busy cursor shown.
  bool WhileBusy(const std::function<bool()>& work);
  bool Restore();

  std::unique_ptr<ObjectStore> store_;
  std::string not_set_up_message_;
  bool code_panel_;
  std::optional<NetBackup> backup_;
  std::string code_;
  std::string name_;
  std::vector<NetBackupEntry> entries_;
  int sort_column_ = 1;
  bool descending_ = false;
  std::string selected_;
  std::string status_;
};

// The screen as the desktop program opens it: the store from this installation's settings
// (none without keys), the code panel when program_file's name with ".ini" exists beside it.
std::unique_ptr<TfrmBackupManager> MakeBackupManager(AppContext& app,
                                                     const std::filesystem::path& program_file,
                                                     ProcessEvents process_events);

}  // namespace orvanta
