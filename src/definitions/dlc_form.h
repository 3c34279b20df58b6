#pragma once

// The daily lesson counts screen "GÜNLÜK DERS SAYILARI": the classes on the left, and for the
// selected class the first and last lesson hour of each day in use (0 = no lessons that day).
// Every edit of a day field is stored into the class at once; on closing every class's day
// windows are normalised. "Saatler" opens the dialog of the day names and hour texts.

#include "app/edit_dialog.h"
#include "app/list_screen.h"
#include "data/clss_record.h"

namespace orvanta {

inline constexpr const char* kResetOptionsQuestion =
    "Bütün ayarlar (okul adı, gün adları, saatler, yazdırma ayarları) ilk değerlerine dönecek !";

class TDLCForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TDLCForm";
  static constexpr const char* kCaption = "GÜNLÜK DERS SAYILARI";
  // Field 2(d-1) is the first lesson hour of day d (Edit1, Edit3, ...), 2(d-1)+1 the last.
  static constexpr int kDayFieldCount = 2 * kDays;

  explicit TDLCForm(AppContext& app);

  // Fills the day fields from the first class.
  void FormActivate() override;
  // ClssGridClick: the day fields show the selected class.
  void SelectRow(int row) override;

  const FieldSet& day_fields() const { return day_fields_; }
  std::string DayName(int day) const;  // 1..7
  bool DayVisible(int day) const;      // days 1..N of the option record
  // A day field edited (Edit1Exit): all 14 fields are stored into the selected class.
  void DayFieldChange(int field, std::string_view typed);

  void CopyPreviousClass();  // F5
  void DelBtnClick2();       // "Saatler": the days-and-hours dialog
  void Label8DblClick();     // resets the option record (after a confirmation) and writes it

  // Stores the fields once more, normalises every class, recounts.
  void FormClose() override;

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  void DeleteRecord(int /*no*/) override {}

 private:
  void ShowClass();
  void StoreFields();

  FieldSet day_fields_;
  bool filled_ = false;  // the fields hold the selected class's values
};

// The day windows of a class made sound: a day with a 0 becomes a free day (both 0), values
// above 18 become 18, and a last hour below the first becomes the first.
void NormaliseDayWindows(ClssType& clss);

// "GÜNLER VE SAATLER": the day names, short day names and hour start texts of the option
// record; "Tamam" stores them and writes the option file.
class TDLCEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TDLCEditForm";
  static constexpr const char* kCaption = "GÜNLER VE SAATLER";
  // Fields 2(d-1) and 2(d-1)+1: day d's name and short name; 14 + h - 1: hour h's start text.
  explicit TDLCEditForm(AppContext& app);

 protected:
  bool Apply() override;
};

}  // namespace orvanta
