/*
 * Checks that FillDefaults writes the default PaySettings record byte for byte. DefaultRecord
 * fills a record and copies its raw bytes, and Region cuts a slice of them. Image builds each
 * expected slice from zeros by offset, so no expectation depends on the struct's field names. By
 * the offsets used here, the record has a 696-byte head, thirty 136-byte categories, twelve
 * 64-byte absence rows, twelve 84-byte holiday rows and then a 72-byte options block. Each region
 * has its own test, and a last test shows that the defaults overwrite every earlier byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/pay_settings.h"
#include "base/cp1254.h"
#include "data/record_defaults.h"

// The expected bytes are laid out here from the file's offset table, independent of the struct,
// with texts spelled as Windows-1254 bytes.

namespace orvanta {
namespace {


// Category c starts at 560 + 136·c: category 1 begins at 696, where the head ends, and category 30
// ends at 560 + 136·31 = 4776, where absence row 1 begins.
size_t CategoryOffset(int c) { return 560 + 136 * static_cast<size_t>(c); }
// Rows count from 1: row 3 starts at 4776 + 2·64 = 4904, and twelve rows end at 5544, the first
// holiday row.
size_t AbsenceOffset(int row) { return 4776 + 64 * static_cast<size_t>(row - 1); }
// Holiday row 5 starts at 5544 + 4·84 = 5880; twelve rows end at 6552, where the options block
// starts.
size_t HolidayOffset(int row) { return 5544 + 84 * static_cast<size_t>(row - 1); }

// A zero image of some bytes, filled in by offset.
class Image {
 public:
  // Starts all zero, so any byte that no call names must be zero in the record.
  explicit Image(size_t size) : bytes_(size, '\0') {}

  Image& Byte(size_t offset, uint8_t value) {
    // at() throws for an offset past the image, so a wrong offset fails the test instead of
    // writing outside it.
    bytes_.at(offset) = static_cast<char>(value);
    return *this;
  }
  Image& Bytes(size_t offset, const std::vector<uint8_t>& values) {
    for (size_t i = 0; i < values.size(); ++i) Byte(offset + i, values[i]);
    return *this;
  }
  // A string[N]: the length byte, then the characters.
  Image& Text(size_t offset, const std::string& cp1254) {
    // The length byte is the byte count, so texts must already be in Windows-1254 with one byte
    // per letter.
    Byte(offset, static_cast<uint8_t>(cp1254.size()));
    for (size_t i = 0; i < cp1254.size(); ++i) Byte(offset + 1 + i, cp1254[i]);
    return *this;
  }
  // #RRGGBB stored little-endian with red in the lowest byte.
  Image& Colour(size_t offset, uint32_t rrggbb) {
    // For 0xEC7600 this writes EC, 76 and 00, then a zero fourth byte.
    return Bytes(offset, {static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8),
                          static_cast<uint8_t>(rrggbb), 0});
  }
  Image& Members(int first, int last) {
    // Member m sets byte 12 + m, so members 1 to 30 take bytes 13 to 42; Members(4, 9) sets bytes
    // 16 to 21.
    for (int m = first; m <= last; ++m) Byte(12 + m, 1);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string DefaultRecord() {
  PaySettings settings;
  FillDefaults(settings);
  // Copies the struct's bytes as they lie in memory, so the comparison covers all
  // sizeof(PaySettings) bytes.
  return std::string(reinterpret_cast<const char*>(&settings), sizeof(settings));
}

// Builds a fresh default record on each call and returns size bytes from offset.
std::string Region(size_t offset, size_t size) { return DefaultRecord().substr(offset, size); }

bool AllZero(const std::string& bytes) {
  return bytes.find_first_not_of('\0') == std::string::npos;
}

TEST(PaySettingsDefaults, RecordIsOneRecordOfTheFileSize) {
  EXPECT_EQ(DefaultRecord().size(), sizeof(PaySettings));
}

TEST(PaySettingsDefaults, HeadBeforeTheCategoriesHoldsOnlyTheNamedDefaults) {
  // 696 bytes is everything before CategoryOffset(1).
  Image head(696);
  // The four texts sit 101 bytes apart, at 13, 114, 215 and 316; the institution and principal
  // names come from the shared default constants, converted here.
  head.Text(13, "T.C.")
      .Text(114, "VEVIRED IREDAZUROVUV")
      .Text(215, Utf8ToCp1254(kDefaultInstitutionName))
      .Text(316, Utf8ToCp1254(kDefaultPrincipalName))
      .Text(347,
            "Okul M\xFC"
            "d\xFC"
            "r\xFC")
      .Byte(440, 7)
      .Byte(441, 1)
      .Byte(448, 1);
  // Every head byte not set above must be zero.
  EXPECT_EQ(Region(0, 696), head.bytes());
}

struct CategoryCase {
  const char* label;
  int c;
  Image expected;
};

// Between them these six categories cover a single member flag, ranges of flags, a text at 73,
// differing colours and a nonzero first byte (4 and 25).
std::vector<CategoryCase> CategoryCases() {
  std::vector<CategoryCase> cases;
  // The thirteen leading bytes are 0 to 12; bytes 11 and 12 are 1 in every case.
  cases.push_back({"lesson hours", 1,
                   Image(136)
                       .Bytes(0, {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1})
                       .Members(1, 1)
                       .Text(77,
                             "Girdi\xF0"
                             "i Ders Saati")
                       .Text(108, "Ders")
                       .Text(121, "Dr.Sa")
                       .Colour(128, 0x000000)
                       .Colour(132, 0xFFFFFF)});
  // Category 4 sets no member flag but has a three-character text at 73.
  cases.push_back({"extra lesson pay with KBS code", 4,
                   Image(136)
                       .Bytes(0, {0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1})
                       .Text(73, "101")
                       .Text(77,
                             "\xDC"
                             "cret Kar\xFE\xFDl\xFD\xF0\xFD Girdi\xF0"
                             "i")
                       .Text(108,
                             "\xDC"
                             "cret")
                       .Text(121,
                             "Dr.\xDC"
                             "c")
                       .Colour(128, 0xFFFFFF)
                       .Colour(132, 0xFF0000)});
  cases.push_back({"total pay", 10,
                   Image(136)
                       .Bytes(0, {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1})
                       .Members(4, 9)
                       .Text(77,
                             "Toplam \xDC"
                             "cret")
                       .Text(108,
                             "Top.\xDC"
                             "c")
                       .Text(121,
                             "To.\xDC"
                             "c")
                       .Colour(128, 0x585858)
                       .Colour(132, 0xFFFFFF)});
  // The colours at 128 and 132 differ here, so swapped colour offsets would show.
  cases.push_back({"boarding duty with asymmetric colour", 12,
                   Image(136)
                       .Bytes(0, {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1})
                       .Members(12, 12)
                       .Text(73, "106")
                       .Text(77, "Belletmenlik")
                       .Text(108, "Belletmen")
                       .Text(121, "Bel.")
                       .Colour(128, 0xEC7600)
                       .Colour(132, 0x000000)});
  cases.push_back({"placeholder within a range of rows", 23,
                   Image(136)
                       .Bytes(0, {4, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1})
                       .Text(73, "101")
                       .Text(77, "X Hesap Alan")
                       .Text(108, "X Hesap")
                       .Text(121, "X H")
                       .Colour(128, 0xFFFFFF)
                       .Colour(132, 0xFF0000)});
  // The two ranges give bytes 16 to 21 and 23 to 30; byte 22, member 10, stays zero.
  cases.push_back({"grand total", 30,
                   Image(136)
                       .Bytes(0, {25, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1})
                       .Members(4, 9)
                       .Members(11, 18)
                       .Text(77, "Genel Toplam")
                       .Text(108, "Genel")
                       .Text(121, "GnTp")
                       .Colour(128, 0x585858)
                       .Colour(132, 0xFFFFFF)});
  return cases;
}

TEST(PaySettingsDefaults, CategoriesHoldTheirRowsAtTheirOffsets) {
  for (const CategoryCase& test : CategoryCases()) {
    SCOPED_TRACE(test.label);
    EXPECT_EQ(Region(CategoryOffset(test.c), 136), test.expected.bytes()) << "category " << test.c;
  }
}

TEST(PaySettingsDefaults, EveryCategoryLeavesItsUnnamedBytesZero) {
  for (int c = 1; c <= 30; ++c) {
    const std::string category = Region(CategoryOffset(c), 136);
    SCOPED_TRACE("category " + std::to_string(c));
    // Bytes 43 to 72 lie after the last member flag (byte 42, member 30) and before the text at
    // 73, and bytes 11 and 12 are 1 in every category.
    EXPECT_TRUE(AllZero(category.substr(43, 30)));
    EXPECT_EQ(category[11], 1);
    EXPECT_EQ(category[12], 1);
  }
}

TEST(PaySettingsDefaults, CategoriesWithoutKbsCodeLeaveItEmpty) {
  // The four bytes at 73 are a length byte and three characters; these categories must leave all
  // four zero.
  for (int c : {1, 2, 3, 10, 26, 27, 28, 29, 30}) {
    EXPECT_TRUE(AllZero(Region(CategoryOffset(c) + 73, 4))) << "category " << c;
  }
}

TEST(PaySettingsDefaults, AbsenceRowsHoldTheirLettersAndColours) {
  const Image leave = Image(64)
                          .Text(0,
                                "\xDD"
                                "zin")
                          .Text(31,
                                "\xDD"
                                "zin")
                          .Byte(44, 1)
                          .Byte(45, 0xDD)
                          .Colour(52, 0x99FF99)
                          .Colour(56, 0x000000);
  // Absence row 3 starts at 4904.
  EXPECT_EQ(Region(AbsenceOffset(3), 64), leave.bytes());
  const Image duty = Image(64)
                         .Text(0, "G\xF6rev")
                         .Text(31, "Grv.")
                         .Byte(44, 1)
                         .Byte(45, 'G')
                         .Colour(52, 0xFFFF9D)
                         .Colour(56, 0x000000)
                         .Byte(60, 1);
  // Row 4 also sets byte 60, which row 3 leaves zero.
  EXPECT_EQ(Region(AbsenceOffset(4), 64), duty.bytes());
  // Rows 8 to 12, five rows of 64 bytes each, hold nothing.
  EXPECT_TRUE(AllZero(Region(AbsenceOffset(8), 5 * 64)));
}

TEST(PaySettingsDefaults, HolidayRowsHoldTheirFlagsAndColours) {
  const Image national = Image(84)
                             .Text(0, "M\xDDLL\xDD BAYRAM")
                             .Text(31, "M.B.")
                             .Byte(74, 1)
                             .Colour(76, 0xFF5B5B)
                             .Colour(80, 0xFFFFFF);
  // Holiday row 1 sets only byte 74 among its flags; row 5 below sets both 74 and 75.
  EXPECT_EQ(Region(HolidayOffset(1), 84), national.bytes());
  const Image other = Image(84)
                          .Text(0,
                                "D\xDD\xD0"
                                "ER-2")
                          .Text(31, "DG-2")
                          .Byte(74, 1)
                          .Byte(75, 1)
                          .Colour(76, 0x993399)
                          .Colour(80, 0xFFFFFF);
  EXPECT_EQ(Region(HolidayOffset(5), 84), other.bytes());
  // Holiday rows 8 to 12 stay zero as well.
  EXPECT_TRUE(AllZero(Region(HolidayOffset(8), 5 * 84)));
}

TEST(PaySettingsDefaults, GuidanceAndClubOptionsHoldOnlyTheFreeDayFlag) {
  // The options block takes 72 bytes from 6552; only the byte at 6579, offset 27 in the block, is
  // 1.
  EXPECT_EQ(Region(6552, 72), Image(72).Byte(6579 - 6552, 1).bytes());
}

TEST(PaySettingsDefaults, OverwritesWhateverTheRecordHeld) {
  PaySettings settings;
  // Filling with 0xA5 first means any byte FillDefaults skips would keep 0xA5 and show up in the
  // comparison.
  std::memset(&settings, 0xA5, sizeof(settings));
  FillDefaults(settings);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&settings), sizeof(settings)),
            DefaultRecord());
}

}  // namespace
}  // namespace orvanta
