#pragma once

// The new-table screen "YENİ TABLO OLUŞTURULMASI": six check boxes choosing what ClearTimetable
// clears, "Tamam" to run them, "İptal" to leave. Every activation clears the boxes.

#include <array>

#include "app/modal_screen.h"
#include "tables/new_table.h"

namespace orvanta {

class TDumpForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TDumpForm";
  static constexpr const char* kCaption = "YENİ TABLO OLUŞTURULMASI";
  static constexpr const char* kTexts[] = {"Bu işlem otomatla oluşturduğunz programı siler.",
                                           "Verilerinizi silmez",
                                           "Silinmesini istediğiniz seçenekleri işaretleyin."};

  struct Box {
    const char* component;
    const char* caption;
    bool NewTableChoices::*choice;
  };
  // The check boxes from top to bottom.
  static constexpr std::array<Box, 6> kBoxes = {{
      {"CheckBox1", "Programı Sil", &NewTableChoices::program},
      {"CheckBox2", "Kapalı Alanları Sil", &NewTableChoices::closed},
      {"CheckBox3", "Ders Dışı'ları Sil", &NewTableChoices::activities},
      {"CheckBox4", "Seçmeli'leri Sil", &NewTableChoices::electives},
      {"CheckBox5", "Nöbetleri Temizle", &NewTableChoices::duties},
      {"CheckBox6", "Özel Ayarları Sil", &NewTableChoices::special},
  }};

  explicit TDumpForm(AppContext& app) : ModalScreen(app, kFormName, kCaption) {}

  // Clears the six boxes; the result is preset to cancel.
  void FormActivate();

  bool Checked(int box) const { return choices_.*kBoxes[box].choice; }
  // REQUIRES: 0 <= box < 6.
  void CheckBoxClick(int box, bool checked) { choices_.*kBoxes[box].choice = checked; }
  const NewTableChoices& choices() const { return choices_; }

  // Runs the ticked actions (ClearTimetable, saving all after the duties) and closes with OK,
  // also when an action throws; the error then reaches the caller. Nothing ticked changes
  // nothing.
  void OkBtnClick();
  void CancelBtnClick();
  // Opens the screen's help page.
  void HelpBtnClick();

 private:
  NewTableChoices choices_;
};

}  // namespace orvanta
