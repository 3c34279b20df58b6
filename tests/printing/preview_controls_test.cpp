/*
 * Checks that controls loaded for a print type are stored back into the option record at fixed
 * byte offsets, and that only that type's bytes change. An invalid number field returns a message
 * and leaves the whole record untouched, and scales are clamped. The record is copied to bytes and
 * read at offsets, so the layout itself is under test.
 */
#include "printing/preview_controls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/record_defaults.h"

namespace orvanta {
namespace {

std::vector<unsigned char> RecordBytes(const OptionType& option) {
  std::vector<unsigned char> bytes(sizeof(OptionType));
  std::memcpy(bytes.data(), &option, sizeof(OptionType));
  return bytes;
}

int32_t IntAtOffset(const std::vector<unsigned char>& bytes, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);  // little-endian, as the files are
  return value;
}

// Reads a string whose first byte holds its length, with the text following it.
std::string StringAtOffset(const std::vector<unsigned char>& bytes, size_t offset) {
  return std::string(reinterpret_cast<const char*>(bytes.data()) + offset + 1, bytes[offset]);
}

class PreviewControlsTest : public ::testing::Test {
 protected:
  // option_ is zeroed by its initializer before the constructor body applies the print defaults.
  PreviewControlsTest() { ApplyPrintDefaults(option_); }
  OptionType option_{};
};

TEST_F(PreviewControlsTest, UygulaStoresEveryControlAtItsPlaceInTheRecord) {
  const int t = 3;
  PreviewControls c = LoadPreviewControls(option_, t);
  c.orientation = 1;
  c.horizontal_scale = 150;
  c.vertical_scale = 80;
  c.font_name = "Courier New";
  c.font_size = "11";
  c.left_margin = " 7 ";
  c.top_margin = "";
  c.double_print = false;
  c.document_number = "2024/17";
  ASSERT_EQ(StorePreviewControls(c, option_, t), std::nullopt);

  const auto bytes = RecordBytes(option_);
  // Integer settings keep one 4-byte slot per type, so type 3 uses slot 8 and its orientation sits
  // at 4112 + 8 = 4120. Font names are 61 bytes apart per type, and the double-print flag is one
  // byte per type.
  const size_t slot = 4 * (t - 1);
  EXPECT_EQ(IntAtOffset(bytes, 4112 + slot), 1);
  EXPECT_EQ(IntAtOffset(bytes, 4192 + slot), 150);
  EXPECT_EQ(IntAtOffset(bytes, 4272 + slot), 80);
  EXPECT_EQ(StringAtOffset(bytes, 4291 + 61 * t), "Courier New");
  EXPECT_EQ(IntAtOffset(bytes, 5572 + slot), 11);
  // The margin text is trimmed, and an empty field is stored as 0.
  EXPECT_EQ(IntAtOffset(bytes, 5652 + slot), 7);   // trimmed
  EXPECT_EQ(IntAtOffset(bytes, 5732 + slot), 0);   // empty reads as 0
  EXPECT_EQ(bytes[5811 + t], 0);
  EXPECT_EQ(StringAtOffset(bytes, 5938), "2024/17");
  // The days direction is the print dialog's, not the preview's.
  EXPECT_EQ(IntAtOffset(bytes, 5832 + slot), 0);
}

TEST_F(PreviewControlsTest, OnlyThePrintTypesOwnSettingsChange) {
  OptionType before = option_;
  PreviewControls c = LoadPreviewControls(option_, 2);
  c.font_size = "9";
  c.left_margin = "4";
  ASSERT_EQ(StorePreviewControls(c, option_, 2), std::nullopt);
  const auto was = RecordBytes(before);
  const auto now = RecordBytes(option_);
  for (size_t i = 0; i < was.size(); ++i) {
    // The values 9 and 4 fit in the low byte of type 2's slots, at offset 4, so only those two
    // bytes may differ.
    const bool own = i == 5572 + 4 || i == 5652 + 4;  // low bytes of type 2's size and margin
    if (!own) {
      EXPECT_EQ(was[i], now[i]) << "byte " << i;
    }
  }
}

TEST_F(PreviewControlsTest, AFieldThatIsNoNumberStoresNothing) {
  struct BadCase {
    const char* left;
    const char* top;
    const char* size;
    const char* error;
  };
  // Each case also changes the document number and orientation, so an unchanged record shows that
  // nothing was stored partially.
  const BadCase cases[] = {
      {"1a", "2", "8", "'1a' geçerli bir tam sayı değil."},
      {"3", "-2", "8", "'-2' geçerli bir tam sayı değil."},
      {"3", "2 5", "8", "'2 5' geçerli bir tam sayı değil."},
      {"3", "2", "", "'' geçerli bir tam sayı değil."},
      {"99999999999", "2", "8", "'99999999999' geçerli bir tam sayı değil."},
      {"1000", "2", "8", "'1000' çok büyük; en çok 999 olabilir."},
      {"3", "2", "0", "Yazı boyutu 0 olamaz."},
  };
  for (const BadCase& bad : cases) {
    PreviewControls c = LoadPreviewControls(option_, 1);
    c.left_margin = bad.left;
    c.top_margin = bad.top;
    c.font_size = bad.size;
    c.document_number = "changed";
    c.orientation = 1;
    const auto before = RecordBytes(option_);
    EXPECT_EQ(StorePreviewControls(c, option_, 1), std::optional<std::string>(bad.error));
    EXPECT_EQ(RecordBytes(option_), before) << bad.left << "/" << bad.top << "/" << bad.size;
  }
}

// Out-of-range scales are clamped to kMinScale and kMaxScale rather than refused.
TEST_F(PreviewControlsTest, ScalesStayInTheSpinsRange) {
  PreviewControls c = LoadPreviewControls(option_, 1);
  c.horizontal_scale = 5;
  c.vertical_scale = 900;
  ASSERT_EQ(StorePreviewControls(c, option_, 1), std::nullopt);
  EXPECT_EQ(option_.horizontal_scale(1), kMinScale);
  EXPECT_EQ(option_.vertical_scale(1), kMaxScale);
}

// Non-digits are dropped and at most 12 digits are kept.
TEST(FontSizeTextTest, KeepsDigitsUpToTheFieldsCapacity) {
  EXPECT_EQ(FontSizeText("1a2-"), "12");
  EXPECT_EQ(FontSizeText("12345678901234"), "123456789012");
  EXPECT_EQ(FontSizeText(""), "");
}

}  // namespace
}  // namespace orvanta
