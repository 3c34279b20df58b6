/*
 * Converts between the print settings of one print type in the option record and the text shown in
 * the preview controls. Loading turns the numbers into text. Storing parses every typed number
 * before it writes anything, so a bad margin or size leaves the record unchanged. The margin and
 * size checks run as a chain that stops at the first failure, and only that error is returned.
 */
#include "printing/preview_controls.h"

#include <algorithm>
#include <charconv>

#include "output/print_settings.h"

namespace orvanta {
namespace {

// Strips spaces and tabs at both ends, and an all-blank field gives an empty view: "  12\t"
// becomes "12".
std::string_view TrimmedField(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string NotANumber(std::string_view text) {
  return "'" + std::string(text) + "' geçerli bir tam sayı değil.";
}

// A field of digits only, at most max; empty reads as empty_value (nullopt = required).
std::optional<int> ParseField(std::string_view typed, int max, std::optional<int> empty_value,
                              std::string& error) {
  const std::string_view text = TrimmedField(typed);
  // Margins pass 0 here, so an empty margin reads as 0; the font size passes nullopt, so an empty
  // size is an error.
  if (text.empty() && empty_value) return empty_value;
  int value = 0;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus, so the digit test is what rejects "-5". An errc result
  // catches overflow such as "99999999999".
  const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (text.empty() || !digits || code != std::errc() || end != text.data() + text.size()) {
    // The message quotes the text as typed, blanks included, not the trimmed text.
    error = NotANumber(typed);
    return std::nullopt;
  }
  // For example, a margin of "1000" against a max of 999 gets the too-big message.
  if (value > max) {
    error = "'" + std::string(text) + "' çok büyük; en çok " + std::to_string(max) + " olabilir.";
    return std::nullopt;
  }
  return value;
}

}  // namespace

PreviewControls LoadPreviewControls(const OptionType& option, int print_type) {
  const PrintSettings s = ReadPrintSettings(option, print_type);
  return {s.orientation,
          s.horizontal_scale,
          s.vertical_scale,
          s.font_name,
          std::to_string(s.font_size),
          std::to_string(s.left_margin),
          std::to_string(s.top_margin),
          s.double_print,
          option.document_number.Text()};
}

std::optional<std::string> StorePreviewControls(const PreviewControls& c, OptionType& option,
                                                int print_type) {
  std::string error;
  const auto left = ParseField(c.left_margin, kMaxMargin, 0, error);
  // Each parse runs only if the one before it succeeded, so error holds the first failure and is
  // not overwritten.
  const auto top = left ? ParseField(c.top_margin, kMaxMargin, 0, error) : std::nullopt;
  // A size of 0 would read as a record without print settings and reset every print type.
  const auto size = top ? ParseField(c.font_size, 999, std::nullopt, error) : std::nullopt;
  if (!size) return error;
  if (*size == 0) return std::string("Yazı boyutu 0 olamaz.");
  // The settings are read fresh, so any field the controls do not carry keeps its stored value.
  PrintSettings s = ReadPrintSettings(option, print_type);
  // Any orientation other than 1 is stored as 0.
  s.orientation = c.orientation == 1 ? 1 : 0;
  s.horizontal_scale = std::clamp(c.horizontal_scale, kMinScale, kMaxScale);
  s.vertical_scale = std::clamp(c.vertical_scale, kMinScale, kMaxScale);
  s.font_name = c.font_name;
  s.font_size = *size;
  s.left_margin = *left;
  s.top_margin = *top;
  s.double_print = c.double_print;
  WritePrintSettings(option, print_type, s);
  option.document_number.SetText(c.document_number);
  return std::nullopt;
}

std::string FontSizeText(std::string_view typed) {
  std::string digits;
  for (char c : typed) {
    // Non-digits are dropped, and so are digits past the capacity: "1a2b3" becomes "123".
    if (c >= '0' && c <= '9' && digits.size() < kFontSizeCapacity) digits += c;
  }
  return digits;
}

}  // namespace orvanta
