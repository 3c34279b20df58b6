/*
 * Tests the network backup commands. Without stored keys they must explain how to set up. With a
 * local store started for the test, they save, list, restore and delete a copy of the set. Net()
 * gives every call the same --code argument. Tests that need the store call StartStore, which
 * skips when node is not on the PATH. They then check IsSkipped and HasFatalFailure, because a
 * skip or assertion inside a helper returns only from the helper. json-export is checked to write
 * locally with no store at all.
 */
#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "cloud/local_servers.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// orvanta-cli net against s3rver, set up through "net setup" as an administrator would.
class NetCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(CliRunner::Program())) << CliRunner::Program();
    ASSERT_EQ(cli_.Run("init").status, 0);
  }

  // Only the tests that talk to a store start one.
  void StartStore() {
    if (!ProgramOnPath("node")) GTEST_SKIP() << "node yok: s3rver testleri atlandı";
    server_ = StartS3rver(cli_.root() / "store", "okul");
    // A port of 0 means the child server never came up.
    ASSERT_NE(server_->port(), 0) << "s3rver başlamadı (tools/install-deps kurar)";
  }

  CliRun Net(const std::string& arguments) { return cli_.Run("net --code 758492 " + arguments); }

  CliRunner cli_;
  std::unique_ptr<ChildServer> server_;
};

TEST_F(NetCommandTest, WithoutKeysItSaysHowToSetUp) {
  const CliRun run = Net("list");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("netyedek.ini"), std::string::npos) << run.err;
}

TEST_F(NetCommandTest, SaveListDeleteAndRestoreTheSet) {
  StartStore();
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_EQ(cli_.Run("net setup --endpoint " + server_->Endpoint() +
                     " --bucket okul --access-key S3RVER --secret-key S3RVER")
                .status,
            0);
  // The ini file written by setup must grant no permission bits to others.
  EXPECT_EQ(
      fs::status(cli_.root() / "Quillen" / "netyedek.ini").permissions() & fs::perms::others_all,
      fs::perms::none);
  const std::string lessons = ReadBytes(cli_.SetFolder() / "lesson.prg");
  const CliRun saved = Net("save 'yil sonu 2024'");
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(Net("save 'yil sonu'").status, 3) << "a name that begins an existing one asks";
  EXPECT_EQ(Net("save kisa").status, 2);
  const CliRun listed = Net("list");
  EXPECT_NE(listed.out.find("yil sonu 2024"), std::string::npos) << listed.out;

  // Removing lesson.prg before the restore shows that the restored bytes come from the store and
  // not from a file left in place.
  fs::remove(cli_.SetFolder() / "lesson.prg");
  const CliRun restored = Net("restore 'yil sonu 2024'");
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(ReadBytes(cli_.SetFolder() / "lesson.prg"), lessons);

  ASSERT_EQ(Net("delete 'yil sonu 2024'").status, 0);
  EXPECT_EQ(Net("list").out.find("yil sonu 2024"), std::string::npos);
  // After the delete the save is gone, so restoring it must fail.
  EXPECT_NE(Net("restore 'yil sonu 2024'").status, 0);
}

TEST_F(NetCommandTest, JsonExportIsWrittenLocally) {
  const fs::path file = cli_.root() / "döküm.json";
  ASSERT_EQ(cli_.Run("json-export '" + file.string() + "'").status, 0);
  EXPECT_EQ(ReadBytes(file).rfind("{\"commonList\":{\"commons\":[", 0), 0u);
}

}  // namespace
}  // namespace orvanta::testing
