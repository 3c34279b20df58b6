/*
 * Runs the command-line program against a demo school and reads the written workbook back to check
 * which sheets get filled. SetUp needs the built program and a successful "demo" run before each
 * test. Each test then runs export-xlsx on a path under the runner's root and inspects the parsed
 * workbook JSON by sheet index and cell address. Header-cell counts are matched against the counts
 * from "info --json", so the checks follow the demo data rather than fixed numbers.
 */
#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "output/workbook_reader.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

class ExportXlsxCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(CliRunner::Program())) << CliRunner::Program();
    ASSERT_EQ(cli_.Run("demo").status, 0);
  }
  // Counts cells whose value is a string beginning with prefix; rfind from position 0 is a
  // starts-with test, and non-string values are skipped.
  int CellsStartingWith(const nlohmann::json& sheet, const std::string& prefix) {
    int count = 0;
    for (const auto& [cell, facts] : sheet["cells"].items()) {
      if (facts["value"].is_string() && facts["value"].get<std::string>().rfind(prefix, 0) == 0) {
        ++count;
      }
    }
    return count;
  }
  CliRunner cli_;
};

TEST_F(ExportXlsxCommandTest, WritesTheChosenPartsOfTheDemoSchool) {
  const fs::path file = cli_.root() / "Ders Programı.xlsx";
  const CliRun run = cli_.Run("export-xlsx '" + file.string() + "' --teachers --rooms");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Aktarma tamamlandı.\n");
  const nlohmann::json book = ReadWorkbookBack(file);
  // Six sheets are written although only teachers and rooms were chosen; the unchosen sheets 0 and
  // 4 are checked below to be blank.
  ASSERT_EQ(book["sheets"].size(), 6u);
  const CliRun info = cli_.Run("info --json");
  const nlohmann::json counts = nlohmann::json::parse(info.out)["counts"];
  // There is one "Sayın : " header per teacher and one "Derslik Adı : " header per room, so each
  // count must equal the one info reports.
  EXPECT_EQ(CellsStartingWith(book["sheets"][3], "Sayın : "), counts["teachers"]);
  EXPECT_EQ(CellsStartingWith(book["sheets"][5], "Derslik Adı : "), counts["rooms"]);
  EXPECT_TRUE(book["sheets"][0]["cells"].empty());
  EXPECT_TRUE(book["sheets"][4]["cells"].empty());
}

TEST_F(ExportXlsxCommandTest, DaysDownListsStartWithTheirBlocksOfNames) {
  const fs::path file = cli_.root() / "liste.xlsx";
  ASSERT_EQ(cli_.Run("export-xlsx '" + file.string() + "' --lists --days-down").status, 0);
  const nlohmann::json book = ReadWorkbookBack(file);
  const nlohmann::json& teachers = book["sheets"][0];
  // C2 rotated by 90 degrees and a non-empty set of row breaks are what the days-down list layout
  // is checked by.
  EXPECT_EQ(teachers["cells"]["C2"]["rotation"], 90);
  EXPECT_FALSE(teachers["row_breaks"].empty());
  EXPECT_EQ(book["sheets"][2]["cells"]["B2"]["value"], "Derslik Adı");
}

TEST_F(ExportXlsxCommandTest, AMissingFolderFailsWithAMessageAndWritesNothing) {
  const CliRun run =
      cli_.Run("export-xlsx '" + (cli_.root() / "yok" / "a.xlsx").string() + "' --lists");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("a.xlsx"), std::string::npos) << run.err;
  // The export must fail without creating the missing folder on its way.
  EXPECT_FALSE(fs::exists(cli_.root() / "yok"));
}

}  // namespace
}  // namespace orvanta::testing
