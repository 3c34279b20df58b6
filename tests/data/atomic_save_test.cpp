// Save all lands whole or not at all: a file system that stops working after N operations cuts
// the save off at every step in turn (as a power cut or a killed process would, so nothing after
// the cut is written, not even clean-up), and the set must then open wholly old or wholly new.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/file_access.h"
#include "base/io_error.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "data/save_transaction.h"
#include "support/temp_dir.h"

namespace orvanta {
namespace {

using testing::TempDir;

constexpr LocalDateTime kToday{2026, 12, 10, 9, 0, 0, 0};

// Passes the first `budget` operations to the real file system; every later one fails.
class FailingFileSystem : public FileSystem {
 public:
  explicit FailingFileSystem(int budget) : budget_(budget) {}

  void WriteDurably(const std::filesystem::path& file, std::string_view bytes) override {
    Spend(file);
    RealFileSystem().WriteDurably(file, bytes);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Spend(to);
    RealFileSystem().Rename(from, to);
  }
  void Remove(const std::filesystem::path& file) override {
    Spend(file);
    RealFileSystem().Remove(file);
  }
  void SyncFolder(const std::filesystem::path& folder) override {
    Spend(folder);
    RealFileSystem().SyncFolder(folder);
  }
  int used() const { return used_; }

 private:
  void Spend(const std::filesystem::path& file) {
    if (used_ >= budget_) throw IoError("yapay kesinti", file);
    ++used_;
  }
  int budget_;
  int used_ = 0;
};

class AtomicSaveTest : public ::testing::Test {
 protected:
  AtomicSaveTest() : clock_(kToday) {}

  // A set saved with `generation` lessons, teachers and class lessons, the generation in the
  // option record and the set's name.
  void Fill(SchoolData& data, int generation) {
    data.lessons.Clear();
    data.teachers.Clear();
    data.commons.Clear();
    for (int i = 0; i < generation; ++i) {
      Insert(data, SetDefaults(data.lessons));
      Insert(data, SetDefaults(data.teachers));
      Insert(data, SetDefaults(data.commons));
    }
    data.option.days_in_use = static_cast<uint8_t>(generation);
    data.global.run_flag = generation;
    data.progs.At(0).Name.SetText("KUSAK " + std::to_string(generation));
  }

  // Which generation the files hold, checked to be one and the same in every file.
  int GenerationOnDisk() {
    SchoolData data(root_.path());
    OpenProgramSet(data, clock_);
    const int generation = data.option.days_in_use;
    EXPECT_EQ(data.lessons.Count(), generation);
    EXPECT_EQ(data.teachers.Count(), generation);
    EXPECT_EQ(data.commons.Count(), generation);
    EXPECT_EQ(data.global.run_flag, generation);
    EXPECT_EQ(data.progs.At(0).Name.Text(), "KUSAK " + std::to_string(generation));
    return generation;
  }

  std::vector<std::string> LeftOvers() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".tmp") || name.starts_with(kCommitMarkerFile)) found.push_back(name);
    }
    return found;
  }

  TempDir root_;
  FixedClock clock_;
};

TEST_F(AtomicSaveTest, ASaveCutOffAtAnyStepLeavesTheWholeOldOrTheWholeNewSet) {
  int steps = 0;
  {  // how many operations a whole save takes
    SchoolData data(root_.path());
    OpenProgramSet(data, clock_);
    Fill(data, 2);
    FailingFileSystem counting(1'000'000);
    SaveAll(data, {}, counting);
    steps = counting.used();
  }
  ASSERT_GT(steps, 20);
  bool saw_old = false, saw_new = false;
  for (int budget = 0; budget <= steps; ++budget) {
    SCOPED_TRACE("cut off after " + std::to_string(budget) + " operations");
    SchoolData data(root_.path());
    OpenProgramSet(data, clock_);
    Fill(data, 3);
    SaveAll(data);
    Fill(data, 4);
    FailingFileSystem failing(budget);
    if (budget < steps) {
      EXPECT_THROW(SaveAll(data, {}, failing), IoError);
    } else {
      SaveAll(data, {}, failing);
    }
    const int generation = GenerationOnDisk();
    EXPECT_TRUE(generation == 3 || generation == 4) << generation;
    saw_old |= generation == 3;
    saw_new |= generation == 4;
    EXPECT_EQ(LeftOvers(), std::vector<std::string>()) << "the open removes what the cut left";
  }
  EXPECT_TRUE(saw_old && saw_new);
}

TEST_F(AtomicSaveTest, OnceTheMarkerIsWrittenTheNextOpenFinishesTheSave) {
  SchoolData data(root_.path());
  OpenProgramSet(data, clock_);
  Fill(data, 1);
  SaveAll(data);
  Fill(data, 5);
  // Temporary files (9 writes) and folder syncs pass, then the marker's own write and rename.
  FailingFileSystem failing(1'000'000);
  SaveAll(data, {}, failing);
  const int whole = failing.used();
  // Find the first budget after which the new set wins: everything before it must be old.
  int first_new = -1;
  for (int budget = 0; budget < whole && first_new < 0; ++budget) {
    SchoolData again(root_.path());
    OpenProgramSet(again, clock_);
    Fill(again, 1);
    SaveAll(again);
    Fill(again, 5);
    FailingFileSystem cut(budget);
    EXPECT_THROW(SaveAll(again, {}, cut), IoError);
    if (GenerationOnDisk() == 5) first_new = budget;
  }
  ASSERT_GT(first_new, 9) << "not before every temporary file is written";
}

TEST_F(AtomicSaveTest, AWholeSaveLeavesNoTemporaryFileOrMarker) {
  SchoolData data(root_.path());
  OpenProgramSet(data, clock_);
  Fill(data, 2);
  SaveAll(data);
  EXPECT_EQ(LeftOvers(), std::vector<std::string>());
  EXPECT_EQ(GenerationOnDisk(), 2);
}

TEST_F(AtomicSaveTest, AMarkerThatIsNotWholeTookNoEffect) {
  SchoolData data(root_.path());
  OpenProgramSet(data, clock_);
  Fill(data, 2);
  SaveAll(data);
  const std::filesystem::path lesson = data.set_folder / "lesson.prg";
  testing::WriteBytes(TemporaryFileOf(lesson), "");
  testing::WriteBytes(data.paths.data_root / kCommitMarkerFile,
                      "ORVANTA-SAVE 1\nQuillen/Orvanta/01/lesson.prg\n");  // no END
  EXPECT_EQ(GenerationOnDisk(), 2);
  EXPECT_EQ(LeftOvers(), std::vector<std::string>());
}

}  // namespace
}  // namespace orvanta
