/*
 * Small UTF-8 and drawing helpers shared by the layouts. Widths are measured in the canvas's
 * current font, so callers set the font before measuring.
 */
#include "output/layout_texts.h"

#include <algorithm>

namespace orvanta {

std::string FirstCharacters(std::string_view utf8, int n) {
  size_t end = 0;
  for (int count = 0; end < utf8.size(); ++end) {
    // A byte starts a character unless its top bits are 10. The loop stops at the lead byte of
    // character n + 1, so end is that byte's offset. Example: for "Öğr" and n = 2, it stops at
    // byte 4 and gives "Öğ". With n = 0 the result is empty, and a text with no more than n
    // characters comes back whole.
    const bool starts_character = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;
    if (starts_character && count++ == n) break;
  }
  return std::string(utf8.substr(0, end));
}

int WidestText(PageCanvas& canvas, const std::vector<std::string>& texts) {
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, canvas.TextWidth(text));
  return widest;
}

void DrawRightAligned(PageCanvas& canvas, int right, int y, std::string_view text) {
  canvas.DrawText(right - canvas.TextWidth(text), y, text);
}

void DrawHorizontal(PageCanvas& canvas, int x1, int x2, int y) { canvas.DrawLine(x1, y, x2, y); }

void DrawVertical(PageCanvas& canvas, int x, int y1, int y2) { canvas.DrawLine(x, y1, x, y2); }

}  // namespace orvanta
