/*
 * Drives automatic placement on the teacher screen over the seeded demo school. The user's turns
 * are scripted through the screen's process_input callback, which the run calls while it works.
 * Each test presses buttons from inside that callback, for example stopping on a set turn or
 * skipping the served teacher. Afterwards it checks that the run has ended, that CheckInvariants
 * returns an empty string, which means the grids are consistent, and what the last message says
 * about the hours left. CompletionRunTest stops an OtoBtnClick run on its second turn in its
 * constructor, so its tests start the completion run from a partial timetable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "demo/demo_school.h"
#include "engine/invariant_check.h"
#include "engine/rule_judge.h"
#include "screens/screen_fixture.h"

namespace orvanta::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The demo school in the teacher screen; the window's turns during a run are scripted.
class AutomaticRunTest : public ::testing::Test {
 protected:
  AutomaticRunTest() {
    // A fixed seed builds the same school on every run, so the counts below can be repeated.
    demo::GenerateDemoSchool(s_.school.data(), demo::kDefaultDemoClasses, demo::kDefaultDemoSeed);
    screen_ = &s_.Open(EntityKind::kTeacher).teacher_screen();
  }

  ScreenFixture s_;
  TTeDisForm* screen_ = nullptr;
};

TEST_F(AutomaticRunTest, DurdurEndsTheRunAtOnceWithConsistentGrids) {
  Clock::time_point pressed;
  int turns = 0;
  // Inside each turn the run must be marked running, with the start button disabled and the stop
  // button enabled.
  screen_->process_input = [&] {
    EXPECT_TRUE(screen_->running());
    EXPECT_FALSE(screen_->buttons()[2].Enabled());  // "Otomat"
    EXPECT_TRUE(screen_->buttons()[4].Enabled());   // "Durdur"
    // The stop is pressed on the second turn, and the time is taken just before the press.
    if (++turns == 2) {
      pressed = Clock::now();
      screen_->buttons()[4].run();
    }
  };
  screen_->OtoBtnClick();
  // Measures from the stop press to OtoBtnClick returning. This must be under a second, and no
  // further turn may follow.
  const auto reaction = Clock::now() - pressed;
  ASSERT_GE(turns, 2) << "the run ended before the second turn";
  EXPECT_LT(reaction, std::chrono::seconds(1));
  EXPECT_EQ(turns, 2);
  EXPECT_FALSE(screen_->running());
  EXPECT_EQ(CheckInvariants(s_.school.data()), "");
  const int remaining = screen_->totals().remaining();
  // A run stopped early leaves hours unplaced. The message puts their count between two double
  // spaces.
  ASSERT_GT(remaining, 0);
  EXPECT_EQ(s_.ui.Messages().back(), "Yerleşmeyen  " + std::to_string(remaining) + "  Kaldı");
  EXPECT_TRUE(screen_->buttons()[2].Enabled());
}

TEST_F(AutomaticRunTest, GecSkipsTeachersAndTheRunStillEnds) {
  std::vector<int> served;
  screen_->process_input = [&] {
    // A pass is pressed only once per teacher: repeated turns for the same teacher are let
    // through.
    if (served.empty() || served.back() != screen_->entity_no()) {
      served.push_back(screen_->entity_no());
      screen_->PassBtnClick();
    }
  };
  const auto start = Clock::now();
  screen_->OtoBtnClick();
  // More than one teacher served shows that the run moved on after each pass.
  EXPECT_GT(served.size(), 1u);
  EXPECT_EQ(CheckInvariants(s_.school.data()), "");
  EXPECT_FALSE(screen_->running());
  EXPECT_FALSE(s_.ui.Messages().empty());
  // The search yields often enough that no slice keeps the window waiting.
  EXPECT_GT(screen_->last_run().yields, 0);
  // These timings go into the test report as properties. They are not checked.
  RecordProperty("longest_slice_ms", std::to_string(screen_->last_run().longest_ms));
  RecordProperty(
      "run_ms",
      std::to_string(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()));
}

// "Tamamla" after an "Otomat" stopped early: the screen state during the run, then the result.
class CompletionRunTest : public AutomaticRunTest {
 protected:
  CompletionRunTest() {
    int turns = 0;
    screen_->process_input = [&] {
      // The callback captures the constructor's local turns by reference. It is replaced with
      // nullptr before the constructor returns.
      if (++turns == 2) screen_->StopBtnClick();
    };
    screen_->OtoBtnClick();
    screen_->process_input = nullptr;
    // The baseline that every completion test compares against.
    left_by_otomat_ = screen_->totals().remaining();
  }

  // Looks buttons up by component name instead of by index. An unknown name throws, naming the
  // component.
  const ScreenCommand& Button(std::string_view component) const {
    for (const ScreenCommand& command : screen_->buttons()) {
      if (command.component == component) return command;
    }
    throw std::invalid_argument(std::string(component));
  }

  void ExpectIdleWithItsResult() {
    EXPECT_FALSE(screen_->running());
    EXPECT_EQ(CheckInvariants(s_.school.data()), "");
    // An empty list from JudgeRules means no scheduling rule is broken.
    EXPECT_TRUE(JudgeRules(s_.school.data()).empty());
    const int remaining = screen_->totals().remaining();
    // Completion starts from the stopped run's timetable and must never leave more hours than it
    // did.
    EXPECT_LE(remaining, left_by_otomat_);
    // The message has a different wording when nothing is left, and gives the count otherwise.
    EXPECT_EQ(s_.ui.Messages().back(),
              remaining == 0 ? std::string("Yerleşmeyen Ders Kalmadı !")
                             : "Yerleşmeyen  " + std::to_string(remaining) + "  Kaldı");
    for (const char* idle : {"OtoBtn", "CompleteBtn", "CloseBtn"}) {
      EXPECT_TRUE(Button(idle).Enabled()) << idle;
    }
    EXPECT_FALSE(Button("StopBtn").Enabled());
  }

  int left_by_otomat_ = 0;
};

TEST_F(CompletionRunTest, TamamlaPlacesWhatOtomatLeftWithOnlyDurdurEnabled) {
  ASSERT_GT(left_by_otomat_, 0);
  int turns = 0;
  screen_->process_input = [&] {
    ++turns;
    EXPECT_TRUE(screen_->running());
    EXPECT_TRUE(Button("StopBtn").Enabled());
    // No teacher is being served, so there is none to skip.
    for (const char* busy : {"PassBtn", "OtoBtn", "CompleteBtn", "TeOtoBtn", "CloseBtn"}) {
      EXPECT_FALSE(Button(busy).Enabled()) << busy;
    }
    // The first hour it places is the proof; the rest of its time limit proves nothing more.
    if (screen_->totals().remaining() < left_by_otomat_) screen_->StopBtnClick();
  };
  Button("CompleteBtn").run();
  EXPECT_GT(turns, 0);
  EXPECT_LT(screen_->totals().remaining(), left_by_otomat_);
  ExpectIdleWithItsResult();
}

TEST_F(CompletionRunTest, DurdurEndsTamamlaAtOnceKeepingTheBestItReached) {
  int turns = 0;
  screen_->process_input = [&] {
    // Stopping on the very first turn must still end with a consistent, idle screen.
    if (++turns == 1) Button("StopBtn").run();
  };
  Button("CompleteBtn").run();
  EXPECT_EQ(turns, 1);
  ExpectIdleWithItsResult();
}

// A class lesson whose teacher is open on fewer days than it has blocks: after "Tamamla" the
// message says why its hours are left, under the result.
TEST_F(AutomaticRunTest, TamamlaSaysWhichLessonsCannotGetADayForEachBlock) {
  SchoolData& data = s_.school.data();
  const CommonType* starved = nullptr;
  for (const CommonType& common : data.commons) {
    // Takes the first common that meets all three conditions. The assertion below names it a
    // lesson of three blocks.
    if (common.Pt == 0 && common.TX > 0 && common.LF(3) > 0) {
      starved = &common;
      break;
    }
  }
  ASSERT_NE(starved, nullptr) << "the demo has a lesson of three blocks";
  TeacherType& teacher = *data.teachers.Find(starved->TN(1));
  // Days 1 and 2 keep all their hours and every later day loses them. That is why the message is
  // expected to name 2 days.
  for (int d = 3; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) teacher.Mv(d, h) = false;
  }
  // Stops on the first turn, so the test does not wait out the completion's time limit.
  screen_->process_input = [&] { screen_->StopBtnClick(); };
  screen_->CompleteBtnClick();
  const std::string message = s_.ui.Messages().back();
  const std::string result =
      "Yerleşmeyen  " + std::to_string(screen_->totals().remaining()) + "  Kaldı";
  // The result line comes first, followed by a blank line, and the explanation is under it.
  EXPECT_EQ(message.substr(0, result.size() + 2), result + "\n\n") << message;
  EXPECT_NE(message.find("Bu dersler otomatik yerleştirmeyle tamamlanamaz"), std::string::npos);
  EXPECT_NE(message.find("üyelerinin birlikte açık olduğu 2 gün var"), std::string::npos)
      << message;
}

}  // namespace
}  // namespace orvanta::testing
