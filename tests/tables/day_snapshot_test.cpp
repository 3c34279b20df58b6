/*
 * Tests the day snapshot. TakeDaySnapshot saves the set and packs its record files into an archive
 * named after the day. A second call on the same day asks before replacing that archive.
 * UndoDayChanges restores the set from the archive and reloads it. The fixture places math_a_ on
 * Monday hours 1 and 2 and saves; MoveMathToTuesday shifts those hours in memory only, so
 * Changes() stays non-empty until the set matches the archive again. A truncated archive, or one
 * whose records cannot be opened, must leave both the set files and memory untouched.
 */
#include "tables/day_snapshot.h"

#include <gtest/gtest.h>

#include "archive/archive_test_files.h"
#include "archive/make_archive.h"
#include "archive/restore_archive.h"
#include "tables/program_changes.h"
#include "tables/snapshot_commands.h"
#include "tables/timetable_fixture.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

class DaySnapshotTest : public TimetableTest {
 protected:
  void SetUp() override {
    Place(math_a_, 1, 1);
    Place(math_a_, 1, 2);
    Save();
  }
  // The name is what DaySnapshotName gives for 7 October 2024, the day every snapshot here is
  // taken on.
  fs::path SnapshotFile() const { return h_.data.set_folder / "2024x10x07.rar"; }
  // The record files only: sizes.prg is rewritten by every archive that is made.
  std::map<std::string, std::string> SetFiles() {
    auto files = FolderContent(data().set_folder);
    files.erase("sizes.prg");
    // The snapshot is left out as well, since the damage tests rewrite it before taking their
    // baseline.
    files.erase("2024x10x07.rar");
    return files;
  }
  ChangedEntities Changes() {
    SnapshotLists snapshot;
    // The lists are read from the archive through the work folder. FindChangedEntities then
    // compares them with the set in memory, so Empty() means memory matches the snapshot.
    ReadSnapshotLists(SnapshotFile(), data().paths.work_folder, snapshot);
    return FindChangedEntities(data(), snapshot);
  }
  void MoveMathToTuesday() {
    RemoveHour(data(), math_a_, 1, 1);
    RemoveHour(data(), math_a_, 1, 2);
    Place(math_a_, 2, 3);
    Place(math_a_, 2, 4);
  }
};

TEST(DaySnapshotName, YearMonthDayWithLeadingZeros) {
  // Month 3 and day 5 are padded to 03 and 05, and the time fields play no part in the name.
  EXPECT_EQ(DaySnapshotName({2024, 3, 5, 23, 59, 59, 999}), "2024x03x05.rar");
  EXPECT_EQ(DaySnapshotName({2031, 12, 31}), "2031x12x31.rar");
}

TEST_F(DaySnapshotTest, SaklaSavesAndPacksTheSetFilesInTheArchiveFormat) {
  TakeDaySnapshot(h_.app);
  ASSERT_TRUE(fs::exists(SnapshotFile()));
  EXPECT_EQ(h_.ui.Messages().back(), kSnapshotSavedMessage);
  TempDir unpacked;
  RestoreArchive(unpacked.path(), SnapshotFile());
  for (const char* file : {"option.prg", "lesson.prg", "clss.prg", "room.prg", "teacher.prg",
                           "common.prg", "duty.prg"}) {
    EXPECT_EQ(ReadBytes(unpacked.path() / file), ReadBytes(data().set_folder / file)) << file;
  }
}

TEST_F(DaySnapshotTest, SaklaSavesChangesMadeInMemoryFirst) {
  MoveMathToTuesday();
  // The move was never saved, so an empty change list shows that TakeDaySnapshot saved memory
  // before packing.
  TakeDaySnapshot(h_.app);
  EXPECT_TRUE(Changes().Empty());
}

TEST_F(DaySnapshotTest, SecondSaklaReplacesTheMorningSnapshotAfterConfirmation) {
  TakeDaySnapshot(h_.app);
  MoveMathToTuesday();
  ASSERT_FALSE(Changes().Empty());
  // Fifteen o'clock on the same day yields the same file name, which is what makes the second call
  // a replacement.
  h_.clock.Set({2024, 10, 7, 15, 0, 0, 0});
  TakeDaySnapshot(h_.app);
  // The question is the next-to-last UI call. With no queued answer it is taken as yes, so the new
  // snapshot holds the move and Changes() is empty.
  EXPECT_EQ(h_.ui.calls().at(h_.ui.calls().size() - 2).text, kReplaceSnapshotQuestion);
  EXPECT_TRUE(Changes().Empty());
}

TEST_F(DaySnapshotTest, DecliningTheReplacementKeepsTheMorningSnapshot) {
  TakeDaySnapshot(h_.app);
  const std::string morning = ReadBytes(SnapshotFile());
  MoveMathToTuesday();
  h_.ui.QueueConfirmation(false);
  TakeDaySnapshot(h_.app);
  EXPECT_EQ(ReadBytes(SnapshotFile()), morning);
  // Only teacher_1_, who teaches math_a_, differs from the morning snapshot that was kept.
  EXPECT_EQ(Changes().teachers, std::vector<int>{teacher_1_});
}

TEST_F(DaySnapshotTest, SnapshotOfAnotherDayIsNotToday) {
  TakeDaySnapshot(h_.app);
  h_.clock.Set({2024, 10, 8, 8, 0, 0, 0});
  EXPECT_FALSE(DaySnapshotExists(data(), h_.clock));
  // A snapshot from the day before does not count, so undo refuses and reports that none exists.
  EXPECT_FALSE(UndoDayChanges(h_.app));
  EXPECT_EQ(h_.ui.Messages().back(), kNoSnapshotMessage);
}

TEST_F(DaySnapshotTest, UndoGoesBackToTheSnapshotAndReloadsTheSet) {
  TakeDaySnapshot(h_.app);
  MoveMathToTuesday();
  // Saved so that the undo has to overwrite the files on disk, not just memory.
  Save();
  ASSERT_TRUE(UndoDayChanges(h_.app));
  EXPECT_EQ(Teacher(teacher_1_).Cm(1, 1), math_a_);
  EXPECT_EQ(Teacher(teacher_1_).Cm(2, 3), 0);
  EXPECT_EQ(Common(math_a_).Pt, 2);
  ExpectSound();
  EXPECT_EQ(h_.ui.Messages().back(), kUndoDoneMessage);
}

TEST_F(DaySnapshotTest, DecliningTheUndoChangesNothing) {
  TakeDaySnapshot(h_.app);
  MoveMathToTuesday();
  h_.ui.QueueConfirmation(false);
  EXPECT_FALSE(UndoDayChanges(h_.app));
  EXPECT_EQ(Teacher(teacher_1_).Cm(2, 3), math_a_);
}

TEST_F(DaySnapshotTest, DamagedSnapshotChangesNothingAndSaysSo) {
  TakeDaySnapshot(h_.app);
  MoveMathToTuesday();
  Save();
  std::string bytes = ReadBytes(SnapshotFile());
  // Halving the file breaks the archive so it cannot be unpacked.
  bytes.resize(bytes.size() / 2);
  WriteBytes(SnapshotFile(), bytes);
  const auto files_before = SetFiles();

  EXPECT_FALSE(UndoDayChanges(h_.app));
  EXPECT_EQ(SetFiles(), files_before);
  EXPECT_EQ(Teacher(teacher_1_).Cm(2, 3), math_a_);
  EXPECT_NE(h_.ui.Messages().back().find(kDamagedSnapshotMessage), std::string::npos);
}

TEST_F(DaySnapshotTest, SnapshotWithRecordsTheSetCannotOpenChangesNothing) {
  TakeDaySnapshot(h_.app);
  TempDir damaged;
  for (const auto& [name, bytes] : FolderContent(data().set_folder)) {
    WriteBytes(damaged.path() / name, bytes);
  }
  // The archive itself stays whole here; only the check made when opening the restored records can
  // reject it.
  WriteBytes(damaged.path() / "teacher.prg", std::string(sizeof(TeacherType), '\0'));  // No 0
  MakeArchive(damaged.path(), SnapshotFile());
  MoveMathToTuesday();
  Save();
  const auto files_before = SetFiles();

  EXPECT_FALSE(UndoDayChanges(h_.app));
  EXPECT_EQ(SetFiles(), files_before);
  EXPECT_EQ(Teacher(teacher_1_).Cm(2, 3), math_a_);
  EXPECT_NE(h_.ui.Messages().back().find(kDamagedSnapshotMessage), std::string::npos);
}

}  // namespace
}  // namespace orvanta::testing
