/*
 * Checks how each print type's settings are read from and written back to the option record. The
 * tests cover the defaults after FillDefaults, writes that reach only the chosen type, and a type
 * that keeps no double-print flag. They also cover the reset when the font size is zero, and the
 * layout units taken from the normal print font.
 */
#include "output/print_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/record_defaults.h"
#include "recording_canvas.h"

namespace orvanta {
namespace {

TEST(PrintSettingsTest, DefaultsDifferBetweenHandProgramsAndListSheets) {
  OptionType option{};
  FillDefaults(option);
  const PrintSettings hand = ReadPrintSettings(option, kClassHandProgram);
  const PrintSettings sheet = ReadPrintSettings(option, kRoomListSheet);
  // Apart from the font name, which is checked for the sheet only, every checked field differs
  // between a class hand program and a room list sheet.
  EXPECT_EQ(hand.orientation, 0);
  EXPECT_EQ(hand.font_size, 8);
  EXPECT_EQ(hand.left_margin, 10);
  EXPECT_TRUE(hand.double_print);
  EXPECT_EQ(hand.days_direction, 0);
  EXPECT_EQ(sheet.orientation, 1);
  EXPECT_EQ(sheet.font_size, 5);
  EXPECT_EQ(sheet.left_margin, 2);
  EXPECT_FALSE(sheet.double_print);
  EXPECT_EQ(sheet.days_direction, 1);
  EXPECT_EQ(sheet.font_name, "Arial");
}

TEST(PrintSettingsTest, WritingOneTypeLeavesTheOthersAlone) {
  OptionType option{};
  FillDefaults(option);
  const OptionType before = option;
  // Every field differs from the defaults, so each read-back below shows that the write reached
  // that field. As the expectations show, the fields are orientation, horizontal and vertical
  // scale, font name, font size, left and top margin, double print and days direction.
  PrintSettings changed{1, 150, 60, "Liberation Sans Narrow", 11, 4, 7, false, 1};
  WritePrintSettings(option, kTeacherHandProgram, changed);
  const PrintSettings back = ReadPrintSettings(option, kTeacherHandProgram);
  EXPECT_EQ(back.orientation, 1);
  EXPECT_EQ(back.horizontal_scale, 150);
  EXPECT_EQ(back.vertical_scale, 60);
  EXPECT_EQ(back.font_name, "Liberation Sans Narrow");
  EXPECT_EQ(back.font_size, 11);
  EXPECT_EQ(back.left_margin, 4);
  EXPECT_EQ(back.top_margin, 7);
  EXPECT_FALSE(back.double_print);
  EXPECT_EQ(back.days_direction, 1);
  // The loop starts at type 2, so every type but the first is compared with the copy taken before
  // the write.
  for (int t = 2; t <= kPrintTypes; ++t) {
    EXPECT_EQ(ReadPrintSettings(option, t), ReadPrintSettings(before, t)) << "print type " << t;
  }
  EXPECT_EQ(option.document_number.Text(), before.document_number.Text());
}

TEST(PrintSettingsTest, TypesWithoutDoublePrintFlagKeepTheRecordIntact) {
  OptionType option{};
  FillDefaults(option);
  const OptionType before = option;
  // Type 18 keeps no double-print flag: it reads false, and writing it back as true must leave
  // every byte of the record, padding included, as it was.
  PrintSettings settings = ReadPrintSettings(option, 18);
  EXPECT_FALSE(settings.double_print);
  settings.double_print = true;
  WritePrintSettings(option, 18, settings);
  EXPECT_EQ(0, std::memcmp(&option, &before, sizeof option));
}

TEST(PrintSettingsTest, ZeroFontSizeBringsTheDefaults) {
  OptionType option{};
  option.document_date.SetText("01.09.2026");
  // A zero-initialised record has font size 0, so defaults are filled in and true is returned, and
  // document_date is cleared too. The second call finds size 5 and returns false without touching
  // the margin.
  EXPECT_TRUE(EnsurePrintSettings(option, kTeacherListSheet));
  EXPECT_EQ(option.font_size(kTeacherListSheet), 5);
  EXPECT_EQ(option.document_date.Text(), "");
  option.left_margin(kTeacherListSheet) = 9;
  EXPECT_FALSE(EnsurePrintSettings(option, kTeacherListSheet));
  EXPECT_EQ(option.left_margin(kTeacherListSheet), 9);
}

TEST(PrintSettingsTest, UnitsAreMeasuredInTheNormalPrintFont) {
  testing::RecordingCanvas canvas(1000, 1000, false);
  canvas.SetFont("Courier", 20, true);
  PrintSettings settings;
  settings.font_size = 6;
  settings.horizontal_scale = 150;
  settings.vertical_scale = 80;
  // ApplyPrintFont replaces the bold Courier 20 with plain Arial in the settings' size. The units
  // come from the canvas metrics, w = 6 and h = 2 x 6 = 12, and the scales become fractions: 150
  // gives 1.5 and 80 gives 0.8.
  const LayoutUnits units = ApplyPrintFont(canvas, settings);
  EXPECT_EQ(units.w, 6);
  EXPECT_EQ(units.h, 12);
  EXPECT_DOUBLE_EQ(units.hs, 1.5);
  EXPECT_DOUBLE_EQ(units.vs, 0.8);
  canvas.DrawText(0, 0, "x");
  EXPECT_FALSE(canvas.texts.back().bold);
  EXPECT_EQ(canvas.texts.back().font, "Arial");
}

}  // namespace
}  // namespace orvanta
