#include "pay/pay_sheet.h"

#include <gtest/gtest.h>

#include "pay_test_teacher.h"

namespace orvanta {
namespace {

// Every category only on its sheet row flag and program column flag, so each case sets the ones
// it needs.
PaySettings BareSheetSettings() {
  PaySettings settings = DefaultPaySettings();
  for (int category = 1; category <= kPayCategories; ++category) {
    settings.categories(category).sheet_row = 0;
    settings.categories(category).program_column = 0;
  }
  return settings;
}

TEST(PaySheetTest, ListsCategoriesWithHoursAndTheRowFlagInNumberOrder) {
  PaySettings settings = BareSheetSettings();
  for (int category : {1, 4, 8, 10, 12}) settings.categories(category).sheet_row = 1;
  PayTeacher teacher;
  teacher.Lessons(1, 1, 2).Mark(2, 9, 8, 1).Mark(3, 9, 5, 1).Mark(4, 9, 12, 0);
  // 10 is the sum of 4..9, so the preparation hour lists it; 5 has hours but no row flag; 12 is
  // marked with a count of 0; 4 has no hour.
  EXPECT_EQ(ListedCategories(settings, teacher.record()), (std::vector<int>{1, 8, 10}));
}

TEST(PaySheetTest, ShownCategoriesNeedHoursAndTheColumnFlagOrThePayView) {
  PaySettings settings = BareSheetSettings();
  settings.categories(1).program_column = 1;
  settings.categories(26).program_column = 1;
  settings.categories(26).composite = 0;
  settings.categories(27).composite = 0;
  RecordList<TeacherType> teachers;
  PayTeacher first;
  first.Lessons(1, 1, 3);
  PayTeacher second;
  second->No = 2;
  second.Mark(5, 10, 8, 1).Mark(5, 11, 26, 2).Mark(5, 12, 27, 1);
  teachers.Append(first.record());
  teachers.Append(second.record());
  EXPECT_EQ(ShownCategories(settings, teachers, false), (std::vector<int>{1, 26}));
  // with the pay view: 8 and the general sum 30 (of 4..9 and 11..18) join; 27 lies outside the
  // built-in set
  EXPECT_EQ(ShownCategories(settings, teachers, true), (std::vector<int>{1, 8, 26, 30}));
}

TEST(PaySheetTest, BuiltInPayColumnsAndStaffTexts) {
  for (int category = 1; category <= kPayCategories; ++category) {
    const bool expected = (category >= 4 && category <= 9) ||
                          (category >= 11 && category <= 25) || category == 30;
    EXPECT_EQ(InPayViewSet(category), expected) << category;
  }
  const std::pair<int, const char*> staff[] = {
      {1, "Kadrolu"}, {2, "Sözleşmeli"}, {3, "Görevli"}, {0, ""}, {4, ""}};
  for (const auto& [status, text] : staff) {
    PayTeacher teacher;
    teacher.Px1(6, status);
    EXPECT_EQ(StaffText(teacher.record()), text) << status;
  }
}

TEST(PaySheetTest, RowHoldsDaySumsWeekSumsAndSummary) {
  PaySettings settings = BareSheetSettings();
  settings.categories(1).sheet_row = 1;
  PayTeacher teacher;
  teacher.Lessons(1, 1, 3).Lessons(5, 1, 2).Mark(5, 9, 4, 1);
  const PaySheetRow row = ComputePaySheetRow(settings, teacher.record(), {4, 1});
  ASSERT_EQ(row.lines.size(), 1u);
  EXPECT_EQ(row.lines[0].day_sums, (std::array<int64_t, kDays>{3, 0, 0, 0, 3, 0, 0}));
  EXPECT_EQ(row.week_sums, (std::vector<int64_t>{1, 6}));
  EXPECT_EQ(row.summary, "6 Ders");
}

}  // namespace
}  // namespace orvanta
