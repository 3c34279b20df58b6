#pragma once

// The pay snapshots "PROGRAMLAR": the snapshots of the pay settings folder, saved under the
// Monday of the period they apply from ("Uygulama Tarihi"), opened in place of the open set,
// deleted. Opened from the pay sheet ("Ek Ders için Yedek Al"), where "Kaydet" packs the open set,
// and from the backup screen ("Program Al'a Gönder"), where "Kaydet" copies the backup archive
// chosen there. Shown through the edit-dialog window: the date field, the list and its commands.

#include <filesystem>
#include <string>

#include "app/edit_dialog.h"
#include "paysheet/pay_snapshot_list.h"

namespace orvanta {

inline constexpr const char* kDeleteFileQuestion = "Bu dosya silinecek !";
inline constexpr const char* kPayDateHint = "Puantaj Tarihi";
inline constexpr const char* kNotAPayDateMessage = "Geçerli bir tarih girin (GG.AA.YYYY).";
inline constexpr const char* kNoDateInNameMessage =
    "Bu dosyanın adında bir uygulama tarihi (GG.AA.YYYY) yok.";
inline constexpr const char* kDamagedPaySnapshotMessage =
    "Seçilen yedek bozuk olduğu için açılamadı. Programda hiçbir değişiklik yapılmadı.";
inline constexpr const char* kDamagedSentArchiveMessage =
    "Seçilen yedek bozuk olduğu için gönderilemedi. Hiçbir dosya yazılmadı.";

class TEkProgForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TEkProgForm";
  static constexpr const char* kCaption = "PROGRAMLAR";
  enum Field { Edit1 };  // "Uygulama Tarihi", filled by the calendar or from a file's name

  // source_archive: the backup archive handed over by the backup screen; empty from the pay
  // sheet. Lists the pay settings folder; throws IoError when it cannot be listed.
  explicit TEkProgForm(AppContext& app, std::filesystem::path source_archive = {});

  PaySnapshotList& files() { return files_; }
  screens::GridModel* grid() override { return &files_; }
  std::string GridCaption() const override;
  bool GridAboveFields() const override { return true; }

  // The calendar button: the Monday of the week of the date the user gives.
  void SpeedButton1Click();
  // "Kaydet": the snapshot of the date text; asks before replacing one of the same date.
  bool SaveBtnEnabled() const { return !fields().Text(Edit1).empty(); }
  void SaveBtnClick();
  // "Aç": after the user confirms, the selected snapshot replaces the open set's files and the
  // set is read again; the dialog then closes with kOk. A damaged snapshot changes nothing.
  bool OpenBtnEnabled() const { return files_.selected_row() > 0; }
  void OpenBtnClick();
  // "Sil": after "Bu dosya silinecek !".
  void DelBtnClick();
  // A double click on a file: the date its name carries goes into the date field.
  void FileDblClick();
  void CloseBtnClick();

  // Throw IoError (WriteRefusedError while the data is read-only) for what they cannot write.

 protected:
  bool Apply() override { return true; }

 private:
  std::filesystem::path Folder() const;
  // The snapshot of the open set, or the handed-over archive after it unpacked whole; false
  // (after the message) for a damaged archive.
  bool WriteSnapshot(const std::string& date_text);
  void Open(const std::filesystem::path& snapshot);

  std::filesystem::path source_archive_;
  PaySnapshotList files_;
};

}  // namespace orvanta
