#pragma once

// The colours of option.ts2 as the grids show them. A stored colour is 32 bits holding red in
// the lowest byte, then green, then blue.

#include <cstdint>
#include <string>

#include "app/grid_model.h"
#include "data/pay_settings.h"

namespace orvanta {

screens::GridColor StoredPayColour(int32_t value);
int32_t PayColourOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// "#RRGGBB" of a stored colour, and back; the parse gives false for any other text.
std::string PayColourText(int32_t value);
bool ParsePayColour(std::string_view text, int32_t& value);

// Paints cell in category's background and text colours; nothing for a number outside 1..30.
void PaintPayCategory(const PaySettings& settings, int category, screens::GridCell& cell);

}  // namespace orvanta
