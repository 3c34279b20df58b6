/*
 * Converts text between UTF-8 and the single-byte code page held in kHighHalf, with bytes below
 * 0x80 passing through unchanged both ways. Cp1254ToUtf8 looks each high byte up in the table and
 * encodes the code point it finds. Utf8ToCp1254 decodes each code point and searches the table for
 * it, writing '?' for any code point the table lacks. Malformed UTF-8 decodes to U+FFFD, which is
 * never matched, so it too becomes '?'.
 */
#include "base/cp1254.h"

#include <array>
#include <cstdint>

namespace orvanta {
namespace {

// Code points of bytes 0x80..0xFF; bytes below 0x80 are ASCII.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0xFFFD, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

void AppendUtf8(std::string& out, char32_t cp) {
  // One to four bytes by range; for example, 0x3A9 becomes 0xC0 | 0x0E = 0xCE, then 0x80 | 0x29 =
  // 0xA9.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at in[i] and advances i; returns U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view in, size_t& i) {
  const auto lead = static_cast<unsigned char>(in[i++]);
  if (lead < 0x80) return lead;
  // Bytes 0x80 to 0xBF are continuation bytes and cannot start a sequence, so they get -1.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // Leads above 0xF4 would start code points beyond U+10FFFF.
  if (extra < 0 || lead > 0xF4) return 0xFFFD;
  // Keeps the lead's payload bits: 0x1F for a two-byte sequence, 0x0F for three, 0x07 for four.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The lead byte is already consumed, so decoding resumes with the byte after it.
    if (i >= in.size()) return 0xFFFD;
    const auto next = static_cast<unsigned char>(in[i]);
    // The offending byte is not consumed, so it starts the next code point.
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (next & 0x3F);
    ++i;
  }
  return cp;
}

}  // namespace

std::string Utf8ToCp1254(std::string_view utf8) {
  std::string out;
  // Each code point yields exactly one output byte and takes at least one input byte, so this is
  // enough.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    // A linear search over the 128 entries for each non-ASCII code point.
    for (size_t k = 0; k < kHighHalf.size(); ++k) {
      // Table entries holding U+FFFD are never matched, so a replacement character in the input
      // becomes '?'.
      if (kHighHalf[k] == cp && cp != 0xFFFD) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    out += mapped;
  }
  return out;
}

std::string Cp1254ToUtf8(std::string_view cp1254) {
  std::string out;
  // High bytes can take up to three UTF-8 bytes, so the string may still grow past this.
  out.reserve(cp1254.size() * 2);
  for (const char c : cp1254) {
    const auto byte = static_cast<unsigned char>(c);
    // Table entries holding U+FFFD come out as the replacement character.
    AppendUtf8(out, byte < 0x80 ? char32_t{byte} : kHighHalf[byte - 0x80]);
  }
  return out;
}

}  // namespace orvanta
