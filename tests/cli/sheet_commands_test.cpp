/*
 * Drives the program through CliRunner to write attendance and duty spreadsheets. Each workbook is
 * then read back into JSON with ReadWorkbookBack, so its sheets, cells and row breaks can be
 * checked. SetUp requires the program binary to exist, creates the demo, and reads the class count
 * from "info --json" to build the expected numbers. Duty weeks come from today's date, so they
 * stay inside or outside the duty calendar whenever the test runs. The last test checks that
 * unusable dates fail with a message and write no file.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "cli/cli_runner.h"
#include "output/workbook_reader.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// Today's date, as the program's own clock reads it, moved by whole years.
std::string DateTextYearsFromNow(int years) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  // Day 29 becomes 28 so that a shifted year still gives a real date: 29.02 moved two years may
  // not exist, but 28.02 always does. The clamp also moves day 29 of other months back one day.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday == 29 ? 28 : local.tm_mday,
                local.tm_mon + 1, local.tm_year + 1900 + years);
  return text;
}

int CellsWithValue(const nlohmann::json& sheet, const std::string& value) {
  int count = 0;
  // Compares each cell's "value" with the text and counts exact matches only.
  for (const auto& [cell, facts] : sheet["cells"].items()) count += facts["value"] == value;
  return count;
}

class SheetCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(CliRunner::Program())) << CliRunner::Program();
    ASSERT_EQ(cli_.Run("demo").status, 0);
    // Later tests derive their expected counts from this, so they do not depend on how many
    // classes the demo makes.
    classes_ = nlohmann::json::parse(cli_.Run("info --json").out)["counts"]["classes"];
  }
  CliRunner cli_;
  int classes_ = 0;
};

TEST_F(SheetCommandsTest, AttendanceWritesAFormPerClassSingleOrSideBySide) {
  ASSERT_GT(classes_, 2);
  struct Case {
    const char* flags;
    int blocks;
  };
  // Each class gets one form either way; single mode gives each form its own block, while --double
  // pairs them, so 5 classes give (5 + 1) / 2 = 3 blocks.
  for (const Case& c : {Case{"", classes_}, Case{"--double", (classes_ + 1) / 2}}) {
    const fs::path file = cli_.root() / "Yoklama Fişi.xlsx";
    const CliRun run =
        cli_.Run("attendance '" + file.string() + "' --date 10.03.2026 " + c.flags);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Aktarma tamamlandı.\n");
    const nlohmann::json book = ReadWorkbookBack(file);
    ASSERT_EQ(book["sheets"].size(), 1u);
    const nlohmann::json& sheet = book["sheets"][0];
    EXPECT_EQ(sheet["name"], "YOKLAMA FİŞİ");
    EXPECT_EQ(CellsWithValue(sheet, "ÖĞRENCİ GÜNLÜK YOKLAMA FİŞİ"), classes_) << c.flags;
    EXPECT_EQ(CellsWithValue(sheet, "Sınıf Başkanı"), classes_) << c.flags;
    // Blocks are separated by row breaks, so 3 blocks mean 2 breaks.
    EXPECT_EQ(sheet["row_breaks"].size(), static_cast<size_t>(c.blocks - 1)) << c.flags;
    EXPECT_EQ(sheet["cells"]["A27"]["value"], "Öğr.Adı Soyadı\nİmzası");
    // Removed so the second case writes a new file instead of reading the first case's output.
    fs::remove(file);
  }
}

TEST_F(SheetCommandsTest, DutyWeekOfADemoWithoutDutiesHasTwoEmptyShiftSheets) {
  const fs::path file = cli_.root() / "nöbet.xlsx";
  // The current week is in the duty calendar, and since the demo has no duties, both shift sheets
  // come out empty.
  const CliRun run = cli_.Run("duty-xlsx '" + file.string() + "' --week " + DateTextYearsFromNow(0));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Aktarma tamamlandı.\n");
  const nlohmann::json book = ReadWorkbookBack(file);
  ASSERT_EQ(book["sheets"].size(), 2u);
  EXPECT_EQ(book["sheets"][0]["name"], "SABAH");
  EXPECT_EQ(book["sheets"][1]["name"], "ÖĞLE");
  EXPECT_TRUE(book["sheets"][0]["cells"].empty());
  EXPECT_TRUE(book["sheets"][1]["cells"].empty());
}

TEST_F(SheetCommandsTest, DatesThatCannotBeUsedAreRefusedInTurkishAndWriteNothing) {
  const fs::path file = cli_.root() / "x.xlsx";
  struct Case {
    std::string arguments;
    const char* message_part;
  };
  // First come three unreadable dates: 30.02, which does not exist, a word in place of digits, and
  // the incomplete "1.1". Then come real weeks two years before and after now, which lie outside
  // the duty calendar.
  const Case cases[] = {
      {"attendance '" + file.string() + "' --date 30.02.2026", "Geçerli bir tarih girin"},
      {"attendance '" + file.string() + "' --date yarın", "Geçerli bir tarih girin"},
      {"duty-xlsx '" + file.string() + "' --week 1.1", "Geçerli bir tarih girin"},
      {"duty-xlsx '" + file.string() + "' --week " + DateTextYearsFromNow(-2),
       "nöbet takviminde değil"},
      {"duty-xlsx '" + file.string() + "' --week " + DateTextYearsFromNow(2),
       "nöbet takviminde değil"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli_.Run(c.arguments);
    EXPECT_NE(run.status, 0) << c.arguments;
    EXPECT_NE(run.err.find(c.message_part), std::string::npos) << c.arguments << ": " << run.err;
    // Every refusal must leave no file at x.xlsx.
    EXPECT_FALSE(fs::exists(file)) << c.arguments;
  }
}

}  // namespace
}  // namespace orvanta::testing
