#include <gtest/gtest.h>

#include <chrono>

#include "demo/demo_school.h"
#include "engine/invariant_check.h"
#include "screens/screen_fixture.h"

namespace orvanta::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The demo school in the teacher screen; the window's turns during a run are scripted.
class AutomaticRunTest : public ::testing::Test {
 protected:
  AutomaticRunTest() {
    demo::GenerateDemoSchool(s_.school.data(), demo::kDefaultDemoClasses, demo::kDefaultDemoSeed);
    screen_ = &s_.Open(EntityKind::kTeacher).teacher_screen();
  }

  ScreenFixture s_;
  TTeDisForm* screen_ = nullptr;
};

TEST_F(AutomaticRunTest, DurdurEndsTheRunAtOnceWithConsistentGrids) {
  Clock::time_point pressed;
  int turns = 0;
  screen_->process_input = [&] {
    EXPECT_TRUE(screen_->running());
    EXPECT_FALSE(screen_->buttons()[2].Enabled());  // "Otomat"
    EXPECT_TRUE(screen_->buttons()[3].Enabled());   // "Durdur"
    if (++turns == 2) {
      pressed = Clock::now();
      screen_->buttons()[3].run();
    }
  };
  screen_->OtoBtnClick();
  const auto reaction = Clock::now() - pressed;
  ASSERT_GE(turns, 2) << "the run ended before the second turn";
  EXPECT_LT(reaction, std::chrono::seconds(1));
  EXPECT_EQ(turns, 2);
  EXPECT_FALSE(screen_->running());
  EXPECT_EQ(CheckInvariants(s_.school.data()), "");
  const int remaining = screen_->totals().remaining();
  ASSERT_GT(remaining, 0);
  EXPECT_EQ(s_.ui.Messages().back(), "Yerleşmeyen  " + std::to_string(remaining) + "  Kaldı");
  EXPECT_TRUE(screen_->buttons()[2].Enabled());
}

TEST_F(AutomaticRunTest, GecSkipsTeachersAndTheRunStillEnds) {
  std::vector<int> served;
  screen_->process_input = [&] {
    if (served.empty() || served.back() != screen_->entity_no()) {
      served.push_back(screen_->entity_no());
      screen_->PassBtnClick();
    }
  };
  const auto start = Clock::now();
  screen_->OtoBtnClick();
  EXPECT_GT(served.size(), 1u);
  EXPECT_EQ(CheckInvariants(s_.school.data()), "");
  EXPECT_FALSE(screen_->running());
  EXPECT_FALSE(s_.ui.Messages().empty());
  // The search yields often enough that no slice keeps the window waiting.
  EXPECT_GT(screen_->last_run().yields, 0);
  RecordProperty("longest_slice_ms", std::to_string(screen_->last_run().longest_ms));
  RecordProperty(
      "run_ms",
      std::to_string(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()));
}

}  // namespace
}  // namespace orvanta::testing
