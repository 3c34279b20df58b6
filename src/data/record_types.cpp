/*
 * Converts short record strings between the single-byte code page 1254 form they are stored in and
 * UTF-8 text.
 */
#include "data/record_types.h"

#include "base/cp1254.h"

namespace orvanta {

std::string ShortStringText(std::string_view raw) { return Cp1254ToUtf8(raw); }
std::string ShortStringRaw(std::string_view utf8) { return Utf8ToCp1254(utf8); }

}  // namespace orvanta
