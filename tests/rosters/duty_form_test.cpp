/*
 * Tests the duty-place editing form (TDutyForm) through a harness that opens an empty set and
 * activates the form before each test. Add fills the three edit fields and saves. DutyFile reads
 * the duty file back from disk, so the tests check both the in-memory list and what was written.
 * Text is stored upper-cased with Turkish letters, so "koridor" becomes "KORİDOR" with a dotted
 * capital I.
 */
#include "rosters/duty_form.h"

#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "data/record_file.h"
#include "duty/duty_assignments.h"
#include "support/app_harness.h"

namespace orvanta {
namespace {

class DutyFormTest : public ::testing::Test {
 protected:
  // The set is opened before the form is activated, so the form loads its lists from an open set.
  DutyFormTest() {
    h_.OpenSet();
    form_.FormActivate();
  }

  // Each call overwrites all three fields before saving. A building left out saves as an empty
  // field.
  void Add(const char* name, const char* short_name, const char* building = "") {
    form_.AddFieldChange(TDutyForm::Edit1, name);
    form_.AddFieldChange(TDutyForm::Edit2, short_name);
    form_.AddFieldChange(TDutyForm::Edit3, building);
    form_.SaveBtnClick();
  }
  // A fresh list is loaded from the file rather than from h_.data, so the result proves that the
  // save reached the disk.
  RecordList<DutyType> DutyFile() {
    RecordList<DutyType> places;
    LoadList(places, SetFile(h_.data, kDutyFile));
    return places;
  }

  testing::AppHarness h_;
  // Declared after h_ because members are built in declaration order and the form takes the
  // harness's app.
  TDutyForm form_{h_.app};
};

TEST_F(DutyFormTest, SaveWaitsForNameAndShortNameAndWritesTheFileAtOnce) {
  form_.AddFieldChange(TDutyForm::Edit1, "bahçe");
  // A name alone is not enough to save, and the building stays optional.
  EXPECT_FALSE(form_.SaveBtnEnabled());
  form_.AddFieldChange(TDutyForm::Edit2, "bhç");
  EXPECT_TRUE(form_.SaveBtnEnabled());
  form_.SaveBtnClick();
  Add("koridor", "kor", "a blok");
  const RecordList<DutyType> written = DutyFile();
  ASSERT_EQ(written.Count(), 2);
  EXPECT_EQ(written.At(0).Duty.Text(), "BAHÇE");
  EXPECT_EQ(written.At(1).Build.Text(), "A BLOK");
  // Row 2 of the grid is the second place saved, and its column 2 shows the short name.
  EXPECT_EQ(form_.Cell(2, 2), "KOR");
  EXPECT_TRUE(form_.add_fields().Text(TDutyForm::Edit1).empty());
}

TEST_F(DutyFormTest, DeletingAPlaceClearsItFromEveryTeacherFirst) {
  Add("bahçe", "bhç");
  Add("koridor", "kor");
  TeacherType teacher = SetDefaults(h_.data.teachers);
  const int yard = h_.data.duties.At(0).No;
  const int hall = h_.data.duties.At(1).No;
  ToggleAssignment(teacher, kMorningShift, 10, yard);
  ToggleAssignment(teacher, kAfternoonShift, 11, hall);
  Insert(h_.data, teacher);
  // Row 1 is the first place added, the yard.
  form_.SelectRow(1);
  // The delete asks first, so an answer is queued before the click.
  h_.ui.QueueConfirmation(true);
  form_.DelBtnClick();
  EXPECT_FALSE(h_.data.duties.Has(yard));
  const TeacherType& kept = h_.data.teachers.At(0);
  // Only the afternoon duty on day 11 is left, so the count of duty days drops from 2 to 1.
  EXPECT_EQ(DutyDays(kept), 1);
  EXPECT_EQ(DutyOn(kept, kAfternoonShift, 11), hall);
}

TEST_F(DutyFormTest, ArrowsSwapTheOrderOfPlaces) {
  Add("bahçe", "bhç");
  Add("koridor", "kor");
  form_.SelectRow(1);
  // The first row has nowhere to move up.
  EXPECT_FALSE(form_.UpBtnEnabled());
  form_.DownBtnClick();
  EXPECT_EQ(h_.data.duties.At(0).Duty.Text(), "KORİDOR");
  // The selection follows the moved place down to row 2.
  EXPECT_EQ(form_.selected_row(), 2);
}

}  // namespace
}  // namespace orvanta
