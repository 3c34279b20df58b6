/*
 * Checks the three special settings kept in a teacher record: how they are read and written, and
 * the mark a teacher gets when they differ from a new record's defaults. It also checks the
 * parsers behind the dialog's yes/no and number fields. The byte test passes values through those
 * parsers and back to show that an unchanged round trip alters nothing in the record.
 */
#include "definitions/special_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/record_defaults.h"

namespace orvanta::testing {
namespace {

TeacherType NewTeacher() {
  TeacherType teacher;
  FillDefaults(teacher);
  return teacher;
}

TEST(SpecialSettingsTest, ANewTeacherHasTheDefaultsAndNoMark) {
  const TeacherType teacher = NewTeacher();
  const SpecialSettings settings = ReadSpecialSettings(teacher);
  EXPECT_FALSE(settings.gaps_between_lessons);
  EXPECT_TRUE(settings.spread_class_lessons);
  EXPECT_EQ(settings.max_daily_hours, 0);
  EXPECT_FALSE(HasSpecialSettings(teacher));
}

TEST(SpecialSettingsTest, AnyDifferenceFromTheDefaultsMarksTheTeacher) {
  // Each entry changes exactly one setting from a new teacher's false, true and 0.
  const SpecialSettings changed[] = {{true, true, 0}, {false, false, 0}, {false, true, 6}};
  for (const SpecialSettings& settings : changed) {
    TeacherType teacher = NewTeacher();
    WriteSpecialSettings(teacher, settings);
    EXPECT_TRUE(HasSpecialSettings(teacher));
    EXPECT_EQ(ReadSpecialSettings(teacher).max_daily_hours, settings.max_daily_hours);
  }
}

TEST(SpecialSettingsTest, ReadingAndWritingBackUnchangedKeepsTheBytes) {
  TeacherType teacher = NewTeacher();
  teacher.sp_cn(1) = 1;
  teacher.sp_cn(4) = 0;
  teacher.sp_cn(6) = 5;
  teacher.sp_cn(2) = 42;  // not one of the three
  const TeacherType before = teacher;
  const SpecialSettings read = ReadSpecialSettings(teacher);
  // Each value goes through the same text the dialog would show and read back.
  SpecialSettings shown{ReadYesNo(YesNoText(read.gaps_between_lessons)),
                        ReadYesNo(YesNoText(read.spread_class_lessons)),
                        ReadSmallNumber(std::to_string(read.max_daily_hours))};
  WriteSpecialSettings(teacher, shown);
  // The whole record must match byte for byte, so the write may touch nothing beyond what the read
  // gave, sp_cn(2) included.
  EXPECT_EQ(std::memcmp(&teacher, &before, sizeof(TeacherType)), 0);
}

TEST(SpecialSettingsTest, AnswerFields) {
  EXPECT_FALSE(ReadYesNo("H"));
  EXPECT_FALSE(ReadYesNo("h"));
  EXPECT_TRUE(ReadYesNo("E"));
  EXPECT_TRUE(ReadYesNo(""));  // anything but "H" is yes, as stored before
  EXPECT_EQ(ReadSmallNumber(""), 0);
  EXPECT_EQ(ReadSmallNumber("7"), 7);
  EXPECT_EQ(ReadSmallNumber("12"), 12);
  // More than two digits reads as 0, as does any text with a non-digit.
  EXPECT_EQ(ReadSmallNumber("123"), 0);
  EXPECT_EQ(ReadSmallNumber("1a"), 0);
}

}  // namespace
}  // namespace orvanta::testing
