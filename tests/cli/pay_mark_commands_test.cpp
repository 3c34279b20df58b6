// "pay-link", "class-teacher" and "pay-mark" on a placed demo school, checked through the record
// files the commands save.

#include <gtest/gtest.h>

#include "cli/command_runner.h"
#include "data/program_set_io.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

class PayMarkCommandsTest : public ::testing::Test {
 protected:
  // Each test builds and auto-places its own four-class demo school, because these commands change
  // the saved records.
  void SetUp() override {
    ASSERT_EQ(Run({"demo", "--classes", "4"}).exit_code, 0);
    ASSERT_EQ(Run({"autoplace"}).exit_code, 0);
  }
  CommandResult Run(const std::vector<std::string>& args) { return RunCommand(root_.path(), args); }
  // The open set as its files hold it.
  std::unique_ptr<SchoolData> Saved() {
    // A fresh SchoolData on each call, so every check sees what the last command saved rather than
    // state held in memory.
    auto data = std::make_unique<SchoolData>(root_.path());
    OpenProgramSet(*data, SystemClock());
    return data;
  }
  // A free slot of teacher 1 from Monday on, latest hour first.
  std::pair<int, int> FreeSlot() {
    const std::unique_ptr<SchoolData> saved = Saved();
    const TeacherType& teacher = *saved->teachers.Find(1);
    // Days 1 to 5 and hours 12 down to 1; {0, 0} means teacher 1 has no slot where both Cm and Dd
    // are zero, which the test treats as a failure.
    for (int d = 1; d <= 5; ++d) {
      for (int h = 12; h >= 1; --h) {
        if (teacher.Cm(d, h) == 0 && teacher.Dd(d, h) == 0) return {d, h};
      }
    }
    return {0, 0};
  }

  TempDir root_;
};

TEST_F(PayMarkCommandsTest, PayLinkSetsAndClearsTheCategoryOfALesson) {
  struct Case {
    const char* category;
    int exit_code;
    int pl_after;
  };
  // The cases run in order on lesson 1: 11 is stored, the refused 10, 30 and 31 leave 11 in place,
  // 0 clears it and 2 is stored.
  const Case cases[] = {{"11", 0, 11}, {"10", 1, 11}, {"30", 1, 11},
                        {"31", 1, 11}, {"0", 0, 0},   {"2", 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(Run({"pay-link", "1", c.category}).exit_code, c.exit_code);
    EXPECT_EQ(Saved()->lessons.Find(1)->Pl, c.pl_after);
  }
}

TEST_F(PayMarkCommandsTest, PayMarkTogglesAFreeSlotAndRefusesALessonSlot) {
  const auto [d, h] = FreeSlot();
  ASSERT_GT(d, 0);
  EXPECT_EQ(
      Run({"pay-mark", "1", std::to_string(d), std::to_string(h), "--category", "13"}).exit_code,
      0);
  EXPECT_EQ(Saved()->teachers.Find(1)->Dd(d, h), 13);
  // The same call without --category clears the slot it marked, so Dd returns to 0.
  EXPECT_EQ(Run({"pay-mark", "1", std::to_string(d), std::to_string(h)}).exit_code, 0);
  EXPECT_EQ(Saved()->teachers.Find(1)->Dd(d, h), 0);

  const std::unique_ptr<SchoolData> saved = Saved();
  const TeacherType& teacher = *saved->teachers.Find(1);
  for (int day = 1; day <= 5; ++day) {
    for (int hour = 1; hour <= 12; ++hour) {
      // Only the first slot with a nonzero Cm is tried, because the test returns after it.
      if (teacher.Cm(day, hour) == 0) continue;
      EXPECT_EQ(Run({"pay-mark", "1", std::to_string(day), std::to_string(hour)}).exit_code, 1);
      return;
    }
  }
}

TEST_F(PayMarkCommandsTest, ClassTeacherIsRefusedForATeacherWithLessons) {
  const std::string before = ReadBytes(SetFile(*Saved(), kTeacherFile));
  const CommandResult refused = Run({"class-teacher", "1"});
  EXPECT_EQ(refused.exit_code, 1);
  // The refusal must leave the teacher file byte for byte as it was.
  EXPECT_EQ(ReadBytes(SetFile(*Saved(), kTeacherFile)), before);
}

}  // namespace
}  // namespace orvanta::testing
