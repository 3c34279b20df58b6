/*
 * Builds the morning and afternoon duty workbook for one calendar week and checks it after saving
 * it as .xlsx and reading it back. Each shift gets its own sheet. A day with duties gets one row
 * per assigned teacher, in teacher order, with the day name merged across columns A and B. Days
 * without duties get no rows. A shift without duties leaves its sheet with no cells, and
 * assignments outside the chosen week are ignored.
 */
#include "output/duty_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/record_defaults.h"
#include "duty/duty_assignments.h"
#include "output/workbook_file.h"
#include "output/workbook_reader.h"
#include "support/school_builder.h"
#include "support/temp_dir.h"

namespace orvanta::output {
namespace {

using nlohmann::json;

constexpr CalendarDate kMonday{2026, 3, 9};

// Four teachers and two duty places; the week of 9 March 2026.
class DutySheetsTest : public ::testing::Test {
 protected:
  // monday_ is the calendar index of 9 March 2026, the day from which the offsets in Assign count.
  DutySheetsTest() : calendar_(kMonday), monday_(calendar_.IndexOf(kMonday)) {
    FillDefaults(school_.data().option);
    for (int i = 0; i < 4; ++i) school_.AddTeacher();
    AddPlace(1, "Bahçe");
    AddPlace(2, "Kantin");
  }

  void AddPlace(int no, const char* name) {
    DutyType place{};
    place.No = no;
    // No and RecNo are both set to the place's number.
    place.RecNo = no;
    place.Duty.SetText(name);
    school_.data().duties.Append(place);
  }

  // offset 0 is the Monday.
  void Assign(int teacher, int shift, int offset, int place) {
    // Each teacher, shift and day is assigned only once here, so the toggle adds the assignment.
    ToggleAssignment(school_.Teacher(teacher), shift, monday_ + offset, place);
  }

  json Write() {
    int steps = 0;
    const DutyWorkbook built =
        BuildDutyWorkbook(school_.data(), calendar_, monday_, [&steps] { ++steps; });
    EXPECT_EQ(built.fill_error, "");
    // The progress callback runs seven times for the week.
    EXPECT_EQ(steps, 7);
    SaveXlsx(built.workbook, file_);
    const json book = testing::ReadWorkbookBack(file_);
    EXPECT_EQ(book["sheets"].size(), 2u);
    EXPECT_EQ(book["sheets"][0]["name"], "SABAH");
    EXPECT_EQ(book["sheets"][1]["name"], "ÖĞLE");
    return book;
  }

  static json Value(const json& sheet, const std::string& cell) {
    return sheet["cells"].contains(cell) ? sheet["cells"][cell]["value"] : json();
  }
  static bool Merged(const json& sheet, const std::string& range) {
    const json& merged = sheet["merged"];
    return std::find(merged.begin(), merged.end(), range) != merged.end();
  }
  // The cells holding a value.
  static int Filled(const json& sheet) {
    int count = 0;
    // Merged or styled cells that have no value are not counted.
    for (const auto& [cell, facts] : sheet["cells"].items()) count += !facts["value"].is_null();
    return count;
  }

  testing::SchoolBuilder school_;
  DayCalendar calendar_;
  int monday_;
  testing::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "nobet.xlsx";
};

TEST_F(DutySheetsTest, EachShiftSheetListsItsDaysInTeacherOrder) {
  Assign(3, kMorningShift, 0, 1);
  // Teacher 3 is assigned before teacher 1, yet the sheet lists teacher 1 first.
  Assign(1, kMorningShift, 0, 2);
  Assign(2, kAfternoonShift, 0, 1);
  Assign(4, kMorningShift, 2, 2);
  const json book = Write();
  const json& morning = book["sheets"][0];
  EXPECT_EQ(Value(morning, "A1"), "NÖBET ÇİZELGESİ");
  EXPECT_TRUE(Merged(morning, "A1:E2"));
  EXPECT_EQ(morning["cells"]["A1"]["font"], json::array({"Arial", 16}));
  EXPECT_EQ(Value(morning, "A3"), "SABAH");
  EXPECT_TRUE(Merged(morning, "A3:E3"));
  EXPECT_TRUE(Merged(morning, "A4:B4"));
  EXPECT_EQ(Value(morning, "A4"), "Günler");
  EXPECT_EQ(Value(morning, "C4"), "Nöbetçi Öğretmenler");
  EXPECT_EQ(Value(morning, "D4"), "Nöbetçi Yerleri");
  EXPECT_EQ(Value(morning, "E4"), "Nöbetçi Müdür Yardımcısı");
  EXPECT_EQ(morning["cells"]["C4"]["font"], json::array({"Arial", 9}));
  EXPECT_EQ(morning["cells"]["C4"]["horizontal"], "center");
  EXPECT_EQ(morning["cells"]["E4"]["border"], json::array({"thin", "thin", "thin", "thin"}));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(morning["row_heights"][std::to_string(row)], 20);
  const json widths = morning["column_widths"];
  // A file stores the width with the cell padding of the default font added.
  EXPECT_LT(widths["A"].get<double>(), widths["D"].get<double>());
  EXPECT_LT(widths["D"].get<double>(), widths["C"].get<double>());
  EXPECT_EQ(widths["C"], widths["E"]);

  // Monday: teachers 1 and 3, in list order; Wednesday: teacher 4.
  EXPECT_TRUE(Merged(morning, "A5:B6"));
  EXPECT_EQ(Value(morning, "A5"), "Pazartesi");
  EXPECT_EQ(morning["cells"]["A5"]["font"], json::array({"Arial", 12}));
  EXPECT_EQ(Value(morning, "C5"), "T1");
  EXPECT_EQ(Value(morning, "D5"), "Kantin");
  EXPECT_EQ(Value(morning, "C6"), "T3");
  EXPECT_EQ(Value(morning, "D6"), "Bahçe");
  // No value is placed in column E, so it stays empty.
  EXPECT_EQ(Value(morning, "E6"), json());
  EXPECT_TRUE(Merged(morning, "A7:B7"));
  EXPECT_EQ(Value(morning, "A7"), "Çarşamba");
  EXPECT_EQ(Value(morning, "C7"), "T4");
  // The count is six header cells (A1, A3, A4, C4, D4, E4), five cells for Monday (A5, C5, D5, C6,
  // D6) and three for Wednesday (A7, C7, D7).
  EXPECT_EQ(Filled(morning), 6 + 5 + 3);
  // Thin lines inside a day, a heavier one above and below it.
  EXPECT_EQ(morning["cells"]["C5"]["border"], json::array({"thin", "thin", "medium", "thin"}));
  EXPECT_EQ(morning["cells"]["E6"]["border"], json::array({"thin", "thin", "thin", "medium"}));

  const json& afternoon = book["sheets"][1];
  EXPECT_EQ(Value(afternoon, "A3"), "ÖĞLE");
  EXPECT_EQ(Value(afternoon, "A5"), "Pazartesi");
  EXPECT_EQ(Value(afternoon, "C5"), "T2");
  EXPECT_EQ(Value(afternoon, "D5"), "Bahçe");
  // The count is the same six header cells, plus the day, teacher and place cells for Monday.
  EXPECT_EQ(Filled(afternoon), 6 + 3);
}

TEST_F(DutySheetsTest, MorningDutiesOnlyLeaveTheAfternoonSheetEmpty) {
  Assign(2, kMorningShift, 4, 1);
  const json book = Write();
  EXPECT_EQ(Value(book["sheets"][0], "A5"), "Cuma");
  EXPECT_TRUE(book["sheets"][1]["cells"].empty());
  // There is no merged title either, because an empty shift sheet gets no header.
  EXPECT_TRUE(book["sheets"][1]["merged"].empty());
}

TEST_F(DutySheetsTest, DaysOutsideTheWeekAddNothing) {
  // Offset -1 is the Sunday before and offset 7 is the following Monday, so neither falls in the
  // week.
  Assign(1, kMorningShift, -1, 1);
  Assign(1, kAfternoonShift, 7, 1);
  const json book = Write();
  EXPECT_TRUE(book["sheets"][0]["cells"].empty());
  EXPECT_TRUE(book["sheets"][1]["cells"].empty());
}

TEST_F(DutySheetsTest, TheLastWeekOfTheCalendarStopsAtItsEnd) {
  // The week that starts six days before the calendar's last index ends on that index.
  const int last_monday = kCalendarDays - 6;
  // Day kCalendarDays is the seventh day of that week.
  ToggleAssignment(school_.Teacher(1), kAfternoonShift, kCalendarDays, 2);
  const DutyWorkbook built = BuildDutyWorkbook(school_.data(), calendar_, last_monday);
  EXPECT_EQ(built.fill_error, "");
  // Sheet 2 is the afternoon sheet, and row 5, column 1 is its first day cell.
  const Cell* day = built.workbook.sheet(2).FindCell(5, 1);
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(std::get<std::string>(day->value), "Pazar");
  // The morning sheet, number 1, holds nothing.
  EXPECT_TRUE(built.workbook.sheet(1).cells().empty());
}

}  // namespace
}  // namespace orvanta::output
