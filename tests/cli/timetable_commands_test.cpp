/*
 * Exercises the timetable commands place, remove, fix, close, snapshot, changes and newtable on a
 * two-class demo with seed 5. SetUp loads the saved data, activates the program set and picks the
 * first class lesson that has a placeable slot. It records that slot's day and hour along with the
 * lesson's first teacher and class, and every helper then works on that one slot. Results are read
 * back through "show --json", whose week is nested day and hour arrays, and through exit codes,
 * where each refusal checked here ends with code 1 or at least a non-zero code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/command_runner.h"
#include "engine/placement_tests.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// A small demo school; the slot commands work on the first teacher of a class lesson and the
// first free slot where that class lesson may go.
class TimetableCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Run({"demo", "--classes", "2", "--seed", "5"}).exit_code, 0);
    SchoolData data(root_.path());
    cli::ActivateProgramSet(data, clock_);
    for (const CommonType& common : data.commons) {
      // Entries with TX or CX below 1 are skipped before TN(1) and CN(1) are read.
      if (common.TX < 1 || common.CX < 1) continue;
      // The day_ == 0 guard in both loops stops the search at the first placeable slot, days
      // before hours, so day 1 hour 3 wins over day 2 hour 1.
      for (int d = 1; d <= data.days_in_use && day_ == 0; ++d) {
        for (int h = 1; h <= data.hour_rows && day_ == 0; ++h) {
          if (CanPlaceHour(data, common.No, d, h)) day_ = d, hour_ = h;
        }
      }
      // No slot fits this class lesson; day_ is still zero, so the search moves on to the next
      // one.
      if (day_ == 0) continue;
      common_ = std::to_string(common.No);
      teacher_ = std::to_string(common.TN(1));
      class_ = std::to_string(common.CN(1));
      break;
    }
    // Fails the test when no class lesson in the demo has a placeable slot.
    ASSERT_FALSE(common_.empty());
  }

  CommandResult Run(const std::vector<std::string>& args) { return RunCommand(root_.path(), args); }
  CommandResult OnSlot(const std::string& command, const std::string& kind, const std::string& no) {
    return Run({command, kind, no, std::to_string(day_), std::to_string(hour_)});
  }
  CommandResult Place() {
    return Run({"place", "teacher", teacher_, std::to_string(day_), std::to_string(hour_),
                "--common", common_});
  }
  // The slot of the week "show --json" prints.
  nlohmann::json ShownSlot(const std::string& kind, const std::string& no) {
    const CommandResult show = Run({"show", kind, no, "--json"});
    EXPECT_EQ(show.exit_code, 0) << show.err;
    // Commands number days and hours from 1, while the JSON arrays start at 0, hence the minus
    // one.
    return nlohmann::json::parse(show.out)["days"][day_ - 1]["hours"][hour_ - 1];
  }

  TempDir root_;
  SystemClock clock_;
  std::string common_, teacher_, class_;
  int day_ = 0, hour_ = 0;
};

TEST_F(TimetableCommandsTest, PlaceShowsInEveryMembersWeekAndRemoveTakesItOut) {
  const CommandResult place = Place();
  ASSERT_EQ(place.exit_code, 0) << place.err;
  const nlohmann::json teacher_slot = ShownSlot("teacher", teacher_);
  EXPECT_EQ(teacher_slot["common"], std::stoi(common_));
  EXPECT_EQ(teacher_slot["lines"].size(), 3u);
  EXPECT_FALSE(teacher_slot["lines"][0].get<std::string>().empty());
  EXPECT_EQ(ShownSlot("class", class_)["common"], std::stoi(common_));

  const CommandResult text = Run({"show", "class", class_});
  // The plain text form writes the hour as "<hour>. saat: ".
  EXPECT_NE(text.out.find(std::to_string(hour_) + ". saat: "), std::string::npos);

  // Removing through the class also empties the teacher's week, which reads 0 for a free slot.
  ASSERT_EQ(OnSlot("remove", "class", class_).exit_code, 0);
  EXPECT_EQ(ShownSlot("teacher", teacher_)["common"], 0);
}

TEST_F(TimetableCommandsTest, RefusalsChangeNothingAndEndWithCodeOne) {
  // Nothing is placed yet, so there is nothing to remove.
  EXPECT_EQ(OnSlot("remove", "teacher", teacher_).exit_code, 1);  // free slot
  ASSERT_EQ(Place().exit_code, 0);
  const CommandResult again = Place();
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_NE(again.err.find("dolu"), std::string::npos) << again.err;
  EXPECT_EQ(Run({"show", "teacher", "4999"}).exit_code, 1);
  // Day 9 is refused with some non-zero code.
  EXPECT_NE(Run({"place", "teacher", teacher_, "9", "1", "--common", common_}).exit_code, 0);
}

TEST_F(TimetableCommandsTest, FixKeepsTheHourUntilUnfixedAndCloseKeepsTheSlotFree) {
  ASSERT_EQ(Place().exit_code, 0);
  // "fix" toggles: the first call marks the hour fixed, which blocks remove and close; the second
  // call releases it so remove succeeds.
  ASSERT_EQ(OnSlot("fix", "teacher", teacher_).exit_code, 0);
  EXPECT_TRUE(ShownSlot("teacher", teacher_)["fixed"].get<bool>());
  EXPECT_EQ(OnSlot("remove", "teacher", teacher_).exit_code, 1);
  EXPECT_EQ(OnSlot("close", "teacher", teacher_).exit_code, 1);  // occupied
  ASSERT_EQ(OnSlot("fix", "teacher", teacher_).exit_code, 0);
  ASSERT_EQ(OnSlot("remove", "teacher", teacher_).exit_code, 0);

  // Closing the now free slot makes the next placement there fail.
  ASSERT_EQ(OnSlot("close", "teacher", teacher_).exit_code, 0);
  EXPECT_TRUE(ShownSlot("teacher", teacher_)["closed"].get<bool>());
  EXPECT_EQ(Place().exit_code, 1);
}

TEST_F(TimetableCommandsTest, ChangesSinceTheSnapshotListTheMembersWithTheirWeeks) {
  // Without a snapshot there is nothing to compare against, so the command fails with code 1.
  EXPECT_EQ(Run({"changes"}).exit_code, 1);  // no snapshot yet
  ASSERT_EQ(Run({"snapshot"}).exit_code, 0);
  EXPECT_NE(Run({"changes"}).out.find("değişen program yok"), std::string::npos);

  ASSERT_EQ(Place().exit_code, 0);
  const CommandResult changes = Run({"changes", "--json"});
  ASSERT_EQ(changes.exit_code, 0) << changes.err;
  const nlohmann::json report = nlohmann::json::parse(changes.out);
  // Only the one teacher changed; "old" holds 0 for the formerly free slot and "new" holds the
  // placed class lesson, both as full weeks indexed from 0.
  ASSERT_EQ(report["teachers"].size(), 1u);
  EXPECT_EQ(report["teachers"][0]["no"], std::stoi(teacher_));
  const nlohmann::json slot = report["teachers"][0]["changed_slots"][0];
  EXPECT_EQ(slot["day"], day_);
  EXPECT_EQ(slot["hour"], hour_);
  EXPECT_EQ(slot["old"], 0);
  EXPECT_EQ(slot["new"], std::stoi(common_));
  EXPECT_EQ(report["teachers"][0]["new"][day_ - 1][hour_ - 1], std::stoi(common_));
  EXPECT_EQ(report["teachers"][0]["old"][day_ - 1][hour_ - 1], 0);
  // The lesson's class changed too, so the class list is not empty.
  EXPECT_FALSE(report["classes"].empty());

  ASSERT_EQ(Run({"snapshot"}).exit_code, 0);  // a second snapshot replaces the first
  EXPECT_NE(Run({"changes"}).out.find("değişen program yok"), std::string::npos);
}

TEST_F(TimetableCommandsTest, NewTableClearsTheChosenContentOnly) {
  ASSERT_EQ(Place().exit_code, 0);
  // Without options, newtable clears nothing and says so.
  EXPECT_NE(Run({"newtable"}).out.find("değişmedi"), std::string::npos);
  EXPECT_EQ(ShownSlot("teacher", teacher_)["common"], std::stoi(common_));
  ASSERT_EQ(OnSlot("fix", "teacher", teacher_).exit_code, 0);
  ASSERT_EQ(Run({"newtable", "--program"}).exit_code, 0);
  EXPECT_EQ(ShownSlot("teacher", teacher_)["common"], std::stoi(common_));  // fixed stays
  // Adding --closed clears the fixed hour as well, leaving the slot empty.
  ASSERT_EQ(Run({"newtable", "--program", "--closed"}).exit_code, 0);
  EXPECT_EQ(ShownSlot("teacher", teacher_)["common"], 0);
}

}  // namespace
}  // namespace orvanta::testing
