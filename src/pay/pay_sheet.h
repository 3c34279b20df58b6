#pragma once

// What the pay sheet shows for the open program set, read from the teachers' pay marks: per
// teacher the listed categories with their day sums, the week sums of the shown categories and
// the summary text. The marks must be current (SetPayMarks); nothing here changes them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/pay_settings.h"
#include "data/school_data.h"

namespace orvanta {

// One listed category of a teacher: its "Ad-2" and its category day sums, Monday first.
struct PaySheetLine {
  int category = 0;
  std::string name;
  std::array<int64_t, kDays> day_sums{};
};

struct PaySheetRow {
  int teacher_no = 0;
  std::string name;
  std::string staff;                // "Kadrolu", "Sözleşmeli", "Görevli" or empty
  std::vector<PaySheetLine> lines;  // the listed categories, in number order
  std::vector<int64_t> week_sums;   // one per shown category of the sheet, in its order
  std::string summary;
};

struct PaySheet {
  std::vector<int> shown_categories;  // in number order
  std::vector<PaySheetRow> rows;      // teacher list order
};

// Categories 1..30 with a week sum above 0 whose pay sheet row flag is set, in number order.
std::vector<int> ListedCategories(const PaySettings& settings, const TeacherType& teacher);

// Categories 1..30 some teacher has hours of, enabled by their program column flag or, with the
// pay view on, by the built-in set of pay columns.
std::vector<int> ShownCategories(const PaySettings& settings,
                                 const RecordList<TeacherType>& teachers, bool pay_view);

// True for the built-in pay columns 4..9, 11..25 and 30.
bool InPayViewSet(int category);

// "Kadrolu", "Sözleşmeli" or "Görevli" by PX1[6]; empty for any other value.
std::string StaffText(const TeacherType& teacher);

// The pay view flag of the option record.
bool PayViewOn(const SchoolData& data);

PaySheetRow ComputePaySheetRow(const PaySettings& settings, const TeacherType& teacher,
                               const std::vector<int>& shown_categories);

PaySheet ComputePaySheet(const SchoolData& data);

}  // namespace orvanta
