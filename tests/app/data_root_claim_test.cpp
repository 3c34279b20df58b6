/*
 * Tests ClaimDataRoot, which claims the data root for one SchoolData. A free root is taken without
 * a question. A root that is already held asks once, and the user then either opens read-only or
 * quits. Two SchoolData objects on the same drive root stand in for two sessions. The last test
 * drives a read-only main screen and checks that closing it writes nothing.
 */
#include "app/data_root_claim.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "base/platform_process.h"
#include "data/list_operations.h"
#include "data/write_guard.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

class DataRootClaimTest : public ::testing::Test {
 protected:
  AppHarness h_;
};

TEST_F(DataRootClaimTest, AFreeDataRootIsTakenWithoutAQuestion) {
  const DataRootClaim claim = ClaimDataRoot(h_.data, h_.ui);
  EXPECT_TRUE(claim.lock);
  EXPECT_FALSE(claim.quit);
  EXPECT_FALSE(h_.data.read_only);
  EXPECT_TRUE(h_.ui.calls().empty());
}

TEST_F(DataRootClaimTest, WhenHeldTheUserOpensReadOnlyAndNothingIsWritten) {
  // The claim is kept in a variable so its lock stays held while the second claim runs.
  const DataRootClaim first = ClaimDataRoot(h_.data, h_.ui);
  SchoolData second_data(h_.drive_root);
  h_.ui.QueueConfirmation(true);
  const DataRootClaim second = ClaimDataRoot(second_data, h_.ui);
  EXPECT_FALSE(second.lock);
  EXPECT_FALSE(second.quit);
  EXPECT_TRUE(second_data.read_only);
  ASSERT_EQ(h_.ui.calls().size(), 1u);
  EXPECT_EQ(h_.ui.calls()[0].text,
            AlreadyOpenQuestion(HolderText({platform::CurrentProcessId(), platform::HostName()})));
}

TEST_F(DataRootClaimTest, WhenHeldTheUserMayQuit) {
  const DataRootClaim first = ClaimDataRoot(h_.data, h_.ui);
  SchoolData second_data(h_.drive_root);
  h_.ui.QueueConfirmation(false);
  EXPECT_TRUE(ClaimDataRoot(second_data, h_.ui).quit);
}

TEST_F(DataRootClaimTest, AReadOnlyMainScreenShowsItAndClosesWithoutWriting) {
  h_.RegisterAllScreens();
  h_.data.read_only = true;
  TMainForm form(h_.app);
  h_.ui.QueueScreenResult(ScreenId::kEntryPassword, ScreenResult::kOk);
  form.FormActivate();
  EXPECT_NE(form.stProgramName().find(kReadOnlyNameSuffix), std::string::npos);
  // prog.prg is read before any change, so its bytes can be compared after FormClose.
  const std::string prog = ReadBytes(h_.data.paths.data_root / "prog.prg");
  Insert(h_.data, SetDefaults(h_.data.lessons));
  h_.ui.ClearCalls();
  form.imgClssClick();
  ASSERT_EQ(h_.ui.Errors().size(), 1u);
  EXPECT_NE(h_.ui.Errors()[0].find(kReadOnlyMessage), std::string::npos);
  form.FormClose();
  // lesson.prg is still empty even though a lesson was inserted in memory.
  EXPECT_EQ(ReadBytes(h_.data.set_folder / "lesson.prg"), "");
  EXPECT_EQ(ReadBytes(h_.data.paths.data_root / "prog.prg"), prog);
}

}  // namespace
}  // namespace orvanta::testing
