/*
 * Copies a print type's settings between the option record and PrintSettings, fills in defaults
 * for a record without settings, and derives the layout units from the print font on a canvas.
 */
#include "output/print_settings.h"

#include <cmath>

#include "data/record_defaults.h"

namespace orvanta {
namespace {

// The double-print flag is read and written only for print types 1 to 16.
constexpr int kDoublePrintTypes = 16;

}  // namespace

PrintSettings ReadPrintSettings(const OptionType& option, int print_type) {
  const int t = print_type;
  PrintSettings s;
  s.orientation = option.print_orientation(t);
  s.horizontal_scale = option.horizontal_scale(t);
  s.vertical_scale = option.vertical_scale(t);
  s.font_name = option.print_fonts(t).Text();
  s.font_size = option.font_size(t);
  s.left_margin = option.left_margin(t);
  s.top_margin = option.top_margin(t);
  s.double_print = t <= kDoublePrintTypes && option.double_print(t);
  s.days_direction = option.days_direction(t);
  return s;
}

void WritePrintSettings(OptionType& option, int print_type, const PrintSettings& s) {
  const int t = print_type;
  option.print_orientation(t) = s.orientation;
  option.horizontal_scale(t) = s.horizontal_scale;
  option.vertical_scale(t) = s.vertical_scale;
  option.print_fonts(t).SetText(s.font_name);
  option.font_size(t) = s.font_size;
  option.left_margin(t) = s.left_margin;
  option.top_margin(t) = s.top_margin;
  if (t <= kDoublePrintTypes) option.double_print(t) = s.double_print;
  option.days_direction(t) = s.days_direction;
}

bool EnsurePrintSettings(OptionType& option, int print_type) {
  // A font size of 0 marks a print type with no stored settings; the defaults are then applied to
  // all print types at once.
  if (option.font_size(print_type) != 0) return false;
  ApplyPrintDefaults(option);
  return true;
}

DocumentTexts DocumentTextsOf(const OptionType& option) {
  return {option.document_date.Text(), option.application_date.Text(),
          option.document_number.Text()};
}

LayoutUnits ApplyPrintFont(PageCanvas& canvas, const PrintSettings& settings) {
  canvas.SetFont(settings.font_name, settings.font_size, false);
  // Measures w and h on "O" and turns the percent scales into factors; for example, 120 gives 1.2.
  return {canvas.TextWidth("O"), canvas.TextHeight("O"), settings.horizontal_scale / 100.0,
          settings.vertical_scale / 100.0};
}

// std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int RoundUnits(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace orvanta
