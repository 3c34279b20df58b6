// The command line's ways out of a set that does not open (restore, full maintenance), and its
// respect for another program holding the data root.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/records.h"
#include "base/platform_process.h"
#include "cli/cli_runner.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;


class DataRootCommandTest : public ::testing::Test {
 protected:
  // Each test starts from a two-class demo set with an archive named iyi, which the restore test
  // reads back from the set folder.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(CliRunner::Program())) << CliRunner::Program();
    ASSERT_EQ(cli_.Run("demo --classes 2").status, 0);
    ASSERT_EQ(cli_.Run("backup iyi").status, 0);
  }
  // Lesson 2 gets the No of lesson 1.
  void DamageLessons() {
    std::string lessons = ReadBytes(Lessons());
    // The file is treated as fixed blocks of sizeof(LessonType) bytes. Copying the first four
    // bytes over the second block's start makes the set fail to open.
    lessons.replace(sizeof(LessonType), 4, lessons.substr(0, 4));
    WriteBytes(Lessons(), lessons);
  }
  fs::path Lessons() const { return cli_.SetFolder() / "lesson.prg"; }
  // The lock file sits in the Orvanta folder above the set folders.
  fs::path LockFile() const { return cli_.root() / "Quillen" / "Orvanta" / "orvanta.kilit"; }
  void HoldLock(int64_t process_id) {
    // The lock names a process id and this host; the two lock tests differ only in whether that
    // process is alive.
    WriteBytes(LockFile(),
               "pid=" + std::to_string(process_id) + "\nhost=" + platform::HostName() + "\n");
  }

  CliRunner cli_;
};

TEST_F(DataRootCommandTest, RestoreIntoASetThatDoesNotOpenOpensItAgain) {
  const std::string good = ReadBytes(Lessons());
  DamageLessons();
  ASSERT_NE(cli_.Run("info").status, 0);

  // Restore takes the archive's path and must reopen the set with the lesson file as it was before
  // the damage.
  const CliRun run = cli_.Run("restore '" + (cli_.SetFolder() / "iyi.zip").string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Program açıldı"), std::string::npos) << run.out;
  EXPECT_EQ(ReadBytes(Lessons()), good);
  EXPECT_EQ(cli_.Run("check").status, 0);
}

TEST_F(DataRootCommandTest, FullMaintenanceRepairsASetThatDoesNotOpenAndKeepsTheDamagedFiles) {
  DamageLessons();
  const std::string damaged = ReadBytes(Lessons());

  const CliRun run = cli_.Run("maintain full");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("tekrar eden kayıt numarası"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("bozuk-"), std::string::npos) << run.out;
  // One record's worth of bytes is dropped from the lesson file, and the repaired set must then
  // pass check.
  EXPECT_EQ(ReadBytes(Lessons()).size(), damaged.size() - sizeof(LessonType));
  const CliRun check = cli_.Run("check");
  EXPECT_EQ(check.status, 0) << check.out;
  bool kept = false;
  // The damaged files are expected in yedekler under a name starting with bozuk-.
  for (const auto& entry : fs::directory_iterator(cli_.SetFolder() / "yedekler")) {
    kept |= entry.path().filename().string().starts_with("bozuk-");
  }
  EXPECT_TRUE(kept);
}

TEST_F(DataRootCommandTest, WhileAnotherProgramHoldsTheDataRootWritersRefuseAndReadersRead) {
  HoldLock(getpid());  // this test program: it runs
  const std::string before = ReadBytes(Lessons());
  // Every writing command must exit with 3 and the lock message and leave the lesson file
  // unchanged, while info and check still succeed.
  for (const char* command : {"maintain erase", "autoplace", "backup", "init"}) {
    const CliRun run = cli_.Run(command);
    EXPECT_EQ(run.status, 3) << command;
    EXPECT_NE(run.err.find("Orvanta bu veriler üzerinde zaten açık"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadBytes(Lessons()), before);
  EXPECT_EQ(cli_.Run("info").status, 0);
  EXPECT_EQ(cli_.Run("check").status, 0);
  EXPECT_TRUE(fs::exists(LockFile())) << "the holder's lock stays";
}

TEST_F(DataRootCommandTest, ALockLeftByAnEndedProgramIsTakenOverAndReleased) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Reaping the child before the lock is written means its id no longer names any process, not
  // even an unreaped one, so the lock is left over.
  waitpid(child, nullptr, 0);
  HoldLock(child);
  const CliRun run = cli_.Run("maintain erase");
  EXPECT_EQ(run.status, 0) << run.err;
  // The command takes over the stale lock and removes it when it ends.
  EXPECT_FALSE(fs::exists(LockFile()));
}

}  // namespace
}  // namespace orvanta::testing
