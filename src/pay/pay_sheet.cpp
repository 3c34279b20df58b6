/*
 * Builds the pay sheet from the teachers' pay marks as they stand and never changes them.
 * ComputePaySheet first decides the shown categories for the whole teacher list. It then builds
 * one row per teacher in list order. Each row holds that teacher's listed categories with their
 * day sums, the week sums of the shown categories in the sheet's order, and the summary text.
 */
#include "pay/pay_sheet.h"

#include "pay/pay_summary.h"
#include "pay/pay_sums.h"

namespace orvanta {
namespace {

// WeekSum expands a composite into its members, so a composite counts as having hours when any
// member does, even with no slot marked with the composite itself.
bool HasHours(const PaySettings& settings, const TeacherType& teacher, int category) {
  return WeekSum(settings, teacher, category) > 0;
}

bool AnyTeacherHasHours(const PaySettings& settings, const RecordList<TeacherType>& teachers,
                        int category) {
  for (const TeacherType& teacher : teachers) {
    if (HasHours(settings, teacher, category)) return true;
  }
  return false;
}

// The program column flag alone enables a column. The pay view only adds its built-in set while it
// is on and never hides a flagged column.
bool ColumnEnabled(const PaySettings& settings, int category, bool pay_view) {
  return settings.categories(category).program_column != 0 || (pay_view && InPayViewSet(category));
}

PaySheetLine Line(const PaySettings& settings, const TeacherType& teacher, int category) {
  PaySheetLine line;
  line.category = category;
  line.name = settings.categories(category).name2.Text();
  // day_sums is zero-based, so day d lands at index d-1: Monday (day 1) at index 0.
  for (int day = 1; day <= kDays; ++day) {
    line.day_sums[day - 1] = CategoryDaySum(settings, teacher, day, category);
  }
  return line;
}

}  // namespace

std::vector<int> ListedCategories(const PaySettings& settings, const TeacherType& teacher) {
  std::vector<int> listed;
  // A category needs both the sheet row flag and a week sum above 0. A flagged category with 0
  // hours is left out, so two teachers' rows can have different lines.
  for (int category = 1; category <= kPayCategories; ++category) {
    if (settings.categories(category).sheet_row != 0 && HasHours(settings, teacher, category)) {
      listed.push_back(category);
    }
  }
  return listed;
}

std::vector<int> ShownCategories(const PaySettings& settings,
                                 const RecordList<TeacherType>& teachers, bool pay_view) {
  std::vector<int> shown;
  for (int category = 1; category <= kPayCategories; ++category) {
    if (ColumnEnabled(settings, category, pay_view) &&
        AnyTeacherHasHours(settings, teachers, category)) {
      shown.push_back(category);
    }
  }
  return shown;
}

bool InPayViewSet(int category) {
  // For example 10, 26..29 and 1..3 are outside the set.
  return (category >= 4 && category <= 9) || (category >= 11 && category <= 25) || category == 30;
}

std::string StaffText(const TeacherType& teacher) {
  // PX1[6] holds 1..3 as stored by the status radio of the calculation settings dialog; 0 or any
  // other value gives no text.
  switch (teacher.PX1(6)) {
    case 1: return "Kadrolu";
    case 2: return "Sözleşmeli";
    case 3: return "Görevli";
    default: return "";
  }
}

bool PayViewOn(const SchoolData& data) {
  return data.option.placement_settings(OptionType::kPayViewSetting) != 0;
}

PaySheetRow ComputePaySheetRow(const PaySettings& settings, const TeacherType& teacher,
                               const std::vector<int>& shown_categories) {
  PaySheetRow row;
  row.teacher_no = teacher.No;
  row.name = teacher.Name.Text();
  row.staff = StaffText(teacher);
  for (int category : ListedCategories(settings, teacher)) {
    row.lines.push_back(Line(settings, teacher, category));
  }
  // week_sums lines up with shown_categories index by index. A teacher with no hours of a shown
  // category gets a 0 there rather than a missing entry.
  for (int category : shown_categories) row.week_sums.push_back(WeekSum(settings, teacher, category));
  row.summary = PaySummaryText(settings, teacher);
  return row;
}

PaySheet ComputePaySheet(const SchoolData& data) {
  PaySheet sheet;
  // Computed once before any row, so every row's week_sums has the same length and order as the
  // sheet's shown categories.
  sheet.shown_categories = ShownCategories(data.pay_settings, data.teachers, PayViewOn(data));
  for (const TeacherType& teacher : data.teachers) {
    sheet.rows.push_back(ComputePaySheetRow(data.pay_settings, teacher, sheet.shown_categories));
  }
  return sheet;
}

}  // namespace orvanta
