/*
 * Runs 40 seeded random schools through every arrangement command. Each school has three teachers
 * and five classes of four lessons; the lessons are placed where they fit, and about one placed
 * block in six is made immovable. The test then records the placed hours and fixed slots and
 * checks each command against them. A command that does not succeed is also checked against a
 * snapshot taken just before it.
 */
#include <random>

#include "engine/arrangement.h"
#include "engine/arrangement_fixture.h"
#include "engine/placement_settings.h"
#include "engine/placement_tests.h"

namespace orvanta::testing {
namespace {

// Random schools, every command for every teacher: the invariants hold after each command, no
// class lesson gains or loses hours, fixed blocks never move, and a command that fails or does
// nothing leaves every record byte-identical.
class ArrangementSoundnessTest : public ArrangementTest,
                                 public ::testing::WithParamInterface<unsigned> {
 protected:
  void BuildRandomSchool(std::mt19937& random) {
    teachers_ = {teacher_, school_.AddTeacher(), school_.AddTeacher()};
    // Each form lists block lengths, and a lesson's hours are their sum: for example {2, 1} gives
    // a three-hour lesson in two blocks.
    const std::vector<std::vector<int>> forms = {{1}, {2}, {1, 1}, {2, 1}, {2, 2}, {3}, {1, 1, 1}};
    for (int clss = 0; clss < 5; ++clss) {
      const int class_no = school_.AddClass();
      for (int k = 0; k < 4; ++k) {
        const std::vector<int>& form = forms[random() % forms.size()];
        int hours = 0;
        for (const int n : form) hours += n;
        const int lesson = school_.AddLesson(hours, form);
        // Dv is set at random, so both of its values occur across the seeds.
        school_.Lesson(lesson).Dv = random() % 2 == 0;
        commons_.push_back(
            school_.AddCommon(lesson, {class_no}, {teachers_[random() % teachers_.size()]}));
      }
    }
  }

  void PlaceRandomly(std::mt19937& random) {
    for (const int c : commons_) {
      // LF(k) is the length of block k; the loop stops at the first zero or after seven blocks.
      for (int k = 1; k <= 7 && school_.Common(c).LF(k) > 0; ++k) {
        const int n = school_.Common(c).LF(k);
        for (int tries = 0; tries < 30; ++tries) {
          const int d = 1 + static_cast<int>(random() % 5);
          // h runs from 1 to 8 - n, so a block ends by hour 7 at the latest; for n = 3, h is 1 to
          // 5.
          const int h = 1 + static_cast<int>(random() % (8 - n));
          // A day where the lesson already has hours, closed hours, or a clash is skipped; after
          // 30 tries the block is left unplaced.
          if (school_.Common(c).LTP(d) > 0 || !HoursOpen(data(), c, d, h, n) ||
              !BlockFree(data(), c, d, h, n)) {
            continue;
          }
          ASSERT_TRUE(PlaceBlock(data(), setup_, c, d, h, n));
          // About one placed block in six becomes immovable, and FixedSlots records those slots.
          if (random() % 6 == 0) SetBlockSlotsMovable(data(), c, d, h, n, false);
          break;
        }
      }
    }
  }

  std::vector<int> PlacedHours() {
    std::vector<int> placed;
    for (const int c : commons_) placed.push_back(school_.Common(c).Pt);
    return placed;
  }

  // Every fixed slot of every teacher with what it holds.
  std::vector<std::tuple<int, int, int, int>> FixedSlots() {
    std::vector<std::tuple<int, int, int, int>> fixed;
    for (const int t : teachers_) {
      for (int d = 1; d <= 5; ++d) {
        for (int h = 1; h <= kHours; ++h) {
          // A slot counts as fixed when it holds a common number above zero and is not movable.
          if (Teacher(t).Cm(d, h) > 0 && !Teacher(t).Mv(d, h)) {
            fixed.emplace_back(t, d, h, Teacher(t).Cm(d, h));
          }
        }
      }
    }
    return fixed;
  }

  void ExpectSoundAfter(const std::string& what, ArrangementOutcome outcome,
                        const std::string& before) {
    SCOPED_TRACE(what);
    EXPECT_EQ(CheckInvariants(data()), "");
    EXPECT_EQ(PlacedHours(), placed_);
    EXPECT_EQ(FixedSlots(), fixed_);
    // Only an outcome other than kSucceeded must leave every record byte-identical; a successful
    // command may move blocks.
    if (outcome != ArrangementOutcome::kSucceeded) {
      EXPECT_TRUE(Snapshot() == before);
    }
  }

  std::vector<int> teachers_;
  std::vector<int> commons_;
  std::vector<int> placed_;
  std::vector<std::tuple<int, int, int, int>> fixed_;
};

TEST_P(ArrangementSoundnessTest, EveryCommandKeepsTheTimetableSound) {
  std::mt19937 random(GetParam());
  BuildRandomSchool(random);
  PlaceRandomly(random);
  ASSERT_EQ(CheckInvariants(data()), "");
  placed_ = PlacedHours();
  fixed_ = FixedSlots();
  data().option.attempts_bound = 3;
  // The third argument alternates between 0 and 1 with the seed's parity, so both values are
  // tested.
  Arrangement arrangement(data(), control_, static_cast<int>(GetParam() % 2));
  for (const int t : teachers_) {
    const std::string name = "teacher " + std::to_string(t);
    // A fresh snapshot before each command makes every byte comparison apply to that command
    // alone.
    std::string before = Snapshot();
    ExpectSoundAfter(name + " gaps", arrangement.RemoveGaps(t), before);
    before = Snapshot();
    ExpectSoundAfter(name + " lone days", arrangement.RemoveLoneDays(t), before);
    before = Snapshot();
    const int32_t maximum = RunValueOf(Teacher(t), RunValue::kDailyMaximum);
    const ArrangementOutcome balanced = arrangement.BalanceDailyLoads(t);
    // With nothing to run the teacher keeps the target as daily maximum; nothing else changes.
    if (balanced == ArrangementOutcome::kNothingRun) {
      // Putting back the earlier maximum undoes the one change kNothingRun is allowed, so the byte
      // comparison below can hold.
      RunValueOf(Teacher(t), RunValue::kDailyMaximum) = maximum;
    }
    ExpectSoundAfter(name + " balance", balanced, before);
  }
  arrangement.RemoveGapsForAll();
  // The empty snapshot is never compared, because the kSucceeded outcome skips the byte check.
  ExpectSoundAfter("all teachers", ArrangementOutcome::kSucceeded, "");
}

// Range excludes its end, so the seeds are 1 through 40.
INSTANTIATE_TEST_SUITE_P(Seeds, ArrangementSoundnessTest, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace orvanta::testing
