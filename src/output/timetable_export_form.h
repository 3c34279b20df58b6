#pragma once

// The timetable export screen "EXCEL'E AKTAR": which parts of the timetable go into a workbook,
// the days-down layout settings, and "Excel'e Aktar", which asks for the file, builds the
// workbook while a countdown runs and saves it under the chosen name (.xlsx, or .xls through the
// office suite). Opened from the print dialog with its days-direction choice.

#include <filesystem>
#include <string>

#include "app/modal_screen.h"
#include "output/sheet_export.h"
#include "output/timetable_workbook.h"
#include "output/xls_converter.h"

namespace orvanta {

inline constexpr const char* kExportDoneMessage = "Aktarma tamamlandı.";
inline constexpr const char* kExportFillFailedMessage =
    "Aktarma yarıda kaldı; doldurulabilen sayfalar kaydedildi: ";

class TProgExcForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TProgExcForm";
  static constexpr const char* kCaption = "EXCEL'E AKTAR";

  // The edit fields.
  enum class Field {
    kDocumentDate,    // Edit1 "Belge Tarihi"
    kDocumentNumber,  // Edit2 "Sayı"
    kRowHeight,       // Edit3 "Satır Yüksekliği"
    kPerBlock,        // Edit4 "Sınıf Sayısı"
    kFontSize,        // Edit5 "Font Büyüklüğü"
    kColumnWidth,     // Edit6 "Sütun Genişliği"
  };
  // The check boxes.
  enum class Part {
    kLists,     // CheckBox1 "Çarşaf Listeler"
    kTeachers,  // CheckBox2 "Öğretmen Programları"
    kClasses,   // CheckBox3 "Sınıf Programları"
    kRooms,     // CheckBox4 "Derslik Programları"
  };
  // RadioGroup2 "Çarşaf Listede".
  static constexpr int kDaysAcross = 0;  // "Günler Yatay"
  static constexpr int kDaysDown = 1;    // "Günler Düşey"

  using SaveDialog = output::SaveDialog;
  using ProgressShown = output::ProgressShown;

  // print_dialog_direction is the print dialog's days-direction radio: 0 "Günler Dikey", 1
  // "Günler Yatay"; the list-sheet radio starts on the same direction. Fills the fields from the
  // option record (the layout settings get their defaults when the row height is 0 there).
  // converter must outlive the screen.
  TProgExcForm(AppContext& app, int print_dialog_direction,
               output::XlsConverter& converter = output::SystemXlsConverter());

  const std::string& text(Field field) const;
  // Stores the typed text; the four layout settings go into the option record at once (trimmed,
  // empty = 0). A layout setting that is no whole number keeps its stored value.
  void SetText(Field field, std::string text);

  bool checked(Part part) const;
  void SetChecked(Part part, bool checked);
  int days_radio() const { return days_radio_; }
  void SetDaysRadio(int index) { days_radio_ = index == kDaysDown ? kDaysDown : kDaysAcross; }

  // StaticText1, the countdown.
  int counter() const { return counter_; }

  // "Excel'e Aktar": writes the option record, asks for the file (cancel ends), sets the document
  // date to today, builds and saves the workbook, then says "Aktarma tamamlandı." or why not.
  // Throws IoError when the option record cannot be written (nothing exported).
  void PrintBtnClick(const SaveDialog& save_dialog, const ProgressShown& progress = {});
  // "Kapat".
  void CloseBtnClick();

 private:
  output::TimetableExportChoice Choice() const;
  void StoreSetting(Field field);
  void Export(const std::filesystem::path& file, const ProgressShown& progress);

  output::XlsConverter& converter_;
  std::string texts_[6];
  bool parts_[4] = {false, false, false, false};
  int days_radio_ = kDaysAcross;
  int counter_ = 0;
};

}  // namespace orvanta
