#pragma once

// The attendance sheet screen "YOKLAMA FİŞİ": a date (today on opening, or one chosen from the
// calendar), "Çift Yazdır" for two classes side by side, and "Excel'e Aktar", which asks for the
// file and writes one attendance form per class for the date's weekday while a countdown runs.
// Opened from the class timetable screen.

#include <string>

#include "app/modal_screen.h"
#include "output/sheet_export.h"

namespace orvanta {

class TYoklamaForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TYoklamaForm";
  static constexpr const char* kCaption = "YOKLAMA FİŞİ";

  // converter must outlive the screen.
  explicit TYoklamaForm(AppContext& app,
                        output::XlsConverter& converter = output::SystemXlsConverter());

  // Edit1, the date as "DD.MM.YYYY".
  const std::string& date_text() const { return date_text_; }
  void SetDateText(std::string text) { date_text_ = std::move(text); }
  // The weekday of the date shown (Monday 1 .. Sunday 7), 0 while it is no date.
  int weekday() const;
  // The name of that weekday ("Salı"), shown beside the date so that a day without lessons is
  // seen before the export; empty while the text is no date.
  std::string weekday_name() const;

  // CheckBox1 "Çift Yazdır".
  bool double_print() const { return double_print_; }
  void SetDoublePrint(bool on) { double_print_ = on; }

  // ml: the lesson-hour columns the largest school day needs.
  int hours() const { return hours_; }
  // StaticText, the countdown of classes still to write.
  int counter() const { return counter_; }

  // The calendar button: opens the calendar on the date shown (today while it is no date) and
  // shows the date chosen.
  void SpeedButton1Click(const output::DateChoice& choose);
  // "Excel'e Aktar": refuses a date text that is no date; asks for the file (cancel ends),
  // writes the forms for the date's weekday and saves them under the chosen name.
  void PrintBtnClick(const output::SaveDialog& save_dialog,
                     const output::ProgressShown& progress = {});
  // "Kapat".
  void CloseBtnClick();

 private:
  output::XlsConverter& converter_;
  std::string date_text_;
  bool double_print_ = false;
  int hours_ = 0;
  int counter_ = 0;
};

}  // namespace orvanta
