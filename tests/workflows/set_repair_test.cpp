// Full file maintenance of a set that does not open: the damaged files are kept, what can be read
// is kept, every repair is reported, and the set opens and is sound afterwards.

#include "workflows/set_repair.h"

#include <gtest/gtest.h>

#include "archive/restore_archive.h"
#include "data/write_guard.h"
#include "school_fixture.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

class SetRepairTest : public SchoolTest {
 protected:
  SetRepairTest() {
    const int lesson = AddLesson("BİY", 2);
    const int other = AddLesson("MAT", 1);
    const int clss = AddClass("9A");
    const int teacher = AddTeacher("AYŞE");
    placed_ = AddClassLesson(lesson, {clss}, {teacher});
    dangling_ = AddClassLesson(other, {clss}, {teacher});
    Place(placed_, 1, 1, 2);
    SaveAll(data());
    folder_ = data().set_folder;
    // MAT (second in name order) gets the No of BİY: lesson.prg no longer opens.
    std::string lessons = ReadBytes(folder_ / "lesson.prg");
    const std::string first = lessons.substr(0, 4);
    lessons.replace(sizeof(LessonType), 4, first);
    WriteBytes(folder_ / "lesson.prg", lessons);
    damaged_ = FolderContent(folder_);
    data_ = std::make_unique<SchoolData>(root_.path());
  }

  int placed_ = 0, dangling_ = 0;
  fs::path folder_;
  std::map<std::string, std::string> damaged_;
};

TEST_F(SetRepairTest, TheDamagedSetIsKeptRepairedReportedAndOpensSound) {
  EXPECT_THROW(OpenProgramSet(data(), clock_), DamagedFileError);

  const SetRepairReport report = RepairUnopenedSet(data(), clock_);

  ASSERT_TRUE(SetIsOpen(data()));
  EXPECT_EQ(report.archive.parent_path(), BackupFolder(folder_));
  EXPECT_EQ(report.archive.filename().string(), "bozuk-2024x03x05x14x07x09x042.zip");
  ASSERT_EQ(report.notes.size(), 2u);
  EXPECT_EQ(report.notes[0],
            "\"lesson.prg\" 2. kayıt: tekrar eden kayıt numarası (1); kayıt alınmadı.");
  EXPECT_EQ(report.notes[1], "1 sınıf dersi, dersi ya da sınıfları artık olmadığı için silindi.");
  const std::string message = RepairMessage(report);
  EXPECT_NE(message.find("bozuk-2024x03x05x14x07x09x042.zip"), std::string::npos) << message;

  SchoolData reopened(root_.path());
  OpenProgramSet(reopened, clock_);
  EXPECT_EQ(reopened.lessons.Count(), 1);
  EXPECT_EQ(reopened.commons.Count(), 1);
  EXPECT_TRUE(reopened.commons.Has(placed_));
  EXPECT_FALSE(reopened.commons.Has(dangling_));
  EXPECT_EQ(reopened.commons.Find(placed_)->Pt, 2) << "placed hours that still fit stay placed";
  EXPECT_EQ(CheckInvariants(reopened), "");

  // Nothing is lost: the archive holds the damaged files as they were.
  TempDir unpacked;
  RestoreArchive(unpacked.path(), report.archive);
  for (const char* name : {"lesson.prg", "common.prg", "teacher.prg", "option.prg"}) {
    EXPECT_EQ(ReadBytes(unpacked.path() / name), damaged_.at(name)) << name;
  }
  EXPECT_TRUE(fs::exists(fs::path(report.archive).replace_extension(".prg")));
}

TEST_F(SetRepairTest, ReadOnlyDataIsNotRepaired) {
  data().read_only = true;
  EXPECT_THROW(RepairUnopenedSet(data(), clock_), WriteRefusedError);
  EXPECT_EQ(FolderContent(folder_), damaged_);
}

}  // namespace
}  // namespace orvanta::testing
