// "pay-snapshot" on a placed demo school: save, list, take the marks from, open and delete pay
// snapshots, and what a damaged snapshot leaves alone.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/command_runner.h"
#include "data/program_set_io.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

class PaySnapshotCommandTest : public ::testing::Test {
 protected:
  // Each test gets its own placed four-class demo school.
  void SetUp() override {
    ASSERT_EQ(Run({"demo", "--classes", "4"}).exit_code, 0);
    ASSERT_EQ(Run({"autoplace"}).exit_code, 0);
  }

  CommandResult Run(const std::vector<std::string>& args) { return RunCommand(root_.path(), args); }
  // Parses the --json listing; a failed run is recorded, and parsing may then throw.
  nlohmann::json List() {
    const CommandResult list = Run({"pay-snapshot", "list", "--json"});
    EXPECT_EQ(list.exit_code, 0) << list.err;
    return nlohmann::json::parse(list.out);
  }
  // The snapshot folder as the listing reports it; u8path keeps non-ASCII characters of the UTF-8
  // string intact.
  std::filesystem::path Folder() { return std::filesystem::u8path(std::string(List()["folder"])); }
  // Opens the set only to learn the path of its teacher file, so tests can compare that file's
  // bytes around a command.
  std::filesystem::path TeacherFile() {
    SchoolData data(root_.path());
    OpenProgramSet(data, SystemClock());
    return SetFile(data, kTeacherFile);
  }

  TempDir root_;
};

TEST_F(PaySnapshotCommandTest, SavesUnderTheMondayAndListsNewestFirst) {
  // Two saves dated in different weeks are filed under each week's Monday as "<Monday>.rar". The
  // listing puts the later week first, and its date field has no extension.
  EXPECT_EQ(Run({"pay-snapshot", "save", "05.09.2024"}).exit_code, 0);
  EXPECT_EQ(Run({"pay-snapshot", "save", "11.09.2024"}).exit_code, 0);
  const nlohmann::json list = List();
  ASSERT_EQ(list["snapshots"].size(), 2u);
  EXPECT_EQ(list["snapshots"][0]["name"], "09.09.2024.rar");
  EXPECT_EQ(list["snapshots"][1]["name"], "02.09.2024.rar");
  EXPECT_EQ(list["snapshots"][1]["date"], "02.09.2024");

  const std::string before = ReadBytes(Folder() / "09.09.2024.rar");
  // Saving a week that already has a snapshot is refused with a hint about --yes and leaves the
  // old file untouched; with --yes it goes through.
  const CommandResult again = Run({"pay-snapshot", "save", "09.09.2024"});
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_NE(again.err.find("--yes"), std::string::npos);
  EXPECT_EQ(ReadBytes(Folder() / "09.09.2024.rar"), before);
  EXPECT_EQ(Run({"pay-snapshot", "save", "09.09.2024", "--yes"}).exit_code, 0);

  EXPECT_EQ(Run({"pay-snapshot", "delete", "02.09.2024.rar"}).exit_code, 0);
  EXPECT_EQ(List()["snapshots"].size(), 1u);
  // Deleting twice fails the second time, and a day past the end of February is refused as a date.
  EXPECT_EQ(Run({"pay-snapshot", "delete", "02.09.2024.rar"}).exit_code, 1);
  EXPECT_EQ(Run({"pay-snapshot", "save", "31.02.2024"}).exit_code, 1);
}

TEST_F(PaySnapshotCommandTest, TakesTheMarksOfASoundSnapshotAndNothingFromADamagedOne) {
  ASSERT_EQ(Run({"pay-snapshot", "save", "09.09.2024"}).exit_code, 0);
  const std::filesystem::path snapshot = Folder() / "09.09.2024.rar";
  std::string damaged = ReadBytes(snapshot);
  // Dropping the last 40 bytes gives a snapshot that no longer reads completely, saved under
  // another week's name so it is listed beside the sound one.
  damaged.resize(damaged.size() - 40);
  WriteBytes(Folder() / "16.09.2024.rar", damaged);

  const std::string teachers_before = ReadBytes(TeacherFile());
  const CommandResult refused = Run({"pay-snapshot", "restore-marks", "16.09.2024.rar"});
  EXPECT_NE(refused.exit_code, 0);
  // Both restore-marks and open must refuse it without touching the teacher file.
  EXPECT_EQ(ReadBytes(TeacherFile()), teachers_before);
  EXPECT_NE(Run({"pay-snapshot", "open", "16.09.2024.rar"}).exit_code, 0);
  EXPECT_EQ(ReadBytes(TeacherFile()), teachers_before);

  const CommandResult taken = Run({"pay-snapshot", "restore-marks", "09.09.2024.rar"});
  EXPECT_EQ(taken.exit_code, 0) << taken.err;
  // The report must say that the marks were taken from the snapshot.
  EXPECT_NE(taken.out.find("yedeğinden alındı"), std::string::npos);
  EXPECT_EQ(taken.out.find(" 0 saat"), std::string::npos);  // the placed lessons gave marks
  EXPECT_EQ(Run({"pay-snapshot", "open", "09.09.2024.rar"}).exit_code, 0);
}

}  // namespace
}  // namespace orvanta::testing
