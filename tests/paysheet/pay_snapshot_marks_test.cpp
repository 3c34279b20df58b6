// Taking pay marks from a pay snapshot ("YEDEKTEN EK DERS AL"), on lists and through the dialog
// the pay sheet opens.

#include "paysheet/pay_snapshot_marks.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "data/record_defaults.h"
#include "data/record_file.h"
#include "paysheet/ayar_al_form.h"
#include "paysheet/pay_snapshots.h"
#include "paysheet/pl_dis_form.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

TeacherType SnapshotTeacher(int no, const char* name, const char* short_name = "") {
  TeacherType teacher{};
  FillDefaults(teacher);
  teacher.No = no;
  teacher.Name.SetText(name);
  teacher.SName.SetText(short_name);
  return teacher;
}

void PlaceLessonMark(TeacherType& teacher, int d, int h, int category, int count = 1) {
  teacher.Cm(d, h) = 1;
  teacher.Dd(d, h) = category;
  teacher.Pl(d, h) = count;
}

TEST(TakePayMarksTest, CopiesTheMarksOfTheSnapshotTeachersLessonSlotsByName) {
  SchoolData data("");
  TeacherType ayse = SnapshotTeacher(1, "AYŞE KAYA");
  PlaceLessonMark(ayse, 1, 1, 1);
  ayse.Dd(2, 9) = 11;  // the open set's own mark on a free slot
  ayse.Pl(2, 9) = 2;
  data.teachers.Append(ayse);
  data.teachers.Append(SnapshotTeacher(2, "ALİ UYSAL"));

  RecordList<TeacherType> snapshot;
  TeacherType old_ayse = SnapshotTeacher(7, "AYŞE KAYA");
  PlaceLessonMark(old_ayse, 1, 1, 4);      // was an extra lesson
  PlaceLessonMark(old_ayse, 3, 5, 13, 2);  // an exam duty held in a lesson slot then
  old_ayse.Dd(2, 9) = 0;                   // free slots of the snapshot give nothing
  old_ayse.Dd(4, 4) = 7;                   // nor marks of free slots
  old_ayse.Pl(4, 4) = 1;
  snapshot.Append(old_ayse);
  TeacherType left = SnapshotTeacher(8, "VELİ DEMİR", "V.DEMİR");
  PlaceLessonMark(left, 5, 6, 1);
  snapshot.Append(left);
  TeacherType twin = SnapshotTeacher(9, "AYŞE KAYA");  // only the first of a name counts
  PlaceLessonMark(twin, 1, 2, 9);
  snapshot.Append(twin);

  const TakenPayMarks taken = TakePayMarks(data, snapshot);
  EXPECT_EQ(taken.added_teachers, 1);
  EXPECT_EQ(taken.copied_slots, 3);  // Ayşe's two, the added teacher's one

  const TeacherType& now = *data.teachers.Find(1);
  EXPECT_EQ(now.Dd(1, 1), 4);
  EXPECT_EQ(now.Dd(3, 5), 13);
  EXPECT_EQ(now.Pl(3, 5), 2);
  EXPECT_EQ(now.Cm(3, 5), 0);  // marks only; the timetable is the open set's
  EXPECT_EQ(now.Dd(2, 9), 11);
  EXPECT_EQ(now.Pl(2, 9), 2);
  EXPECT_EQ(now.Dd(4, 4), 0);
  EXPECT_EQ(now.Dd(1, 2), 0);

  const TeacherType& ali = *data.teachers.Find(2);
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) EXPECT_EQ(ali.Dd(d, h), 0);
  }
  ASSERT_EQ(data.teachers.Count(), 3);
  const TeacherType* added = nullptr;
  for (const TeacherType& teacher : data.teachers) {
    if (teacher.Name.Text() == "VELİ DEMİR") added = &teacher;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->No, 3);  // the smallest free number, not the snapshot's
  EXPECT_EQ(added->SName.Text(), "V.DEMİR");
  EXPECT_EQ(added->Cm(5, 6), 0);
  EXPECT_EQ(added->Dd(5, 6), 1);
}

class AyarAlFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.OpenSet();
    TeacherType teacher = SnapshotTeacher(1, "AYŞE KAYA");
    teacher.PX1(1) = 15;
    for (int d = 1; d <= 5; ++d) {
      for (int h = 1; h <= 4; ++h) PlaceLessonMark(teacher, d, h, 1);
    }
    h_.data.teachers.Append(teacher);
  }
  TeacherType& Ayse() { return *h_.data.teachers.Find(1); }
  std::filesystem::path Snapshot() { return h_.data.paths.PayFolder(2024) / "09.09.2024.rar"; }
  void TakeSnapshot() {
    SavePaySnapshot(h_.data, h_.data.paths.PayFolder(2024), "09.09.2024",
                    [this] { h_.app.SaveAll(); });
  }
  // The dialog of the pop-up picks the first snapshot and clicks "Tamam".
  void AnswerWithTamam() {
    h_.ui.OnEditDialog([](EditDialog& dialog) {
      dialog.OkBtnClick();
      return dialog.closed() ? dialog.result() : ScreenResult::kCancel;
    });
  }

  AppHarness h_;
};

TEST_F(AyarAlFormTest, ThePopupTakesTheMarksWritesTheTeacherFileAndRecounts) {
  Ayse().Dd(1, 1) = 13;  // the period of the snapshot had an exam duty in this lesson hour
  TakeSnapshot();
  Ayse().Dd(1, 1) = 1;
  TPlDisForm sheet(h_.app);
  sheet.FormActivate();
  AnswerWithTamam();
  sheet.YEDEKTENEKDERSAL1Click();
  EXPECT_EQ(Ayse().Dd(1, 1), 13);
  // 19 lesson hours left against the quota of 15: the recount made 4 of them extra lessons.
  int extra = 0;
  for (int d = 1; d <= 5; ++d) {
    for (int h = 1; h <= 4; ++h) extra += Ayse().Dd(d, h) == 4;
  }
  EXPECT_EQ(extra, 4);
  RecordList<TeacherType> written;
  LoadList(written, SetFile(h_.data, kTeacherFile));
  EXPECT_EQ(written.Find(1)->Dd(1, 1), 13);
  EXPECT_EQ(h_.ui.Messages().back(), "Ek dersler \"09.09.2024.rar\" yedeğinden alındı.");
}

TEST_F(AyarAlFormTest, ADamagedSnapshotChangesNothingAndSaysSo) {
  TakeSnapshot();
  std::string bytes = ReadBytes(Snapshot());
  bytes[bytes.size() / 2] ^= 0x5A;
  WriteBytes(Snapshot(), bytes);
  Ayse().Dd(6, 9) = 11;  // in memory only
  const TeacherType before = Ayse();
  const std::string file_before = ReadBytes(SetFile(h_.data, kTeacherFile));

  TAyarAlForm dialog(h_.app);
  dialog.OkBtnClick();
  EXPECT_FALSE(dialog.closed());
  EXPECT_EQ(std::memcmp(&Ayse(), &before, sizeof before), 0);
  EXPECT_EQ(h_.data.teachers.Count(), 1);
  EXPECT_EQ(ReadBytes(SetFile(h_.data, kTeacherFile)), file_before);
  ASSERT_EQ(h_.ui.Messages().size(), 1u);
  EXPECT_EQ(h_.ui.Messages()[0].rfind(kDamagedMarksSnapshotMessage, 0), 0u);
}

TEST_F(AyarAlFormTest, WithoutSnapshotsThePopupSaysHowToMakeOne) {
  TPlDisForm sheet(h_.app);
  sheet.FormActivate();
  sheet.YEDEKTENEKDERSAL1Click();
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kNoPaySnapshotMessage});
}

}  // namespace
}  // namespace orvanta::testing
