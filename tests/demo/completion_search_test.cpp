#include "engine/completion_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "data/hour_totals.h"
#include "data/record_defaults.h"
#include "data/recount.h"
#include "demo/demo_school.h"
#include "demo/demo_school_tight.h"
#include "engine/auto_placement.h"
#include "engine/block_conflicts.h"
#include "engine/block_operations.h"
#include "engine/clash_search.h"
#include "engine/invariant_check.h"
#include "engine/placement_rules.h"
#include "engine/rule_judge.h"
#include "engine/run_values.h"

namespace orvanta::demo {
namespace {

// Stops a run after a fixed number of polls, so a bounded run is the same on every machine.
class PollBound : public RunControl {
 public:
  explicit PollBound(int polls) : polls_left_(polls) {}
  RunCommand ProcessPendingInput() override {
    return --polls_left_ < 0 ? RunCommand::kStop : RunCommand::kNone;
  }

 private:
  int polls_left_;
};

template <typename List>
std::string ListBytes(const List& list) {
  std::string bytes;
  for (const auto& record : list) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof(record));
  }
  return bytes;
}

std::string PlacementBytes(const SchoolData& data) {
  return ListBytes(data.classes) + ListBytes(data.rooms) + ListBytes(data.teachers) +
         ListBytes(data.commons);
}

// A tight demo school after a bounded "Otomat" that leaves hours unplaced: the case the
// completion search is for.
class CompletionSearchTest : public ::testing::Test {
 protected:
  struct Prepared {
    SchoolData data{"/nonexistent"};
    DemoSchool school;
  };

  static const Prepared& Shared() {
    static const Prepared prepared = [] {
      Prepared made;
      FillDefaults(made.data.option);
      made.school = GenerateDemoSchool(made.data, 8, 11);
      TightenDemoSchool(made.data, made.school, 11);
      PollBound bound(3000);
      AutoPlacement(made.data, bound).RunAll(0);
      return made;
    }();
    return prepared;
  }

  CompletionSearchTest() : data(Shared().data) {}

  int Unplaced() const { return ComputeHourTotals(data).remaining(); }

  SchoolData data;
};

TEST_F(CompletionSearchTest, PlacesMoreWithoutBreakingARuleOrMovingTheFixedLesson) {
  const int before = Unplaced();
  ASSERT_GT(before, 0) << "the bounded Otomat should leave work for the completion";
  const CommonType fixed = *data.commons.Find(Shared().school.fixed_common_no);
  PollBound bound(20000);
  CompletionSearch completion(data, bound);
  const RunResult result = completion.Run(/*seed=*/5);

  EXPECT_LT(Unplaced(), before);
  EXPECT_EQ(result.remaining, Unplaced());
  EXPECT_EQ(CheckInvariants(data), "");
  for (const RuleFinding& finding : JudgeRules(data)) {
    ADD_FAILURE() << DescribeFinding(data, finding);
  }
  const CommonType& fixed_after = *data.commons.Find(fixed.No);
  EXPECT_EQ(0, std::memcmp(&fixed.LH, &fixed_after.LH, sizeof(fixed.LH)));
}

TEST_F(CompletionSearchTest, SameSeedSameResultAndTheMoveBoundEndsIt) {
  SchoolData other = data;
  PollBound bound(1'000'000);
  CompletionSearch first(data, bound);
  first.Run(/*seed=*/9, /*move_bound=*/3000);
  CompletionSearch second(other, bound);
  second.Run(/*seed=*/9, /*move_bound=*/3000);
  EXPECT_EQ(PlacementBytes(data), PlacementBytes(other));
  EXPECT_LE(first.moves(), 3000);
}

TEST_F(CompletionSearchTest, StoppedAtOnceItKeepsTheStateItFound) {
  const std::string before = PlacementBytes(data);
  PollBound stop_now(0);
  CompletionSearch completion(data, stop_now);
  completion.Run(/*seed=*/1);
  EXPECT_EQ(completion.moves(), 0);
  EXPECT_EQ(PlacementBytes(data), before);
}

// Stops after a number of polls and keeps the grids of every new best state it is told of.
class BestStateWitness : public PollBound {
 public:
  BestStateWitness(const SchoolData& data, int polls) : PollBound(polls), data_(data) {}
  void RunStarted() override { best_bytes = PlacementBytes(data_); }
  void BlockPlaced() override { best_bytes = PlacementBytes(data_); }
  std::string best_bytes;

 private:
  const SchoolData& data_;
};

TEST_F(CompletionSearchTest, StoppedMidwayItEndsInTheBestStateItReached) {
  for (const int polls : {50, 400, 3000}) {
    SchoolData copy = data;
    BestStateWitness witness(copy, polls);
    CompletionSearch completion(copy, witness);
    completion.Run(/*seed=*/3);
    EXPECT_EQ(PlacementBytes(copy), witness.best_bytes) << "stopped after " << polls << " polls";
    EXPECT_EQ(CheckInvariants(copy), "");
  }
}

TEST(TightDemoSchool, ItsKnownWeekKeepsEveryRuleAndClosesOnlyFreeSlots) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  const DemoSchool school = GenerateDemoSchool(data, 12, 3);
  TightenDemoSchool(data, school, 3);
  PlacementRun run;
  for (const KnownBlock& block : school.known_week) {
    if (block.common_no == school.fixed_common_no) continue;
    ASSERT_TRUE(PlaceBlock(data, run, block.common_no, block.day, block.hour, block.length));
  }
  EXPECT_EQ(ComputeHourTotals(data).remaining(), 0);
  EXPECT_EQ(CheckInvariants(data), "");
  for (const RuleFinding& finding : JudgeRules(data)) {
    ADD_FAILURE() << DescribeFinding(data, finding);
  }
  int closed = 0;
  for (const TeacherType& teacher : data.teachers) {
    for (int d = 1; d <= 5; ++d) {
      for (int h = 1; h <= 8; ++h) closed += teacher.Cm(d, h) == 0 && !teacher.Mv(d, h);
    }
  }
  EXPECT_GT(closed, data.teachers.Count() * 5) << "a tight school closes many free hours";
}

// The completion search keeps the rules of the automatic placement's later passes with the run
// values a run derives; for a tight school to be completable under them, every block of the known
// week must pass them when it is the last one placed, in the schools the benchmark measures too.
// The known week of a tight school with some of its blocks taken out: the hours left out fit
// only where they were, or where a chain of moves makes room, and the completion must find that.
TEST(TightDemoSchool, TheCompletionRefillsItsKnownWeekWithBlocksTakenOut) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  const DemoSchool school = GenerateDemoSchool(data, 12, 1012);
  TightenDemoSchool(data, school, 1012);
  PlacementRun run;
  int taken_out = 0;
  for (size_t i = 0; i < school.known_week.size(); ++i) {
    const KnownBlock& block = school.known_week[i];
    if (block.common_no == school.fixed_common_no || i % 8 == 0) {
      taken_out += block.common_no == school.fixed_common_no ? 0 : block.length;
      continue;
    }
    ASSERT_TRUE(PlaceBlock(data, run, block.common_no, block.day, block.hour, block.length));
  }
  ASSERT_EQ(ComputeHourTotals(data).remaining(), taken_out);
  PollBound bound(200000);
  CompletionSearch completion(data, bound);
  EXPECT_EQ(completion.Run(/*seed=*/1).remaining, 0) << "after " << completion.moves() << " moves";
  EXPECT_EQ(CheckInvariants(data), "");
  EXPECT_TRUE(JudgeRules(data).empty());
}

// The known week of a tight school, every eighth block left out when `leave_out`.
SchoolData TightKnownWeek(bool leave_out, int& left_out_hours) {
  SchoolData data("/nonexistent");
  FillDefaults(data.option);
  const DemoSchool school = GenerateDemoSchool(data, 12, 1012);
  TightenDemoSchool(data, school, 1012);
  PlacementRun run;
  left_out_hours = 0;
  for (size_t i = 0; i < school.known_week.size(); ++i) {
    const KnownBlock& block = school.known_week[i];
    if (block.common_no == school.fixed_common_no) continue;
    if (leave_out && i % 8 == 0) {
      left_out_hours += block.length;
      continue;
    }
    EXPECT_TRUE(PlaceBlock(data, run, block.common_no, block.day, block.hour, block.length));
  }
  RecountAll(data);
  DeriveRunValues(data);
  return data;
}

// The clash search on its own: it arranges the blocks taken out and the ones left out together,
// and puts them back under the rules, through the journal.
TEST(ClashSearch, RefillsAKnownWeekWithBlocksLeftOut) {
  int left_out = 0;
  SchoolData data = TightKnownWeek(true, left_out);
  ASSERT_GT(left_out, 0);
  BlockConflicts conflicts(data);
  PlacementRun run;
  run.journal.SetActive(true);
  std::mt19937_64 random(1);
  PollBound bound(1'000'000);
  ClashSearch search(data, run, conflicts, {2, 2});
  EXPECT_TRUE(search.Run(random, bound));
  EXPECT_EQ(search.fewest_clashes(), 0);
  EXPECT_EQ(ComputeHourTotals(data).remaining(), 0) << "after " << search.moves() << " moves";
  EXPECT_EQ(CheckInvariants(data), "");
  for (const RuleFinding& finding : JudgeRules(data)) {
    ADD_FAILURE() << DescribeFinding(data, finding);
  }
  // Every change went through the journal: rolled back, the week is as it was.
  SchoolData again = TightKnownWeek(true, left_out);
  JournalRollback(data, run, 0);
  EXPECT_EQ(PlacementBytes(data), PlacementBytes(again));
}

// With nothing more to place it changes nothing, and a stop before the first move leaves the grids
// untouched.
TEST(ClashSearch, LeavesTheGridsAsTheyWereWhenItPlacesNoMore) {
  for (const bool complete : {true, false}) {
    int left_out = 0;
    SchoolData data = TightKnownWeek(!complete, left_out);
    const std::string before = PlacementBytes(data);
    BlockConflicts conflicts(data);
    PlacementRun run;
    run.journal.SetActive(true);
    std::mt19937_64 random(1);
    PollBound bound(complete ? 1'000'000 : 0);
    ClashSearch search(data, run, conflicts, {2, 2});
    EXPECT_FALSE(search.Run(random, bound));
    EXPECT_EQ(search.stopped(), !complete);
    EXPECT_EQ(PlacementBytes(data), before) << (complete ? "complete week" : "stopped at once");
  }
}

TEST(TightDemoSchool, EveryBlockOfItsKnownWeekPassesTheRunRulesWhenPlacedLast) {
  for (const int classes : {12, 24, 48}) {
    SchoolData data("/nonexistent");
    FillDefaults(data.option);
    const uint64_t seed = 1000 + classes;
    const DemoSchool school = GenerateDemoSchool(data, classes, seed);
    TightenDemoSchool(data, school, seed);
    PlacementRun run;
    for (const KnownBlock& block : school.known_week) {
      if (block.common_no == school.fixed_common_no) continue;
      ASSERT_TRUE(PlaceBlock(data, run, block.common_no, block.day, block.hour, block.length));
    }
    RecountAll(data);
    DeriveRunValues(data);
    for (const KnownBlock& block : school.known_week) {
      if (block.common_no == school.fixed_common_no) continue;
      const CommonType& common = *data.commons.Find(block.common_no);
      ASSERT_TRUE(RemoveBlock(data, run, block.common_no, block.day, block.hour, block.length));
      EXPECT_TRUE(RulesHold(data, common, block.length, block.day, block.hour, {2, 2}))
          << classes << " classes: " << common.No << " day " << block.day << " hour " << block.hour
          << " length " << block.length;
      ASSERT_TRUE(PlaceBlock(data, run, block.common_no, block.day, block.hour, block.length));
    }
  }
}

}  // namespace
}  // namespace orvanta::demo
