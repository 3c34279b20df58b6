/*
 * Feeds ReadLegacyText one line laid out in the legacy text format and checks what lands in
 * SchoolData. LegacyLine builds that line from seven sections and converts it to Windows-1254, so
 * the reader gets the same single-byte Turkish letters a real file holds. The tests cover a full
 * line, a line cut short by a malformed room number, and malformed or repeated numbers elsewhere.
 * A last test covers the shape check that decides whether a line is taken for this format at all.
 */
#include "cloud/legacy_text_reader.h"

#include <gtest/gtest.h>

#include "base/cp1254.h"
#include "data/record_defaults.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// Sections: options, lessons, classes, rooms, teachers, class lessons, duty places.
std::string LegacyLine(const std::vector<std::string>& sections) {
  std::string line;
  // An empty section still adds its '{', so the line always holds one '{' per section; seven
  // sections give the shape LooksLikeLegacyText accepts, as in "{a{b{c{d{e{f{g".
  for (const std::string& section : sections) line += "{" + section;
  return Utf8ToCp1254(line);
}

class LegacyTextReaderTest : public ::testing::Test {
 protected:
  // Each test gets a SchoolData of its own, rooted in a new temporary folder.
  SchoolData data_{TempDir().path()};
};

TEST_F(LegacyTextReaderTest, ReadsEveryKindWithTheTurkishLetterStandIns) {
  ReadLegacyText(
      data_,
      LegacyLine({"[]5]8]3]1]OKUL", "[]2]1]]MATEMAT?K]MAT]4]]0]0]1]1],2,2],1,1,1,2]0]0",
                  "[]4]1]]9-#],1,1,1,1,1,0,0],7,7,7,7,7,0,0],1,3]", "[]6]1]]LAB]L]0],2,2]",
                  "[]9]1]]AY*E YILMAZ]AYS]MAT]]]0]]]]],1,2,2",
                  "[]3]1]2]4]0],2,2]1],1,4]1],1,9]]0]0]]0]]]]0]0]0]0]0]0", "[]1]1]BAHÇE]A]B]"}));
  // The options section "[]5]8]3]1]OKUL" gives 5 days and 8 hours in use and OKUL as the first
  // header line.
  EXPECT_EQ(data_.option.days_in_use, 5);
  EXPECT_EQ(data_.option.hours_in_use, 8);
  EXPECT_EQ(data_.option.header_lines[0].Text(), "OKUL");
  ASSERT_EQ(
      data_.lessons.Count() + data_.classes.Count() + data_.rooms.Count() + data_.teachers.Count(),
      4);
  const LessonType& lesson = *data_.lessons.Find(2);
  // The reader turns '?' in a lesson name into 'Ö', and further down '#' in a class name into 'Ç';
  // the teacher check below shows that a teacher name keeps its '*'.
  EXPECT_EQ(lesson.Lesson.Text(), "MATEMATÖK");
  EXPECT_EQ(lesson.Wl, 4);
  EXPECT_EQ(lesson.Lf(1), 2);
  EXPECT_EQ(lesson.Lf(2), 2);
  EXPECT_FALSE(lesson.Pb(1, 1));
  EXPECT_FALSE(lesson.Pb(1, 2));
  EXPECT_TRUE(lesson.Pb(1, 3));
  const ClssType& clss = *data_.classes.Find(4);
  EXPECT_EQ(clss.Clss.Text(), "9-Ç");
  EXPECT_EQ(clss.LC2(1), 7);
  EXPECT_FALSE(clss.Mv(1, 3));
  EXPECT_EQ(data_.rooms.Find(6)->Room.Text(), "LAB");
  const TeacherType& teacher = *data_.teachers.Find(9);
  EXPECT_EQ(teacher.Name.Text(), "AY*E YILMAZ") << "the stand-ins are for lessons and classes";
  EXPECT_EQ(teacher.Cm(1, 2), 2);
  ASSERT_TRUE(data_.commons.Has(3));
  const CommonType& common = *data_.commons.Find(3);
  EXPECT_EQ(common.Le, 2);
  EXPECT_EQ(common.CN(1), 4);
  EXPECT_EQ(common.TN(1), 9);
  ASSERT_TRUE(data_.duties.Has(1));
  // BAHÇE goes through Utf8ToCp1254 in LegacyLine, so this checks that its single Windows-1254
  // byte is read back as the UTF-8 letter.
  EXPECT_EQ(data_.duties.Find(1)->Duty.Text(), "BAHÇE");
}

TEST_F(LegacyTextReaderTest, AMalformedRoomNumberEndsTheReadingWithWhatWasRead) {
  ReadLegacyText(data_, LegacyLine({"[]5]8", "[]2]1]]FİZİK", "[]4]1]]9-A", "[]x]1]]LAB",
                                    "[]9]1]]AYŞE", "", ""}));
  // Reading stops at the room whose number is "x": the lesson and class already read stay, and the
  // teacher section after it is never reached.
  EXPECT_EQ(data_.lessons.Count(), 1);
  EXPECT_EQ(data_.classes.Count(), 1);
  EXPECT_EQ(data_.rooms.Count(), 0);
  EXPECT_EQ(data_.teachers.Count(), 0);
}

TEST_F(LegacyTextReaderTest, MalformedNumbersReadAsZeroOrOneAndTakenNumbersAreSkipped) {
  ReadLegacyText(data_, LegacyLine({"[]x]8", "[]2]1]]FİZİK]F]y[]2]1]]KİMYA", "[]?]?]]9-A[]?]?]]9-B",
                                    "", "", "", ""}));
  EXPECT_EQ(data_.option.days_in_use, 0);
  ASSERT_EQ(data_.lessons.Count(), 1);
  // The malformed "y" reads as 0, and the second record also numbered 2 (KİMYA) is skipped, so
  // only FİZİK stays.
  EXPECT_EQ(data_.lessons.Find(2)->Wl, 0);
  ASSERT_EQ(data_.classes.Count(), 1);
  // Both class numbers are "?" and read as 1, so 9-B finds number 1 taken and is dropped.
  EXPECT_EQ(data_.classes.Find(1)->Clss.Text(), "9-A");
}

TEST(LegacyShapeTest, OnlyALineWithSevenSectionsAndNoNulByteIsTakenForTheFormat) {
  EXPECT_TRUE(LooksLikeLegacyText("{a{b{c{d{e{f{g"));
  EXPECT_FALSE(LooksLikeLegacyText("{a{b{c"));
  // A line holding NUL bytes is rejected even though seven '{' follow them.
  EXPECT_FALSE(LooksLikeLegacyText(std::string("P\0\0\0{{{{{{{", 12)));
}

}  // namespace
}  // namespace orvanta::testing
