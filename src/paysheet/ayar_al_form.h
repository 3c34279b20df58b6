#pragma once

// "EK DERSLERİ AL": the user picks a pay snapshot and "Tamam" takes the pay marks of its
// teachers' lesson slots into the open set (pay_snapshot_marks.h), then recounts every teacher.
// Opened from the pay sheet's pop-up "YEDEKTEN EK DERS AL"; shown through the edit-dialog window.

#include "app/edit_dialog.h"
#include "paysheet/pay_snapshot_list.h"

namespace orvanta {

inline constexpr const char* kNoPaySnapshotMessage =
    "Ek ders yedeği yok. Önce \"Ek Ders için Yedek Al\" ile bir yedek kaydedin.";
inline constexpr const char* kDamagedMarksSnapshotMessage =
    "Seçilen yedek bozuk olduğu için ek dersler alınamadı. Programda hiçbir değişiklik "
    "yapılmadı.";

class TAyarAlForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TAyarAlForm";
  static constexpr const char* kCaption = "EK DERSLERİ AL";

  // Lists the pay settings folder; throws IoError when it cannot be listed.
  explicit TAyarAlForm(AppContext& app);

  PaySnapshotList& files() { return files_; }
  screens::GridModel* grid() override { return &files_; }
  std::string GridCaption() const override { return "Ek derslerin alınacağı yedek:"; }
  bool GridAboveFields() const override { return true; }
  bool OkBtnEnabled() const override { return files_.selected_row() > 0; }

 protected:
  // Takes the marks and says what it did; a damaged snapshot changes nothing, says so and keeps
  // the dialog open. Throws IoError otherwise (WriteRefusedError while the data is read-only).
  bool Apply() override;

 private:
  PaySnapshotList files_;
};

}  // namespace orvanta
