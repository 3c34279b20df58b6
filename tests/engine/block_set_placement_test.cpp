/*
 * Checks that BlockSetPlacement places a whole set of wanted blocks together or places none of
 * them, and that UnplacedBlockLengths splits weekly hours by a lesson's form. The fixture builds
 * one class and two teachers with almost every slot closed, so the few open slots decide where
 * single hours can go. PlaceAll recounts and derives run values first, then asks for block 1 of
 * each listed class lesson. It seeds the random engine with 7 so each run repeats.
 */
#include "engine/block_set_placement.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "data/hour_totals.h"
#include "data/record_defaults.h"
#include "data/recount.h"
#include "engine/invariant_check.h"
#include "engine/kempe_swap.h"
#include "engine/run_values.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

// One class; teacher 1 is open only on Monday hours 1-2, teacher 2 only on Monday hour 2 and
// Tuesday hour 1. Single hours of each teacher's lessons have to share those slots.
class BlockSetPlacementTest : public ::testing::Test {
 protected:
  BlockSetPlacementTest() : class_(school_.AddClass()) {
    FillDefaults(school_.data().option);
    teacher_1_ = OpenOnlyAt({{1, 1}, {1, 2}});
    teacher_2_ = OpenOnlyAt({{1, 2}, {2, 1}});
    // The journal is switched on so a failed placement can be checked for leaving no entries.
    run_.journal.SetActive(true);
  }

  // Closes every cell over kDays by kHours, then reopens only the listed (day, hour) slots, and
  // returns the new teacher's number.
  int OpenOnlyAt(const std::vector<WeekSlot>& open) {
    const int no = school_.AddTeacher();
    TeacherType& teacher = school_.Teacher(no);
    for (int d = 1; d <= kDays; ++d) {
      for (int h = 1; h <= kHours; ++h) teacher.Mv(d, h) = false;
    }
    for (const WeekSlot& slot : open) teacher.Mv(slot.d, slot.h) = true;
    return no;
  }
  int HourOf(int teacher_no) {
    // A one-hour lesson with form {1} for class_ and the given teacher; the return value is the
    // class lesson number.
    return school_.AddCommon(school_.AddLesson(1, {1}), {class_}, {teacher_no});
  }
  bool PlaceAll(const std::vector<int>& commons) {
    // Counts and run values are refreshed here, after the test has added its lessons and before
    // any block is placed.
    RecountAll(school_.data());
    DeriveRunValues(school_.data());
    std::vector<WantedBlock> wanted;
    for (const int no : commons) wanted.push_back({no, 1});
    std::mt19937_64 random(7);
    return BlockSetPlacement(school_.data(), run_, {2, 2}, random).PlaceAll(wanted, 1000);
  }

  SchoolBuilder school_;
  PlacementRun run_;
  int class_;
  int teacher_1_ = 0;
  int teacher_2_ = 0;
};

// Teacher 2's two hours q and r need two different slots and have only Monday 2 and Tuesday 1.
// That leaves p, which shares the class with them, just Monday 1.
TEST_F(BlockSetPlacementTest, FindsTheOnlyWayWhenTheOthersTakeTheSharedSlot) {
  const int p = HourOf(teacher_1_);
  const int q = HourOf(teacher_2_);
  const int r = HourOf(teacher_2_);
  ASSERT_TRUE(PlaceAll({p, q, r}));
  EXPECT_EQ(school_.Common(p).LH(1, 1), 1);
  EXPECT_EQ(school_.Common(q).Pt + school_.Common(r).Pt, 2);
  EXPECT_EQ(ComputeHourTotals(school_.data()).remaining(), 0);
  EXPECT_EQ(CheckInvariants(school_.data()), "");
}

// Teacher 1's two hours need both Monday 1 and 2, and teacher 2's need Monday 2 and Tuesday 1, so
// the class would need Monday 2 twice. The failure must leave no hour placed and no journal entry.
TEST_F(BlockSetPlacementTest, PlacesNoneWhenNotAllFit) {
  const std::vector<int> four = {HourOf(teacher_1_), HourOf(teacher_1_), HourOf(teacher_2_),
                                 HourOf(teacher_2_)};
  EXPECT_FALSE(PlaceAll(four));
  EXPECT_EQ(ComputeHourTotals(school_.data()).placed, 0);
  EXPECT_EQ(run_.journal.Length(), 0);
  EXPECT_EQ(CheckInvariants(school_.data()), "");
}

// Traced: 4 weekly hours with form {3, 2} take 3, then only 1 hour is left for the second block.
// An empty form gives one block of all 3 hours. With 6 hours and form {2, 2}, the 2 hours left
// after the form become a third block.
TEST(UnplacedBlockLengthsTest, FollowTheFormWhileItFitsThenTheRest) {
  struct Case {
    int weekly;
    std::vector<int> form;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {5, {2, 2, 1}, {2, 2, 1}}, {4, {3, 2}, {3, 1}}, {3, {}, {3}}, {6, {2, 2}, {2, 2, 2}}};
  for (const Case& c : cases) {
    CommonType common{};
    common.Wl = c.weekly;
    for (size_t i = 0; i < c.form.size(); ++i) common.LF(static_cast<int>(i) + 1) = c.form[i];
    EXPECT_EQ(UnplacedBlockLengths(common), c.expected) << c.weekly;
  }
}

}  // namespace
}  // namespace orvanta::testing
