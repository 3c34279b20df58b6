/*
 * Tests the lenient parser that turns a file image into records, skipping or repairing bad ones.
 * For each problem it adds a Turkish note naming the file and the record's 1-based position.
 * Records whose No is outside 1..5000 or already seen are skipped, out-of-range member counts are
 * clamped, and a trailing partial record is reported with its byte count.
 */
#include "data/tolerant_records.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "support/byte_fixture.h"

namespace orvanta {
namespace {

using testing::ByteFixture;

// These sizes must equal the record sizes, or the offsets and counts in the tests do not line up.
constexpr size_t kLessonSize = 292;
constexpr size_t kCommonSize = 2764;

std::string Lesson(int no) { return ByteFixture(kLessonSize).Int32(0, no).bytes(); }

TEST(TolerantRecordsTest, SkipsNumbersOutOfRangeAndRepeatedAndSaysSo) {
  std::vector<std::string> notes;
  const auto lessons = ParseRecordsTolerantly<LessonType>(
      Lesson(3) + Lesson(0) + Lesson(3) + Lesson(5001) + Lesson(7) + "abc", "lesson.prg", notes);
  ASSERT_EQ(lessons.size(), 2u);
  EXPECT_EQ(lessons[0].No, 3);
  EXPECT_EQ(lessons[1].No, 7);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0], "\"lesson.prg\" 2. kayıt: aralık dışı kayıt numarası (0); kayıt alınmadı.");
  EXPECT_EQ(notes[1], "\"lesson.prg\" 3. kayıt: tekrar eden kayıt numarası (3); kayıt alınmadı.");
  // The fourth note is the one for the tail.
  EXPECT_NE(notes[3].find("yarım kayıt (3 bayt)"), std::string::npos) << notes[3];
}

TEST(TolerantRecordsTest, CutsMemberCountsIntoRange) {
  const std::string common = ByteFixture(kCommonSize)
                                 .Int32(0, 1)
                                 .Int32(offsetof(CommonType, CX), 80)
                                 .Int32(offsetof(CommonType, TX), -2)
                                 .bytes();
  std::vector<std::string> notes;
  const auto commons = ParseRecordsTolerantly<CommonType>(common, "common.prg", notes);
  ASSERT_EQ(commons.size(), 1u);
  // Counts are clamped to 0..50, so 80 becomes 50 and -2 becomes 0; both changes go into one note
  // for the record.
  EXPECT_EQ(commons[0].CX, 50);
  EXPECT_EQ(commons[0].TX, 0);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0],
            "\"common.prg\" 1. kayıt: sınıf sayısı 80 yerine 50 alındı, öğretmen sayısı -2 yerine "
            "0 alındı.");
}

TEST(TolerantRecordsTest, ASoundFileNeedsNoRepair) {
  std::vector<std::string> notes;
  EXPECT_EQ(ParseRecordsTolerantly<LessonType>(Lesson(1) + Lesson(2), "lesson.prg", notes).size(),
            2u);
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace orvanta
