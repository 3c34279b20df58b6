/*
 * Tests the import screen TTransForm: OK imports old-format lesson records from an archive the
 * user picked or, when the path is empty, from a default folder under the drive root, then saves
 * the set and closes with kOk. The fixture replaces the file chooser with a lambda that records
 * the filter it was given and returns chosen_, where an empty optional stands for a cancelled
 * chooser. Cases cover missing old files, a damaged archive, the path field's length rule, a set
 * that already holds data, and cancel.
 */
#include "app/trans_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "archive/archive_error.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "support/app_harness.h"
#include "support/byte_fixture.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// lesson.prg2: 186-byte records; number at 0, name at 2, short name at 33, weekly hours at 46,
// block lengths at 50..56.
std::string OldLesson(int number, const std::string& name, int weekly_hours) {
  // Only the fields the import reads are set: number, name, the first three letters as the short
  // name, and weekly hours; one block length equal to the weekly hours is written at offset 50.
  ByteFixture record(186);
  record.Byte(0, number).String(2, name).String(33, name.substr(0, 3)).Byte(46, weekly_hours);
  record.Byte(50, weekly_hours);
  return record.bytes();
}

class TransFormTest : public ::testing::Test {
 protected:
  void SetUp() override { h_.OpenSet(); }

  fs::path OldFolder() const { return h_.drive_root / "quillen" / "orvanta" / "program1"; }

  AppHarness h_;
  std::optional<std::string> chosen_;
  // form_ is declared after h_ and chosen_, which it uses; the lambda reads chosen_ and writes
  // filter_ only when OpenBtnClick calls it, after the whole fixture is built.
  TTransForm form_{h_.app, [this](std::string_view filter) {
                     filter_ = std::string(filter);
                     return chosen_;
                   }};
  std::string filter_;
};

// Two old lessons become two set records, and the lesson file on disk is exactly two LessonType
// records long; each missing old file is logged under "TTransForm", while the user gets a single
// message that names clss.prg2.
TEST_F(TransFormTest, WithoutAFileNameTheOldDefaultFolderIsImportedAndSaved) {
  fs::create_directories(OldFolder());
  WriteBytes(OldFolder() / "LESSON.PRG2", OldLesson(3, "FIZIK", 2) + OldLesson(4, "KIMYA", 1));
  form_.OkBtnClick();

  ASSERT_EQ(h_.data.lessons.Count(), 2);
  EXPECT_NE(h_.data.lessons.Find(3), nullptr);
  EXPECT_EQ(h_.data.lessons.Find(3)->Lesson.Text(), "FIZIK");
  EXPECT_EQ(ReadBytes(SetFile(h_.data, kLessonFile)).size(), 2 * sizeof(LessonType));
  EXPECT_TRUE(form_.closed());
  EXPECT_EQ(form_.result(), ScreenResult::kOk);
  // The other old files are missing: the user is told, and the log has each note.
  ASSERT_EQ(h_.ui.Messages().size(), 1u);
  EXPECT_NE(h_.ui.Messages()[0].find("clss.prg2"), std::string::npos);
  bool logged = false;
  for (const auto& line : h_.log.lines) logged |= line.unit == "TTransForm";
  EXPECT_TRUE(logged);
}

// The chooser is offered only zip files; the exception escapes OkBtnClick after the screen has
// already closed with kOk, and no lesson is imported.
TEST_F(TransFormTest, ADamagedOldArchiveIsReportedAfterTheScreenClosedWithOk) {
  const fs::path archive = h_.drive_root / "eski.zip";
  WriteBytes(archive, "bu bir arşiv değil");
  chosen_ = archive.string();
  form_.OpenBtnClick();
  EXPECT_EQ(filter_, "zip dosyası|*.zip");
  EXPECT_EQ(form_.Edit1(), archive.string());

  EXPECT_THROW(form_.OkBtnClick(), DamagedArchiveError);
  EXPECT_TRUE(form_.closed());
  EXPECT_EQ(form_.result(), ScreenResult::kOk);
  EXPECT_TRUE(h_.data.lessons.Empty());
}

// Typing is cut at 12 characters, but a longer path set by the chooser can be shortened by editing
// without being cut to 12; a cancelled chooser leaves the field as it was.
TEST_F(TransFormTest, TypingStopsAtTwelveCharactersButAChosenPathCanBeEditedDown) {
  form_.Edit1Change("abcdefghijklmnop");
  EXPECT_EQ(form_.Edit1(), "abcdefghijkl");
  chosen_ = "/uzun/bir/klasör/eski.zip";
  form_.OpenBtnClick();
  form_.Edit1Change("/uzun/bir/klasör/eski.zi");
  EXPECT_EQ(form_.Edit1(), "/uzun/bir/klasör/eski.zi");
  chosen_.reset();
  form_.OpenBtnClick();  // cancelled: the field stays
  EXPECT_EQ(form_.Edit1(), "/uzun/bir/klasör/eski.zi");
}

// The set already holds one lesson, so OK imports nothing and the screen stays open.
TEST_F(TransFormTest, ASetThatHoldsDataIsNeverImportedInto) {
  LessonType lesson = SetDefaults(h_.data.lessons);
  lesson.Lesson.SetText("TARİH");
  Insert(h_.data, lesson);
  fs::create_directories(OldFolder());
  WriteBytes(OldFolder() / "LESSON.PRG2", OldLesson(3, "FIZIK", 2));
  form_.OkBtnClick();
  ASSERT_EQ(h_.data.lessons.Count(), 1);
  EXPECT_EQ(h_.data.lessons.At(0).Lesson.Text(), "TARİH");
  EXPECT_FALSE(form_.closed());
}

TEST_F(TransFormTest, IptalClosesWithCancel) {
  form_.CancelBtnClick();
  EXPECT_EQ(form_.result(), ScreenResult::kCancel);
  EXPECT_TRUE(form_.closed());
}

}  // namespace
}  // namespace orvanta::testing
