#pragma once

// The print-settings controls of the preview as the user sees and types them, loaded from and
// stored into the option record for one print type.

#include <optional>
#include <string>

#include "data/option_record.h"

namespace orvanta {

inline constexpr int kMinScale = 20;  // "Yatay" and "Dikey" spins, percent
inline constexpr int kMaxScale = 200;
inline constexpr int kMaxMargin = 999;       // beyond this the page is empty
inline constexpr int kFontSizeCapacity = 12;  // characters of the size field

struct PreviewControls {
  int orientation = 0;  // "Kağıt": 0 "Dikey", 1 "Yatay"
  int horizontal_scale = 100;
  int vertical_scale = 100;
  std::string font_name;      // "Yazı Fontu", set by the font dialog only
  std::string font_size;      // digits only
  std::string left_margin;    // "Sol Boşluk", as typed
  std::string top_margin;     // "Üst Boşluk", as typed
  bool double_print = false;  // "Çift Yazdır"
  std::string document_number;  // "Sayı"
};

PreviewControls LoadPreviewControls(const OptionType& option, int print_type);

// "Uygula": the controls into the print settings of print_type and the document number. Margins
// are trimmed and an empty one is 0. When a margin or the font size is not a number in range,
// returns the Turkish error and leaves the option record untouched.
std::optional<std::string> StorePreviewControls(const PreviewControls& controls,
                                                OptionType& option, int print_type);

// The digits of typed, at most kFontSizeCapacity of them: what the size field keeps.
std::string FontSizeText(std::string_view typed);

}  // namespace orvanta
