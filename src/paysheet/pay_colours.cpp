/*
 * Converts pay colours between three forms (the stored 32-bit value of the pay settings, the
 * grid's colour and "#RRGGBB" text) and paints a pay category's colours onto a grid cell. The
 * parse and the text form are inverses for every value whose top byte is zero.
 */
#include "paysheet/pay_colours.h"

#include <cstdio>

namespace orvanta {
namespace {

// Either case of a hex letter is accepted; -1 marks any other character, and ParsePayColour treats
// that as a failed parse.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

screens::GridColor StoredPayColour(int32_t value) {
  // For example, 0x00332211 gives red 0x11, green 0x22 and blue 0x33; the top byte is ignored.
  return screens::GridColor::Rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t PayColourOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

std::string PayColourText(int32_t value) {
  char text[8];
  // The buffer holds the seven characters plus the terminator. 0x00332211 gives "#112233", with
  // red written first although it is the lowest byte.
  std::snprintf(text, sizeof(text), "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF);
  return text;
}

bool ParsePayColour(std::string_view text, int32_t& value) {
  // On false, value is left as it was.
  if (text.size() != 7 || text[0] != '#') return false;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    // For example, "#1A2B3C" gives the channels 0x1A, 0x2B and 0x3C, which are stored as
    // 0x003C2B1A.
    channels[i] = high * 16 + low;
  }
  value = PayColourOf(channels[0], channels[1], channels[2]);
  return true;
}

void PaintPayCategory(const PaySettings& settings, int category, screens::GridCell& cell) {
  if (category < 1 || category > kPayCategories) return;
  cell.background = StoredPayColour(settings.categories(category).background_colour);
  cell.text = StoredPayColour(settings.categories(category).text_colour);
}

}  // namespace orvanta
