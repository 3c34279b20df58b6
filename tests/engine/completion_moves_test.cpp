#include <gtest/gtest.h>

#include <vector>

#include "data/hour_totals.h"
#include "data/record_defaults.h"
#include "engine/block_conflicts.h"
#include "engine/block_open_check.h"
#include "engine/block_operations.h"
#include "engine/completion_options.h"
#include "engine/completion_search.h"
#include "engine/invariant_check.h"
#include "engine/next_block_length.h"
#include "engine/run_values.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

class NoStop : public RunControl {
 public:
  RunCommand ProcessPendingInput() override { return RunCommand::kNone; }
};

// One class; teacher 1 is open only on Monday hour 1, teacher 2 on Monday hour 1 and Tuesday
// hour 1. A single hour of teacher 2 placed by hand on Monday stands in the only slot of
// teacher 1's hour.
class CompletionMovesTest : public ::testing::Test {
 protected:
  CompletionMovesTest() : class_(school_.AddClass()) {
    FillDefaults(school_.data().option);
    const int teacher_1 = OpenOnlyAt({{1, 1}});
    const int teacher_2 = OpenOnlyAt({{1, 1}, {2, 1}});
    wanted_ = school_.AddCommon(school_.AddLesson(1, {1}), {class_}, {teacher_1});
    in_way_ = school_.AddCommon(school_.AddLesson(1, {1}), {class_}, {teacher_2});
    PlacementRun run;
    EXPECT_TRUE(PlaceBlock(school_.data(), run, in_way_, 1, 1, 1));
  }

  int OpenOnlyAt(const std::vector<WeekSlot>& open) {
    const int no = school_.AddTeacher();
    TeacherType& teacher = school_.Teacher(no);
    for (int d = 1; d <= kDays; ++d) {
      for (int h = 1; h <= kHours; ++h) teacher.Mv(d, h) = false;
    }
    for (const WeekSlot& slot : open) teacher.Mv(slot.d, slot.h) = true;
    return no;
  }
  RunResult Complete() {
    NoStop control;
    return CompletionSearch(school_.data(), control).Run(/*seed=*/1, /*move_bound=*/1000);
  }

  SchoolBuilder school_;
  int class_;
  int wanted_ = 0;
  int in_way_ = 0;
};

TEST_F(CompletionMovesTest, TakesTheHourInTheWayOutAndPlacesItAgainElsewhere) {
  EXPECT_EQ(Complete().remaining, 0);
  EXPECT_EQ(school_.Common(wanted_).LH(1, 1), 1);
  EXPECT_EQ(school_.Common(in_way_).LH(2, 1), 1);
  EXPECT_EQ(CheckInvariants(school_.data()), "");
}

TEST_F(CompletionMovesTest, NeverMovesAFixedHour) {
  SetBlockSlotsMovable(school_.data(), in_way_, 1, 1, 1, false);
  EXPECT_EQ(Complete().remaining, 1);
  EXPECT_EQ(school_.Common(in_way_).LH(1, 1), 1);
  EXPECT_EQ(school_.Common(wanted_).Pt, 0);
  EXPECT_EQ(CheckInvariants(school_.data()), "");
}

// The search keeps a class lesson's options until a grid it shares changes: a stale list would
// hide the slot a taken-out block frees, and a list worked out afresh for every unrelated change
// would cost the speed it is kept for.
TEST_F(CompletionMovesTest, OptionsFollowAChangeInTheGridsOfTheLessonsMembersOnly) {
  SchoolData& data = school_.data();
  const int elsewhere =
      school_.AddCommon(school_.AddLesson(1, {1}), {school_.AddClass()}, {school_.AddTeacher()});
  DeriveRunValues(data);
  BlockConflicts conflicts(data);
  CompletionOptions options(data, conflicts, {2, 2});
  const int wanted = conflicts.IndexOf(wanted_);
  EXPECT_EQ(options.Of(wanted, 1), (std::vector<SlotOption>{{0, 1}}));
  const int64_t stamp = conflicts.Stamp();

  PlacementRun run;
  ASSERT_TRUE(RemoveBlock(data, run, in_way_, 1, 1, 1));
  conflicts.BlockChanged({in_way_, 1, 1, 1});
  EXPECT_TRUE(conflicts.ChangedSince(wanted, stamp));
  EXPECT_FALSE(conflicts.ChangedSince(conflicts.IndexOf(elsewhere), stamp));
  EXPECT_EQ(options.Of(wanted, 1), (std::vector<SlotOption>{{0, 0}}));
}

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
