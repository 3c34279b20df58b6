/*
 * Builds a folder of old-format .prg2 records on top of a freshly initialised set, then runs
 * import-v2 on it. SetUp writes lesson 4, class 3, teacher 1 and one class-lesson record. The
 * tests check the printed summary and the size of the common.prg the import writes. They also
 * check that a set already holding data is refused, and that a damaged archive leaves the set
 * folder unchanged byte for byte.
 */
#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "workflows/old_files_fixture.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

class ImportV2CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(CliRunner::Program())) << CliRunner::Program();
    ASSERT_EQ(cli_.Run("init").status, 0);
    old_ = cli_.root() / "eski";
    fs::create_directories(old_);
    OldRecord clss = OldClassRecord(3, "9", "A");
    clss.Slot(kOldClassLessons, 1, 1, 4);
    WriteBytes(old_ / "lesson.prg2", OldLessonRecord(4, "TARIH", 2, {2}).bytes());
    WriteBytes(old_ / "clss.prg2", clss.bytes());
    WriteBytes(old_ / "teacher.prg2", OldTeacherRecord(1, "ALI", 0).bytes());
    WriteBytes(old_ / "clle.prg2", OldClassLessonRecord(3, 4, {1, 2}, {}, {3}).bytes());
  }
  std::string Quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

  CliRunner cli_;
  fs::path old_;
};

TEST_F(ImportV2CommandTest, ImportsAFolderAndReportsWhatItLeftOut) {
  const CliRun run = cli_.Run("import-v2 " + Quoted(old_));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("1 ders, 1 sınıf, 0 derslik, 1 öğretmen, 1 sınıf dersi"),
            std::string::npos)
      << run.out;
  // Only teacher 1 is written, so the import names teacher 2 as missing in its report instead of
  // failing.
  EXPECT_NE(run.out.find("2 numaralı öğretmen yok"), std::string::npos) << run.out;
  EXPECT_EQ(ReadBytes(cli_.SetFolder() / "common.prg").size(), 2764u);
}

TEST_F(ImportV2CommandTest, RefusesASetThatIsNotEmpty) {
  // The first import fills the set, so the second one meets a set that is not empty and must stop
  // with status 2.
  ASSERT_EQ(cli_.Run("import-v2 " + Quoted(old_)).status, 0);
  const CliRun again = cli_.Run("import-v2 " + Quoted(old_));
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("boş"), std::string::npos) << again.err;
}

TEST_F(ImportV2CommandTest, DamagedOldArchiveChangesNothing) {
  const fs::path archive = cli_.root() / "eski.zip";
  // A compressed size header cut to its first 20 bytes gives an archive that cannot be read to its
  // end.
  WriteBytes(archive, ZlibCompress(SizeHeader({92, 5000})).substr(0, 20));
  // The folder is captured before the run so that any partial write shows up in the comparison.
  const auto before = FolderContent(cli_.SetFolder());

  const CliRun run = cli_.Run("import-v2 " + Quoted(archive));

  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("bozuk"), std::string::npos) << run.err;
  EXPECT_EQ(FolderContent(cli_.SetFolder()), before);
}

}  // namespace
}  // namespace orvanta::testing
