/*
 * Checks copying one program set's record files into the open set through TProgCopyForm and
 * CopyProgramSetIntoOpenSet. SetUp creates a second set named KAYNAK filled with a MATEMATIK
 * lesson and six days, fills set 1 with FIZIK and five days, then makes set 1 current and opens
 * it, so each test starts in set 1 with source_ holding the other set's number. RecordFiles reads
 * the seven copied files so results are compared byte for byte.
 */
#include <gtest/gtest.h>

#include "app/prog_copy_form.h"
#include "app/program_sets.h"
#include "base/io_error.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "record_bytes.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

// The record files a copy must carry over; RecordFiles reads exactly these.
constexpr const char* kCopiedFiles[] = {"option.prg",  "lesson.prg", "clss.prg", "room.prg",
                                        "teacher.prg", "common.prg", "duty.prg"};

class ProgramCopyTest : public ::testing::Test {
 protected:
  // The source is filled first; set 1 is made current and opened last, so h_.data holds set 1.
  void SetUp() override {
    h_.OpenSet();
    source_ = h_.AddProgramSet("KAYNAK");
    FillSet(source_, "MATEMATIK", 6);
    FillSet(1, "FIZIK", 5);
    MakeCurrent(1);
    h_.OpenSet();
  }

  // Opens the set, gives it a lesson, a class, a room, a teacher, a duty place and a day count,
  // and saves it.
  void FillSet(int no, const char* lesson, int days) {
    // Makes the set current before opening so that set no is the one filled and saved.
    MakeCurrent(no);
    h_.OpenSet();
    LessonType l = SetDefaults(h_.data.lessons);
    l.Lesson.SetText(lesson);
    Insert(h_.data, l);
    Insert(h_.data, SetDefaults(h_.data.classes));
    Insert(h_.data, SetDefaults(h_.data.rooms));
    Insert(h_.data, SetDefaults(h_.data.teachers));
    Insert(h_.data, SetDefaults(h_.data.duties));
    h_.data.option.days_in_use = static_cast<uint8_t>(days);
    h_.app.SaveAll();
  }

  void MakeCurrent(int no) {
    // Exactly one set is marked current, and the list is saved so the next open reads it.
    for (ProgType& set : h_.data.progs) set.Current = set.No == no ? 1 : 0;
    SaveProgList(h_.data);
  }

  std::map<std::string, std::string> RecordFiles(int no) const {
    std::map<std::string, std::string> files;
    for (const char* name : kCopiedFiles) {
      files[name] = ReadBytes(h_.data.paths.SetFolder(no) / name);
    }
    return files;
  }

  AppHarness h_;
  int source_ = 0;
};

// The list shows the other sets; the labels join the source set's name with " deki bilgiler" and
// the open set's name with " ye kopyalanacak".
TEST_F(ProgramCopyTest, ListsEveryOtherSetAndNamesSourceAndDestination) {
  TProgCopyForm form(h_.app);
  form.FormActivate();
  EXPECT_EQ(form.RowCount(), 2);
  EXPECT_EQ(form.Cell(0, 1), "1");
  EXPECT_EQ(form.Cell(1, 1), "KAYNAK");
  EXPECT_EQ(form.SourceNo(), source_);
  EXPECT_EQ(form.SourceLabel(), "KAYNAK deki bilgiler");
  EXPECT_EQ(form.DestinationLabel(), "HAFTALIK DERS PROGRAMI ye kopyalanacak");
}

// After OK, set 1's record files match the source's, the source folder is unchanged, and set 1
// stays current in prog.prg.
TEST_F(ProgramCopyTest, CopyingSetTwoIntoOpenSetOneGivesSetOneItsDataAndLeavesSetTwoAlone) {
  const auto source_before = FilesBelow(h_.data.paths.SetFolder(source_));
  const auto source_records = RecordFiles(source_);

  TProgCopyForm form(h_.app);
  form.FormActivate();
  form.OkBtnClick();
  EXPECT_TRUE(form.closed());
  EXPECT_EQ(form.result(), ScreenResult::kOk);

  EXPECT_EQ(RecordFiles(1), source_records);
  EXPECT_EQ(FilesBelow(h_.data.paths.SetFolder(source_)), source_before);
  const std::string prog = ReadBytes(h_.data.paths.data_root / "prog.prg");
  EXPECT_EQ(ProgCurrentAt(prog, 0), 1);
  EXPECT_EQ(ProgCurrentAt(prog, 1), 0);

  // The activation that follows opens set 1 with set 2's data.
  h_.OpenSet();
  EXPECT_EQ(h_.data.open_set_no, 1);
  EXPECT_EQ(h_.data.lessons.At(0).Lesson.Text(), "MATEMATIK");
  EXPECT_EQ(h_.data.option.days_in_use, 6);
}

// The backup is taken in set 1's folder, the open set's, not in the source's.
TEST_F(ProgramCopyTest, TheAutomaticBackupIsTakenInTheOpenSetsFolder) {
  std::vector<std::filesystem::path> backed_up;
  h_.app.hooks.automatic_backup = [&](SchoolData& data) { backed_up.push_back(data.set_folder); };
  CopyProgramSetIntoOpenSet(h_.app, source_);
  EXPECT_EQ(backed_up, std::vector<std::filesystem::path>{h_.data.paths.SetFolder(1)});
}

TEST_F(ProgramCopyTest, ADamagedSourceLeavesTheOpenSetCurrentAndItsFilesUnchanged) {
  // A lesson file that is not a whole number of records is read as far as it goes; a No out of
  // range is damage.
  std::string lesson = ReadBytes(h_.data.paths.SetFolder(source_) / "lesson.prg");
  // Writing 0x7f into the first two bytes gives the first lesson a No out of range.
  lesson[0] = '\x7f';
  lesson[1] = '\x7f';
  WriteBytes(h_.data.paths.SetFolder(source_) / "lesson.prg", lesson);
  const auto open_before = RecordFiles(1);

  // The copy fails with IoError before anything changes: set 1's files, the current flags and the
  // lesson in memory stay as they were.
  EXPECT_THROW(CopyProgramSetIntoOpenSet(h_.app, source_), IoError);

  EXPECT_EQ(RecordFiles(1), open_before);
  const std::string prog = ReadBytes(h_.data.paths.data_root / "prog.prg");
  EXPECT_EQ(ProgCurrentAt(prog, 0), 1);
  EXPECT_EQ(ProgCurrentAt(prog, 1), 0);
  EXPECT_EQ(h_.data.lessons.At(0).Lesson.Text(), "FIZIK");
}

}  // namespace
}  // namespace orvanta::testing
