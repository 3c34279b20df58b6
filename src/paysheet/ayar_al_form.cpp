/*
 * Takes the pay marks of a chosen snapshot into the open set. Apply unpacks the selected snapshot
 * through the scratch folder, and only a damaged snapshot is turned into a message. It then
 * reports the name and how many teachers from the snapshot were added.
 */
#include "paysheet/ayar_al_form.h"

#include "archive/archive_error.h"
#include "base/io_error.h"
#include "data/record_file.h"
#include "paysheet/pay_snapshot_marks.h"
#include "paysheet/pay_snapshots.h"

namespace orvanta {

TAyarAlForm::TAyarAlForm(AppContext& app)
    : EditDialog(app, kFormName, kCaption, "ek_ders_yedekleri.html", {480, 360, 0, FieldSet()}) {
  files_.Load(app.data.paths.PayFolder(app.data.school_year));
}

bool TAyarAlForm::Apply() {
  // Read before the take, for the start log line and the final message.
  const std::string name = files_.SelectedName();
  app_.log.Write(kFormName, "OkBtnClick", "Ek dersler \"" + name + "\" yedeğinden alınacak.");
  TakenPayMarks taken;
  try {
    taken =
        TakePayMarksFromSnapshot(app_.data, files_.Selected(), PaySnapshotScratchFolder(app_.data));
  } catch (const IoError& failure) {
    // Only the two damage errors are handled here; any other IoError, such as a refused write,
    // goes on to the caller.
    if (dynamic_cast<const DamagedArchiveError*>(&failure) == nullptr &&
        dynamic_cast<const DamagedFileError*>(&failure) == nullptr) {
      throw;
    }
    app_.log.Write(kFormName, "OkBtnClick", failure.what());
    app_.ui.ShowMessage(std::string(kDamagedMarksSnapshotMessage) + "\n\n" + failure.what());
    // Returning false keeps the dialog open, so another snapshot can be picked.
    return false;
  }
  app_.log.Write(kFormName, "OkBtnClick", "Ek dersler alındı.");
  std::string message = "Ek dersler \"" + name + "\" yedeğinden alındı.";
  if (taken.added_teachers > 0) {
    message += "\nYedekte olup programda olmayan " + std::to_string(taken.added_teachers) +
               " öğretmen eklendi.";
  }
  app_.ui.ShowMessage(message);
  return true;
}

}  // namespace orvanta
