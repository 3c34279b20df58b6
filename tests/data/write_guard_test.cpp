// Nothing is written while no set is open or the data is read-only: every writer of the data
// layer refuses by itself, with the Turkish message, and leaves every file as it was.

#include "data/write_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "support/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr LocalDateTime kToday{2026, 12, 10, 9, 0, 0, 0};

// Maps each regular file's path to its content, so comparing two snapshots shows any changed, new
// or deleted file.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
  }
  return files;
}

struct Writer {
  const char* name;
  std::function<void(SchoolData&)> write;
};

// Both guard tests run every one of these writers.
const Writer kWriters[] = {
    {"save all", [](SchoolData& data) { SaveAll(data); }},
    {"option record", [](SchoolData& data) { WriteOptionRecord(data); }},
    {"global record", [](SchoolData& data) { WriteGlobalRecord(data); }},
    {"prog.prg", [](SchoolData& data) { SaveProgList(data); }},
};

class WriteGuardTest : public ::testing::Test {
 protected:
  // A saved set with one lesson whose lesson.prg is then damaged (its record's No repeated).
  void MakeSetThatFailsToOpen() {
    SchoolData data(root_.path());
    OpenProgramSet(data, clock_);
    Insert(data, SetDefaults(data.lessons));
    // Saving first leaves a valid set on disk. Doubling lesson.prg then repeats its only No, and
    // the next open rejects it as a duplicate.
    SaveAll(data);
    const std::string lesson = ReadBytes(data.set_folder / "lesson.prg");
    WriteBytes(data.set_folder / "lesson.prg", lesson + lesson);
  }

  TempDir root_;
  FixedClock clock_{kToday};
};

TEST_F(WriteGuardTest, AfterAFailedOpenEveryWriterRefusesAndWritesNothing) {
  MakeSetThatFailsToOpen();
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    // Each writer gets a fresh SchoolData, so one writer's state does not carry over to the next.
    SchoolData data(root_.path());
    EXPECT_THROW(OpenProgramSet(data, clock_), DamagedFileError);
    // The in-memory change gives the writer something it would save.
    Insert(data, SetDefaults(data.teachers));  // what a screen could still do in memory
    const auto before = FilesBelow(root_.path());
    try {
      writer.write(data);
      ADD_FAILURE() << "written";
    } catch (const WriteRefusedError& error) {
      EXPECT_STREQ(error.what(), kNoOpenSetMessage);
    }
    EXPECT_EQ(FilesBelow(root_.path()), before);
  }
}

TEST_F(WriteGuardTest, ReadOnlyDataIsNeverWritten) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    SchoolData data(root_.path());
    // The flag is set before opening; the open still succeeds, and only writes are refused.
    data.read_only = true;
    OpenProgramSet(data, clock_);
    Insert(data, SetDefaults(data.lessons));
    const auto before = FilesBelow(root_.path());
    try {
      writer.write(data);
      ADD_FAILURE() << "written";
    } catch (const WriteRefusedError& error) {
      EXPECT_STREQ(error.what(), kReadOnlyMessage);
    }
    EXPECT_EQ(FilesBelow(root_.path()), before);
  }
}

TEST_F(WriteGuardTest, AnEmptySetFolderIsRefused) {
  EXPECT_THROW(RequireSetFolder({}), WriteRefusedError);
  // An empty path is refused, while an existing folder passes.
  EXPECT_NO_THROW(RequireSetFolder(root_.path()));
}

TEST_F(WriteGuardTest, TheFolderOfTheSetThatFailedToOpenIsFoundFromProgPrg) {
  MakeSetThatFailsToOpen();
  SchoolData data(root_.path());
  EXPECT_THROW(OpenProgramSet(data, clock_), DamagedFileError);
  // Even after the failed open, the target is the folder of set 1, found through prog.prg.
  EXPECT_EQ(RestoreTargetFolder(data), data.paths.SetFolder(1));
}

TEST_F(WriteGuardTest, TheFiveThousandAndFirstRecordIsRefusedByEveryList) {
  SchoolData data(root_.path());
  // Filling rooms to kMaxRecords makes the next Insert throw and leaves the count unchanged.
  for (int i = 0; i < kMaxRecords; ++i) Insert(data, SetDefaults(data.rooms));
  EXPECT_THROW(Insert(data, SetDefaults(data.rooms)), ListFullError);
  EXPECT_EQ(data.rooms.Count(), kMaxRecords);
  // The same limit applies to the progs list, and its error carries kListFullMessage.
  for (int i = 0; i < kMaxRecords; ++i) Insert(data, SetDefaults(data.progs));
  try {
    Insert(data, SetDefaults(data.progs));
    ADD_FAILURE() << "inserted";
  } catch (const ListFullError& error) {
    EXPECT_STREQ(error.what(), kListFullMessage);
  }
}

}  // namespace
}  // namespace orvanta
