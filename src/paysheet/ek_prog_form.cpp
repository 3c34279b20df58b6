/*
 * Manages the pay snapshots in the pay folder of the school year, listed in files_ and refreshed
 * after each save or delete. Saving names the snapshot from the date text in Edit1. It then either
 * packs the open set or, when the backup screen handed over an archive, sends that archive.
 * Opening verifies the whole snapshot before restoring it over the set folder, then reloads the
 * set and records the snapshot name in the option record. A damaged snapshot or archive ends in a
 * message with nothing changed; every other IoError goes on to the caller.
 */
#include "paysheet/ek_prog_form.h"

#include <system_error>

#include "archive/archive_error.h"
#include "archive/restore_archive.h"
#include "base/io_error.h"
#include "base/utf8_path.h"
#include "data/program_set_io.h"
#include "data/record_file.h"
#include "data/write_guard.h"
#include "duty/duty_assignments.h"
#include "paysheet/pay_snapshots.h"
#include "tables/snapshot_commands.h"

namespace orvanta {
namespace {

DialogLayout EkProgLayout() {
  return {560, 420, 110,
          FieldSet({{"Uygulama Tarihi", "Edit1", FieldKind::kText, 10, false, true, 100}})};
}

std::string QuotedSnapshotName(const std::string& name) { return "\"" + name + "\""; }

// Shared test for both damage kinds; each catch below rethrows anything it returns false for.
bool IsDamagedSnapshot(const IoError& error) {
  return dynamic_cast<const DamagedArchiveError*>(&error) != nullptr ||
         dynamic_cast<const DamagedFileError*>(&error) != nullptr;
}

}  // namespace

TEkProgForm::TEkProgForm(AppContext& app, std::filesystem::path source_archive)
    : EditDialog(app, kFormName, kCaption, "ek_ders_yedekleri.html", EkProgLayout()),
      source_archive_(std::move(source_archive)) {
  // "Sil" uses the same enabler as "Aç", so deleting is offered exactly when a snapshot row is
  // selected.
  mutable_commands() = {
      {"Puantaj Tarihi...",
       "SpeedButton1",
       CommandKey::kNone,
       CommandPlace::kButtons,
       {},
       [this] { SpeedButton1Click(); }},
      {"Kaydet", "SaveBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return SaveBtnEnabled(); }, [this] { SaveBtnClick(); }},
      {"Aç", "OpenBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return OpenBtnEnabled(); }, [this] { OpenBtnClick(); }},
      {"Sil", "DelBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return OpenBtnEnabled(); }, [this] { DelBtnClick(); }},
      {"Kapat",
       "CloseBtn",
       CommandKey::kEscape,
       CommandPlace::kButtons,
       {},
       [this] { CloseBtnClick(); }},
  };
  files_.SetDoubleClickAction([this] { FileDblClick(); });
  // The last opened snapshot name from the option record is passed with the folder, the same way a
  // save passes the name it just wrote.
  files_.Load(Folder(), app_.data.option.last_backup_name().Text());
}

std::filesystem::path TEkProgForm::Folder() const {
  return app_.data.paths.PayFolder(app_.data.school_year);
}

std::string TEkProgForm::GridCaption() const {
  // From the pay sheet the caption shows the folder. From the backup screen it shows the archive
  // that "Kaydet" will send.
  if (source_archive_.empty()) return PathText(Folder());
  return "Gönderilecek yedek: " + PathText(source_archive_);
}

void TEkProgForm::SpeedButton1Click() {
  LogClick(kPayDateHint, "SpeedButton1");
  // The current date text is offered as the starting value; cancelling leaves the field as it was.
  const std::optional<std::string> text =
      app_.ui.AskText({kPayDateHint, "Tarih (GG.AA.YYYY)", fields().Text(Edit1), 10});
  if (!text) return;
  CalendarDate date;
  // An unparsable text leaves the field unchanged after the message.
  if (!ParseDateText(*text, date)) return app_.ui.ShowMessage(kNotAPayDateMessage);
  // The field gets the Monday of the given day's week, not the day itself. Two dates in the same
  // week therefore give the same snapshot name, and the second save asks before replacing.
  mutable_fields().SetText(Edit1, MondayDateText(date));
}

void TEkProgForm::SaveBtnClick() {
  LogClick("Kaydet", "SaveBtn");
  // Checked again besides the command's enabler, so an empty date never names a file.
  if (!SaveBtnEnabled()) return;
  const std::string date_text = fields().Text(Edit1);
  const std::string name = PaySnapshotName(date_text);
  std::error_code error;
  // The error_code form keeps an unreadable folder from throwing. exists then reports false, and
  // the save goes on without the replace question.
  if (std::filesystem::exists(Folder() / log::PathFromUtf8(name), error) &&
      !app_.ui.Confirm(QuotedSnapshotName(name) + " yedeği yenisiyle değiştirilecek !")) {
    return;
  }
  app_.log.Write(kFormName, "SaveBtnClick",
                 "Ek ders yedeği " + QuotedSnapshotName(name) + " yazılacak.");
  // False only for a damaged handed-over archive, after its message; the list is then left as it
  // was.
  if (!WriteSnapshot(date_text)) return;
  app_.log.Write(kFormName, "SaveBtnClick", "Ek ders yedeği yazıldı.");
  files_.Load(Folder(), name);
}

bool TEkProgForm::WriteSnapshot(const std::string& date_text) {
  if (source_archive_.empty()) {
    // Always true: packing the open set has no damage catch, so any IoError from it reaches the
    // caller.
    SavePaySnapshot(app_.data, Folder(), date_text, [this] { app_.SaveAll(); });
    return true;
  }
  try {
    // The handed-over archive is unpacked in the scratch folder first; only if it unpacks whole is
    // it written to the pay folder.
    SendArchiveAsPaySnapshot(app_.data, source_archive_, PaySnapshotScratchFolder(app_.data),
                             Folder(), date_text);
    return true;
  } catch (const IoError& failure) {
    if (!IsDamagedSnapshot(failure)) throw;
    app_.log.Write(kFormName, "SaveBtnClick", failure.what());
    app_.ui.ShowMessage(std::string(kDamagedSentArchiveMessage) + "\n\n" + failure.what());
    return false;
  }
}

void TEkProgForm::OpenBtnClick() {
  LogClick("Aç", "OpenBtn");
  if (!OpenBtnEnabled()) return;
  const std::string question = QuotedSnapshotName(files_.SelectedName()) +
                               " yedeği açılacak. Programın şimdiki verileri yedektekilerle "
                               "değiştirilecek !";
  if (!app_.ui.Confirm(question)) return;
  Open(files_.Selected());
}

void TEkProgForm::Open(const std::filesystem::path& snapshot) {
  // Runs before verification and restore, so a set that may not be written is refused with nothing
  // touched.
  RequireWritableSet(app_.data);
  const std::string name = PathText(snapshot.filename());
  app_.log.Write(kFormName, "OpenBtnClick",
                 "Ek ders yedeği " + QuotedSnapshotName(name) + " açılacak.");
  try {
    // Checked whole, records included, before the set's files are replaced.
    VerifyPaySnapshot(snapshot, PaySnapshotScratchFolder(app_.data));
    RestoreArchive(app_.data.set_folder, snapshot);
  } catch (const IoError& failure) {
    if (!IsDamagedSnapshot(failure)) throw;
    app_.log.Write(kFormName, "OpenBtnClick", failure.what());
    return app_.ui.ShowMessage(std::string(kDamagedPaySnapshotMessage) + "\n\n" + failure.what());
  }
  // Reached only when both verification and restore returned without an exception.
  ReloadProgramSet(app_);
  // Written after the reload: the option record in memory before it was the replaced one.
  app_.data.option.last_backup_name().SetText(name);
  WriteOptionRecord(app_.data);
  app_.log.Write(kFormName, "OpenBtnClick", "Ek ders yedeği açıldı.");
  // Closing with kOk tells the opener that the open set was replaced.
  Close(ScreenResult::kOk);
}

void TEkProgForm::DelBtnClick() {
  LogClick("Sil", "DelBtn");
  // The delete question comes before the read-only check, so the user is asked even when the
  // delete will then be refused.
  if (!OpenBtnEnabled() || !app_.ui.Confirm(kDeleteFileQuestion)) return;
  RefuseWhileReadOnly(app_.data);
  const std::filesystem::path file = files_.Selected();
  std::error_code error;
  // remove returns false without an error when the file does not exist, hence the "dosya
  // bulunamadı" reason. Both cases throw IoError naming the file.
  if (!std::filesystem::remove(file, error)) {
    const std::string reason = error ? error.message() : "dosya bulunamadı";
    throw IoError("Dosya silinemedi: " + PathText(file) + " (" + reason + ")", file);
  }
  app_.log.Write(kFormName, "DelBtnClick",
                 QuotedSnapshotName(PathText(file.filename())) + " silindi.");
  // Read again without a name to select, unlike after a save.
  files_.Load(Folder());
}

void TEkProgForm::FileDblClick() {
  // Names without a date leave the field as it was, after the message.
  const auto date = PaySnapshotDate(files_.SelectedName());
  if (!date) return app_.ui.ShowMessage(kNoDateInNameMessage);
  mutable_fields().SetText(Edit1, PayDateText(*date));
}

void TEkProgForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  // Passes on whatever result the dialog already holds, rather than forcing kOk as opening a
  // snapshot does.
  Close(result());
}

}  // namespace orvanta
