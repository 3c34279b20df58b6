/*
 * Checks ProgramUpdate against an update bucket on s3rver that holds an object named like the
 * program, with its first letter in upper case. Each test backdates the local program file to set
 * how much newer the stored object is. It then calls IsCheckUpdated and looks at the program file
 * and at oldorvanta and newOrvanta beside it. The cases are an update, an age gap too small, a
 * download whose digest does not match, and a store that cannot be reached.
 */
#include "cloud/program_update.h"

#include <gtest/gtest.h>

#include <chrono>

#include "local_servers.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUpdateBucket = "guncelleme";

// A program file "orvanta" in a folder and the update bucket on s3rver, where "Orvanta" is
// uploaded now.
class ProgramUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramOnPath("node")) GTEST_SKIP() << "node yok: s3rver testleri atlandı";
    server_ = StartS3rver(dir_.path() / "store", kUpdateBucket);
    ASSERT_NE(server_->port(), 0) << "s3rver başlamadı (tools/install-deps kurar)";
    StoreSettings settings;
    settings.endpoint = server_->Endpoint();
    settings.access_key_id = settings.secret_access_key = "S3RVER";
    store_.emplace(settings, kUpdateBucket);
    fs::create_directories(folder_);
    WriteBytes(program_, "eski program");
    WriteBytes(dir_.path() / "yeni", "yeni program");
    // The object's modification time is the moment of this upload, so ProgramIsOlderBy sets how
    // much newer the object is than the program.
    ASSERT_TRUE(store_->UploadFile(dir_.path() / "yeni", "Orvanta"));
  }

  void ProgramIsOlderBy(std::chrono::seconds age) {
    fs::last_write_time(program_, fs::file_time_type::clock::now() - age);
  }

  fs::path StoredObject() const {
    // The file in which s3rver keeps the object's bytes; writing it changes what is downloaded
    // without going through an upload.
    return dir_.path() / "store" / kUpdateBucket / "Orvanta._S3rver_object";
  }

  TempDir dir_;
  fs::path folder_ = dir_.path() / "Quillen" / "Orvanta";
  fs::path program_ = folder_ / "orvanta";
  std::unique_ptr<ChildServer> server_;
  std::optional<ObjectStore> store_;
  SystemClock clock_;
};

TEST_F(ProgramUpdateTest, AnObjectFourMinutesNewerReplacesTheProgramAndKeepsTheOldOne) {
  ProgramIsOlderBy(std::chrono::minutes(4));
  // A stale newOrvanta is written first; the update must leave none behind.
  WriteBytes(folder_ / "newOrvanta", "yarım kalmış");
  ProgramUpdate update(*store_, clock_);
  EXPECT_TRUE(update.IsCheckUpdated(program_));
  EXPECT_EQ(ReadBytes(program_), "yeni program");
  EXPECT_EQ(ReadBytes(folder_ / "oldorvanta"), "eski program");
  EXPECT_FALSE(fs::exists(folder_ / "newOrvanta"));
  EXPECT_FALSE(update.IsCheckUpdated(program_)) << "once in ten minutes";
}

TEST_F(ProgramUpdateTest, AnObjectTwoMinutesNewerIsNoUpdate) {
  // A gap of two minutes is too small to count as newer, so the program stays.
  ProgramIsOlderBy(std::chrono::minutes(2));
  ProgramUpdate update(*store_, clock_);
  EXPECT_FALSE(update.IsCheckUpdated(program_));
  EXPECT_EQ(ReadBytes(program_), "eski program");
}

TEST_F(ProgramUpdateTest, ADownloadWhoseDigestDiffersReplacesNothing) {
  ProgramIsOlderBy(std::chrono::minutes(10));
  WriteBytes(StoredObject(), "yeni prog");  // damaged on the store after its digest was taken
  ProgramUpdate update(*store_, clock_);
  EXPECT_FALSE(update.IsCheckUpdated(program_));
  EXPECT_EQ(ReadBytes(program_), "eski program");
  // A rejected download leaves neither a backup nor a temporary copy behind.
  EXPECT_FALSE(fs::exists(folder_ / "oldorvanta"));
  EXPECT_FALSE(fs::exists(folder_ / "newOrvanta"));
}

TEST_F(ProgramUpdateTest, WithNoNetworkNothingHappens) {
  ProgramIsOlderBy(std::chrono::minutes(10));
  StoreSettings settings = store_->settings();
  // The same keys, but an endpoint where nothing listens.
  settings.endpoint = "http://127.0.0.1:9";
  ObjectStore down(settings, kUpdateBucket);
  ProgramUpdate update(down, clock_);
  EXPECT_FALSE(update.IsCheckUpdated(program_));
  EXPECT_EQ(ReadBytes(program_), "eski program");
}

TEST(UpdateObjectNameTest, FirstLetterUpperTheRestLower) {
  // The extension is lowered too, so the object name does not depend on the case of the program
  // file's name.
  EXPECT_EQ(UpdateObjectName("orvanta.EXE"), "Orvanta.exe");
}

}  // namespace
}  // namespace orvanta::testing
