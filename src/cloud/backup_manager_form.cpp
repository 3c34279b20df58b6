/*
 * Backs the net backup screen. The free functions clean what is typed as a backup name, and
 * TfrmBackupManager holds the code, the typed name, the listed entries, the sort state, the
 * selection and the status line that the view reads back. Every store call goes through backup_,
 * which exists only when a store was given, and each command handler checks it first. Commands
 * pass through UploadName or SelectedConfirmed, run the store call under WhileBusy, and report
 * through a message box or status_. Saving and deleting list again, so the grid shows the store's
 * present state.
 */
#include "cloud/backup_manager_form.h"

#include <algorithm>

namespace orvanta {
namespace {

std::string TrimmedCode(const std::string& text) {
  // Only spaces are trimmed, not tabs. "  12 " gives "12", and an empty text or a text of only
  // spaces gives "".
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The length of the UTF-8 character that starts with byte c.
std::size_t CharacterLength(unsigned char c) {
  // Bytes from 0x80 to 0xBF are continuation bytes, not lead bytes. They count as one, so the scan
  // still advances past them.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> FilteredNameKey(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kReplaced[] = {
      {"Ç", "C"}, {"Ö", "O"}, {"Ü", "U"}, {"ç", "c"}, {"ö", "o"}, {"ü", "u"},
      {"İ", "I"}, {"ı", "i"}, {"Ş", "S"}, {"ş", "s"}, {"Ğ", "Ğ"}, {"ğ", "ğ"}};
  // A one-byte key passes only as a space, a digit or an ASCII letter. Any other single byte,
  // including a stray continuation byte, is dropped.
  if (key.size() == 1) {
    const char c = key[0];
    const bool passes =
        c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return passes ? std::optional<std::string>(key) : std::nullopt;
  }
  // A longer key must equal a table entry exactly. Any other character, such as an accented letter
  // not listed, is dropped.
  for (const auto& [from, to] : kReplaced) {
    if (key == from) return std::string(to);
  }
  return std::nullopt;
}

std::string FilteredName(std::string_view text) {
  std::string filtered;
  for (std::size_t i = 0; i < text.size();) {
    // The min keeps a sequence cut off at the end of text inside text, and the resulting short key
    // is then dropped. Example: "Şu 1" gives "S" for the two-byte Ş, then "u", " " and "1" pass,
    // so the result is "Su 1".
    const std::size_t length = std::min(CharacterLength(text[i]), text.size() - i);
    if (auto key = FilteredNameKey(text.substr(i, length))) filtered += *key;
    i += length;
  }
  return filtered;
}

TfrmBackupManager::TfrmBackupManager(AppContext& app, std::unique_ptr<ObjectStore> store,
                                     std::string not_set_up_message, bool code_panel,
                                     ProcessEvents process_events)
    : ModalScreen(app, kFormName, kCaption),
      store_(std::move(store)),
      not_set_up_message_(std::move(not_set_up_message)),
      code_panel_(code_panel) {
  // NetBackup is built over *store_. Because backup_ is declared after store_, it is destroyed
  // before that store.
  if (store_) backup_.emplace(app.data, *store_, std::move(process_events));
  // With the code panel hidden, the code is read once here from the open set. With the panel
  // shown, code_ starts empty and follows edtKurumKoduChange.
  if (!code_panel_) code_ = InstitutionCode(app.data);
}

void TfrmBackupManager::FormShow() {
  // Without a store there is nothing to list or save, so the screen explains the setup and closes
  // with kCancel.
  if (!backup_) {
    app_.ui.ShowMessage(not_set_up_message_);
    Close(ScreenResult::kCancel);
    return;
  }
  if (!code_panel_) Listele(false);
}

std::string TfrmBackupManager::Code() const { return TrimmedCode(code_); }

// Returns false so that callers can report and refuse in one return statement.
bool TfrmBackupManager::Say(const std::string& message) {
  app_.ui.ShowMessage(message);
  return false;
}

void TfrmBackupManager::btnListeleClick() {
  LogClick("Yedekleri Listele", "btnListele");
  Listele(true);
}

void TfrmBackupManager::Listele(bool from_button) {
  if (!backup_) return;
  // Both assignments may run. With the code panel hidden, the no-institution-code text replaces
  // the enter-code text, because there is no field to type a code into.
  if (Code().empty()) {
    if (from_button) status_ = kEnterCodeMessage;
    if (!code_panel_) status_ = kNoInstitutionCodeStatus;
    return;
  }
  // Clearing selected_ disables restore and delete until a row of the new list is clicked.
  selected_.clear();
  entries_.clear();
  const bool listed = WhileBusy([this] { return backup_->List(Code(), entries_); });
  // The new list is sorted by the current column and direction, so a refresh keeps the order the
  // user chose.
  Sort();
  if (!listed) {
    status_ = "Hata:" + backup_->error();
  } else {
    status_ = entries_.empty() ? kNothingListedMessage : "";
  }
}

std::string TfrmBackupManager::Cell(int column, int row) const {
  // Row 0 is the title row, so data row r shows entries_[r - 1]. The "No" cell is the row's
  // position in the current order: after a sort, row 2 shows "2" whatever entry now sits there.
  if (row == 0) {
    static constexpr const char* kTitles[] = {"No", "Yedek Adı", "Kayıt Tarihi"};
    return kTitles[column];
  }
  const NetBackupEntry& entry = entries_[row - 1];
  if (column == 0) return std::to_string(row);
  return column == 1 ? entry.name : entry.date_text;
}

void TfrmBackupManager::Sort() {
  // Column 2 compares date_text as text, and any other column compares names. Dates therefore
  // order by their characters, not by calendar value.
  const auto key = [this](const NetBackupEntry& e) {
    return sort_column_ == 2 ? e.date_text : e.name;
  };
  std::stable_sort(entries_.begin(), entries_.end(), [&](const auto& a, const auto& b) {
    return descending_ ? key(b) < key(a) : key(a) < key(b);
  });
}

void TfrmBackupManager::lvFileColumnClick(int column) {
  if (column < 1 || column >= kColumnCount) return;  // "No" is the position, not a key
  // Clicking the sorted column flips the direction, while a new column starts ascending. Example:
  // from name ascending, clicking 1 gives name descending, then clicking 2 gives date ascending.
  descending_ = column == sort_column_ ? !descending_ : false;
  sort_column_ = column;
  Sort();
}

void TfrmBackupManager::lvFileClick(int row) {
  // Rows out of range, including the title row 0, leave the selection unchanged.
  if (row >= 1 && row <= BackupCount()) selected_ = entries_[row - 1].name;
}

// The selection is kept by name, so it follows its entry through sorting. The first entry with
// that name wins, and 0 means no row shows it, as after a new listing.
int TfrmBackupManager::selected_row() const {
  for (int row = 1; row <= BackupCount(); ++row) {
    if (entries_[row - 1].name == selected_) return row;
  }
  return 0;
}

bool TfrmBackupManager::NameRefused(const std::string& name) {
  if (BackupNameLongEnough(name)) return false;
  app_.ui.ShowMessage(kNameTooShortMessage);
  return true;
}

// The existence check is passed in, so saving and JSON export share this flow with their own
// check. backup_ is dereferenced here, so callers test it first.
std::optional<std::string> TfrmBackupManager::UploadName(
    bool (NetBackup::*exists)(const std::string&, const std::string&)) {
  if (Code().empty()) {
    Say(kEnterCodeMessage);
    return std::nullopt;
  }
  // The stored form of the name, not the typed one, is checked for length and existence and then
  // returned.
  std::string name = StoredBackupName(name_);
  if (NameRefused(name)) return std::nullopt;
  // The overwrite question is asked only when the object already exists, and a no answer stops the
  // command.
  if (((*backup_).*exists)(Code(), name) && !app_.ui.Confirm(kOverwriteQuestion)) {
    return std::nullopt;
  }
  return name;
}

bool TfrmBackupManager::SelectedConfirmed(const std::string& question) {
  // The name check runs before the question, so a refused name never reaches the confirmation.
  if (Code().empty()) return Say(kEnterCodeMessage);
  return !NameRefused(selected_) && app_.ui.Confirm(question);
}

bool TfrmBackupManager::WhileBusy(const std::function<bool()>& work) {
  app_.ui.SetBusy(true);
  const bool done = work();
  app_.ui.SetBusy(false);
  return done;
}

void TfrmBackupManager::SunucuyaKaydet1Click() {
  LogClick("Sunucuya Kaydet", "SunucuyaKaydet1");
  if (!backup_) return;
  const std::optional<std::string> name = UploadName(&NetBackup::Exists);
  if (!name) return;
  if (!WhileBusy([&] { return backup_->Save(Code(), *name); })) {
    Say(backup_->error());
    return;
  }
  // Listele rewrites status_, so the saved-name status must be set after it.
  Listele(false);
  status_ = "Yedek sunucuya kaydedildi: " + *name;
}

void TfrmBackupManager::DntrveKaydet1Click() {
  LogClick("Dönüştür ve Kaydet", "DntrveKaydet1");
  if (!backup_) return;
  const std::optional<std::string> name = UploadName(&NetBackup::JsonExists);
  if (!name) return;
  const bool exported = WhileBusy([&] { return backup_->ExportJson(Code(), *name); });
  Say(exported ? kConvertedMessage : backup_->error());
}

bool TfrmBackupManager::Restore() {
  if (!SelectedConfirmed("Sunucudaki " + selected_ +
                         " adlı yedek verileri mevcut verilerinizin üzerine yazılacak!\rDevam "
                         "etmek istiyor musunuz?")) {
    return false;
  }
  const bool restored = WhileBusy([this] { return backup_->Restore(Code(), selected_); });
  app_.ui.ShowMessage(restored ? kRestoredMessage : backup_->error());
  return restored;
}

void TfrmBackupManager::btnGeriYukleClick() {
  LogClick("Sunucudan Geri Yükle", "btnGeriYukle");
  if (!backup_ || !btnGeriYukleEnabled()) return;
  const bool restored = Restore();
  status_ = restored ? kRestoreDoneStatus : kRestoreFailedStatus;
  // The preset kOk is what btnKapatClick later passes to Close. A failed restore leaves the result
  // as it was.
  if (restored) PresetResult(ScreenResult::kOk);
}

void TfrmBackupManager::btnSilClick() {
  LogClick("Sunucudan Sil", "btnSil");
  if (!backup_ || !btnSilEnabled()) return;
  if (!SelectedConfirmed("Sunucudaki " + selected_ +
                         " adlı yedek verileri silinecek!\rDevam etmek istiyor musunuz?")) {
    return;
  }
  const bool deleted = backup_->Delete(Code(), selected_);
  Say(deleted ? kDeletedMessage : kNotDeletedMessage);
  // Listing again also clears the selection, which named the removed entry.
  if (deleted) Listele(false);
}

void TfrmBackupManager::btnKapatClick() {
  LogClick("Kapat", "btnKapat");
  Close(result());
}

std::unique_ptr<TfrmBackupManager> MakeBackupManager(AppContext& app,
                                                     const std::filesystem::path& program_file,
                                                     ProcessEvents process_events) {
  const std::filesystem::path folder = app.data.paths.maker_folder;
  StoreSettings settings = LoadStoreSettings(folder);
  std::unique_ptr<ObjectStore> store;
  // A store is made only when the settings hold keys. Otherwise store stays null and the screen
  // only shows the not-set-up message.
  if (settings.HasKeys()) store = std::make_unique<ObjectStore>(settings, settings.bucket);
  std::filesystem::path ini = program_file;
  // For dir/prog.exe the file checked is dir/prog.ini. The error_code overload does not throw, and
  // any error counts as no file, so the code panel stays hidden.
  ini.replace_extension(".ini");
  std::error_code error;
  return std::make_unique<TfrmBackupManager>(app, std::move(store), NotSetUpMessage(folder),
                                             std::filesystem::is_regular_file(ini, error),
                                             std::move(process_events));
}

}  // namespace orvanta
