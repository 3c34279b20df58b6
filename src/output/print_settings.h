#pragma once

// The print settings of one print type as the option record keeps them, and the layout units a
// document derives from them on a canvas.

#include <string>

#include "data/option_record.h"
#include "output/page_canvas.h"

namespace orvanta {

// The print types (the document a preview or a print run lays out).
inline constexpr int kTeacherHandProgram = 1;
inline constexpr int kTeacherListSheet = 2;
inline constexpr int kClassHandProgram = 3;
inline constexpr int kClassListSheet = 4;
inline constexpr int kRoomHandProgram = 5;
inline constexpr int kRoomListSheet = 6;
inline constexpr int kTeacherList = 8;
inline constexpr int kGuidanceTeacherList = 9;
inline constexpr int kLessonDistribution = 10;
inline constexpr int kLessonsInClasses = 11;
inline constexpr int kLastPrintType = 11;

struct PrintSettings {
  int orientation = 0;         // 0 portrait ("Dikey"), 1 landscape ("Yatay")
  int horizontal_scale = 100;  // percent, 20..200
  int vertical_scale = 100;
  std::string font_name = "Arial";  // UTF-8
  int font_size = 8;                // points
  int left_margin = 10;
  int top_margin = 2;
  bool double_print = true;  // "Çift Yazdır", only print type 1 uses it
  int days_direction = 0;    // 0 "Günler Dikey", 1 "Günler Yatay"

  bool operator==(const PrintSettings&) const = default;
};

// REQUIRES: 1 <= print_type <= kPrintTypes. Print types above 16 have no double-print flag:
// they read as false and writing them leaves the record unchanged there.
PrintSettings ReadPrintSettings(const OptionType& option, int print_type);
void WritePrintSettings(OptionType& option, int print_type, const PrintSettings& settings);

// An option record without print settings (the print type's font size 0) gets the defaults of
// all print types first (ApplyPrintDefaults, which also clears the document texts). True when it
// did.
bool EnsurePrintSettings(OptionType& option, int print_type);

// The texts of the document being printed: "Belge Tarihi" (printed as "Tarih"), "Uygulama
// Tarihi" and "Sayı". UTF-8.
struct DocumentTexts {
  std::string document_date;
  std::string application_date;
  std::string document_number;
};
DocumentTexts DocumentTextsOf(const OptionType& option);

// The units every layout measures in: w the width and h the height of "O" in the print font,
// normal style; hs and vs the scales as factors.
struct LayoutUnits {
  int w = 0;
  int h = 0;
  double hs = 1.0;
  double vs = 1.0;
};

// Sets the canvas font to the settings' font, normal style, and measures the units in it. Run at
// the start of every document and before every entity of a range.
LayoutUnits ApplyPrintFont(PageCanvas& canvas, const PrintSettings& settings);

// Rounds to the nearest integer, halves away from zero, as every scaled width and height does.
int RoundUnits(double value);

}  // namespace orvanta
