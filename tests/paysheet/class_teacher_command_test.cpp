// The pay sheet's pop-up "SINIF ÖĞRETMENİ" on the selected teacher.

#include <gtest/gtest.h>

#include "data/record_defaults.h"
#include "paysheet/pl_dis_form.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

// Two teachers with staff status 1: No 1 has one marked class lesson on Monday hour 1 and No 2 has
// none, so the command can be tried on both cases.
class ClassTeacherCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.OpenSet();
    Add(1, "AYŞE KAYA", true);
    Add(2, "ALİ UYSAL", false);
    // Activated only after both teachers are added, so the sheet starts from both records.
    sheet_.FormActivate();
  }
  void Add(int no, const char* name, bool with_lesson) {
    TeacherType teacher{};
    FillDefaults(teacher);
    teacher.No = no;
    teacher.Name.SetText(name);
    teacher.PX1(6) = 1;
    if (with_lesson) {
      teacher.Cm(1, 1) = 1;
      teacher.Dd(1, 1) = 1;
      teacher.Pl(1, 1) = 1;
    }
    h_.data.teachers.Append(teacher);
  }

  AppHarness h_;
  TPlDisForm sheet_{h_.app};
};

TEST_F(ClassTeacherCommandTest, WorksOnATeacherWithoutLessonHoursAndRecountsAtOnce) {
  sheet_.SelectTeacher(1);
  // Teacher 1 already has a lesson hour, so the command is disabled, and the click below must
  // leave Monday hour 2 unmarked.
  EXPECT_FALSE(sheet_.SINIFRETMEN1Enabled());
  sheet_.SINIFRETMEN1Click();
  EXPECT_EQ(h_.data.teachers.Find(1)->Dd(1, 2), 0);

  sheet_.SelectTeacher(2);
  ASSERT_TRUE(sheet_.SINIFRETMEN1Enabled());
  sheet_.SINIFRETMEN1Click();
  const TeacherType& ali = *h_.data.teachers.Find(2);
  EXPECT_EQ(ali.PX1(1), 18);
  EXPECT_EQ(sheet_.SummaryText(), "30 Ders");
  EXPECT_FALSE(sheet_.SINIFRETMEN1Enabled());  // a second click would double nothing
  // The recount marks the hours beyond the new quota as category 4: 30 - 18 = 12 of the Monday to
  // Friday hours 1..6.
  int extra = 0;
  for (int d = 1; d <= 5; ++d) {
    for (int h = 1; h <= 6; ++h) extra += ali.Dd(d, h) == 4;
  }
  EXPECT_EQ(extra, 12);  // recounted: 30 hours against 18
}

}  // namespace
}  // namespace orvanta::testing
