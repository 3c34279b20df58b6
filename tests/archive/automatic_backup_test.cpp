/*
 * Tests AutomaticBackup, which writes an archive of the set folder into its backup folder when the
 * set no longer matches the newest file there, named from the injected clock. SaveAll takes
 * backup_.Step() to back up during a save, while Run works directly and returns an outcome of
 * written, unchanged or failed, with the archive path and an error text. An optional callback runs
 * caller events while the worker thread works, and the tests check that a backup or save started
 * from such an event waits for or leaves the running one alone, and that Busy clears afterwards.
 */
#include "archive/automatic_backup.h"

#include <gtest/gtest.h>

#include <memory>

#include "archive/archive_folder.h"
#include "archive/archive_test_files.h"
#include "data/list_operations.h"
#include "data/paths.h"
#include "data/program_set_io.h"

namespace orvanta::testing {
namespace {

class AutomaticBackupTest : public ::testing::Test {
 protected:
  // data_ is built from root_, which is declared before it; the set is opened once with the fixed
  // clock before any test runs.
  AutomaticBackupTest() : data_(std::make_unique<SchoolData>(root_.path())) {
    OpenProgramSet(*data_, clock_);
  }

  // Lists only the backup folder that belongs to the open set's folder.
  std::vector<ArchiveFile> Archives() const {
    return ListArchives(BackupFolder(data_->set_folder));
  }
  void AddLesson(const char* name) {
    LessonType lesson = SetDefaults(data_->lessons);
    lesson.Lesson.SetText(name);
    Insert(*data_, lesson);
  }

  TempDir root_;
  // The clock stays fixed until a test calls Set, so every archive written before that gets the
  // same name.
  FixedClock clock_{{2024, 3, 5, 14, 7, 9, 42}};
  std::unique_ptr<SchoolData> data_;
  AutomaticBackup backup_{clock_};
};

// The second save sees no change, so only the first archive, named from the first clock time,
// remains.
TEST_F(AutomaticBackupTest, SavingTwiceWithoutChangesLeavesOneArchive) {
  SaveAll(*data_, backup_.Step());
  clock_.Set({2024, 3, 5, 14, 8, 0, 0});
  SaveAll(*data_, backup_.Step());

  const auto archives = Archives();
  ASSERT_EQ(archives.size(), 1u);
  EXPECT_EQ(archives[0].name, "2024x03x05x14x07x09x042.zip");
}

// The added lesson makes the set differ from the first archive, so the second save writes another
// one.
TEST_F(AutomaticBackupTest, ChangedDataGivesASecondArchive) {
  SaveAll(*data_, backup_.Step());
  AddLesson("MATEMATİK");
  clock_.Set({2024, 3, 5, 14, 8, 0, 0});
  SaveAll(*data_, backup_.Step());

  EXPECT_EQ(Archives().size(), 2u);
}

// Both runs see the same clock time, so the second archive takes the millisecond field plus one
// (042 to 043) instead of overwriting the first.
TEST_F(AutomaticBackupTest, BackupInTheSameMillisecondTakesTheNextFreeName) {
  const auto first = backup_.Run(data_->set_folder);
  AddLesson("FİZİK");
  SaveAll(*data_);
  const auto second = backup_.Run(data_->set_folder);

  EXPECT_EQ(first.archive.filename(), "2024x03x05x14x07x09x042.zip");
  EXPECT_EQ(second.outcome, AutomaticBackupResult::Outcome::kWritten);
  EXPECT_EQ(second.archive.filename(), "2024x03x05x14x07x09x043.zip");
  EXPECT_EQ(Archives().size(), 2u);
}

// The note, not the earlier archive, is now the newest file, and it differs from the set, so a new
// archive is written.
TEST_F(AutomaticBackupTest, ComparesWithTheNewestFileWhateverItsName) {
  backup_.Run(data_->set_folder);
  WriteBytes(BackupFolder(data_->set_folder) / "note.txt", "newer than the archive");
  clock_.Set({2024, 3, 5, 15, 0, 0, 0});

  EXPECT_EQ(backup_.Run(data_->set_folder).outcome, AutomaticBackupResult::Outcome::kWritten);
}

TEST_F(AutomaticBackupTest, MissingBackupFolderIsCreated) {
  std::filesystem::remove_all(BackupFolder(data_->set_folder));
  EXPECT_EQ(backup_.Run(data_->set_folder).outcome, AutomaticBackupResult::Outcome::kWritten);
  EXPECT_EQ(Archives().size(), 1u);
}

// With teacher.prg missing the archive cannot be made; Run reports kFailed and names the file
// instead of throwing, and it leaves no archive and no busy flag set.
TEST_F(AutomaticBackupTest, FailureIsReturnedNotThrownAndLeavesNoArchive) {
  std::filesystem::remove(data_->set_folder / "teacher.prg");
  const auto result = backup_.Run(data_->set_folder);
  EXPECT_EQ(result.outcome, AutomaticBackupResult::Outcome::kFailed);
  EXPECT_NE(result.error.find("teacher.prg"), std::string::npos) << result.error;
  EXPECT_TRUE(Archives().empty());
  EXPECT_FALSE(backup_.Busy());
}

// The callback must run at least once while the worker runs, and Busy is clear once Run returns.
TEST_F(AutomaticBackupTest, CallerProcessesEventsWhileTheWorkerRuns) {
  int events = 0;
  AutomaticBackup backup(clock_, [&] { ++events; });
  const auto result = backup.Run(data_->set_folder);
  EXPECT_EQ(result.outcome, AutomaticBackupResult::Outcome::kWritten);
  EXPECT_GE(events, 1);
  EXPECT_FALSE(backup.Busy());
}

// An event handled during the wait starts a second backup of the same runner: it waits for the
// first (the busy flag), then runs, and neither overwrites the other.
TEST_F(AutomaticBackupTest, BackupStartedFromAnEventWaitsForTheRunningOne) {
  // The callback starts one nested Run during the outer one; nested_started keeps later callbacks
  // from starting more.
  AutomaticBackupResult nested;
  bool nested_started = false;
  std::unique_ptr<AutomaticBackup> backup;
  backup = std::make_unique<AutomaticBackup>(clock_, [&] {
    if (nested_started) return;
    nested_started = true;
    nested = backup->Run(data_->set_folder);
  });
  const auto outer = backup->Run(data_->set_folder);

  EXPECT_EQ(outer.outcome, AutomaticBackupResult::Outcome::kWritten);
  ASSERT_TRUE(nested_started);
  // The nested run waits for the busy flag to clear, then compares against the outer run's
  // finished archive and writes nothing.
  EXPECT_EQ(nested.outcome, AutomaticBackupResult::Outcome::kUnchanged)
      << "the second found the first archive finished and identical";
  EXPECT_EQ(Archives().size(), 1u);
  EXPECT_FALSE(backup->Busy());
}

// The nested SaveAll runs while the outer save is still under way, so it returns without writing;
// reopening from disk finds no lessons, while the one in memory is written by the next save.
TEST_F(AutomaticBackupTest, SaveStartedDuringTheBackupReturnsAtOnce) {
  bool nested_saved = false;
  AutomaticBackup backup(clock_, [&] {
    if (nested_saved) return;
    nested_saved = true;
    AddLesson("KİMYA");
    SaveAll(*data_);  // the save flag is still set: nothing is written
  });
  SaveAll(*data_, backup.Step());

  ASSERT_TRUE(nested_saved);
  auto reopened = std::make_unique<SchoolData>(root_.path());
  OpenProgramSet(*reopened, clock_);
  EXPECT_EQ(reopened->lessons.Count(), 0);
  EXPECT_EQ(data_->lessons.Count(), 1) << "written by the next save";
}

}  // namespace
}  // namespace orvanta::testing
