/*
 * Tests TProgOptionForm, whose field i shows placement setting i + 1. Yes/no fields show 1 as E
 * and 0 as H; digit fields show the number. The constructor stores each of settings 1 to 8 as
 * element % 2, then 7 for setting 6, and writes the option file so that later reads can tell
 * memory from disk. OkBtnClick writes the file, while CancelBtnClick stores nothing.
 */
#include "tables/placement_settings_form.h"

#include <gtest/gtest.h>

#include "data/program_set_io.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

class PlacementSettingsFormTest : public ::testing::Test {
 protected:
  PlacementSettingsFormTest() {
    h_.OpenSet();
    // Odd elements get 1, even ones 0.
    for (int element = 1; element <= 8; ++element) Setting(element) = element % 2;
    Setting(6) = 7;
    WriteOptionRecord(h_.data);
  }
  int32_t& Setting(int element) { return h_.data.option.placement_settings(element); }

  AppHarness h_;
};

TEST_F(PlacementSettingsFormTest, FieldsShowTheSettings) {
  TProgOptionForm form(h_.app);
  form.FormActivate();
  EXPECT_EQ(form.Text(0), "E");
  EXPECT_EQ(form.Text(1), "0");
  EXPECT_EQ(form.Text(3), "H");
  EXPECT_EQ(form.Text(5), "7");
}

TEST_F(PlacementSettingsFormTest, YesNoFieldsTakeOnlyEAndHInEitherCase) {
  TProgOptionForm form(h_.app);
  form.FormActivate();
  form.SetText(3, "e");
  EXPECT_EQ(form.Text(3), "E");
  form.SetText(3, "x");
  EXPECT_EQ(form.Text(3), "E");
  // Emptying a yes/no field keeps its letter.
  form.SetText(3, "");  // backspace
  EXPECT_EQ(form.Text(3), "E");
  // Typing after the letter keeps only the new letter.
  form.SetText(3, "Eh");
  EXPECT_EQ(form.Text(3), "H");
}

TEST_F(PlacementSettingsFormTest, DigitFieldsReplaceTheirDigitAndTheDailyMaximumMayBeEmptied) {
  TProgOptionForm form(h_.app);
  form.FormActivate();
  form.SetText(1, "04");
  EXPECT_EQ(form.Text(1), "4");
  // A non-digit is rejected and the digit stays.
  form.SetText(1, "4a");
  EXPECT_EQ(form.Text(1), "4");
  form.SetText(5, "123");
  // Only one digit fits, so 123 is rejected.
  EXPECT_EQ(form.Text(5), "7");
  form.SetText(5, "");
  form.OkBtnClick();
  EXPECT_EQ(Setting(6), 0);
  EXPECT_EQ(Setting(2), 4);
}

TEST_F(PlacementSettingsFormTest, TamamWritesTheOptionFileCancelStoresNothing) {
  TProgOptionForm form(h_.app);
  form.FormActivate();
  form.SetText(0, "h");
  form.CancelBtnClick();
  EXPECT_EQ(Setting(1), 1);
  form.FormActivate();
  form.SetText(0, "h");
  form.OkBtnClick();
  EXPECT_EQ(form.result(), ScreenResult::kOk);
  // Planted in memory so that the read proves the file now holds 0.
  h_.data.option.placement_settings(1) = 9;
  ReadOptionRecord(h_.data);
  EXPECT_EQ(Setting(1), 0);
}

TEST_F(PlacementSettingsFormTest, DetailsKeepTheirValuesInMemoryUntilTheNextWrite) {
  h_.screens.Register(ScreenId::kPlacementDetails);
  h_.ui.OnScreen(ScreenId::kPlacementDetails, [&] {
    TProOptionForm details(h_.app);
    details.FormActivate();
    details.SetText(0, "h");
    details.SetText(1, "e");
    details.OkBtnClick();
    return details.result();
  });
  TProgOptionForm form(h_.app);
  form.FormActivate();
  form.PropBtnClick();
  form.CancelBtnClick();
  // The details form's fields 0 and 1 hold settings 7 and 8. Its OK changed memory even though the
  // outer form was cancelled.
  EXPECT_EQ(Setting(7), 0);
  EXPECT_EQ(Setting(8), 1);
  ReadOptionRecord(h_.data);
  EXPECT_EQ(Setting(7), 1);  // option.prg as it was
}

}  // namespace
}  // namespace orvanta::testing
