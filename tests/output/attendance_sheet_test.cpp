/*
 * Builds attendance workbooks for a three-class school on one Tuesday, saves each to .xlsx and
 * checks it after reading it back as JSON. Each class gets a form block of 32 rows, with a label
 * column and one column per hour. The hour columns count from the class's first lesson hour that
 * day, and the number of columns comes from the longest school day. In side-by-side mode two
 * classes share a block, and the second form starts at column J. Write also checks that the
 * progress callback runs once per class and that no fill error is reported.
 */
#include "output/attendance_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/record_defaults.h"
#include "data/recount.h"
#include "engine/block_operations.h"
#include "output/workbook_file.h"
#include "output/workbook_reader.h"
#include "support/school_builder.h"
#include "support/temp_dir.h"

namespace orvanta::output {
namespace {

using nlohmann::json;

constexpr CalendarDate kTuesday{2026, 3, 10};
// The day index used for Tuesday in each class's LC1 and LC2 entries.
constexpr int kTuesdayIndex = 2;

// Three classes of the default week (hours 1..7 on Monday to Friday). Class 1 starts at hour 3
// on Tuesdays and has two lessons then; class 3 has no lessons on Tuesdays.
class AttendanceSheetTest : public ::testing::Test {
 protected:
  AttendanceSheetTest() {
    SchoolData& data = school_.data();
    FillDefaults(data.option);
    for (int h = 1; h <= kHours; ++h) {
      // Hour h starts at (7 + h):40, so hour 1 is "8:40" and hour 3 is "10:40".
      data.option.hour_start_texts(h).SetText(std::to_string(7 + h) + ":40");
    }
    for (int i = 0; i < 3; ++i) school_.AddClass();
    // Class 1's Tuesday runs from hour 3 to hour 8. Setting both values to 0 leaves class 3
    // without a Tuesday.
    school_.Class(1).LC1(kTuesdayIndex) = 3;
    school_.Class(1).LC2(kTuesdayIndex) = 8;
    school_.Class(3).LC1(kTuesdayIndex) = 0;
    school_.Class(3).LC2(kTuesdayIndex) = 0;
    teacher_ = school_.AddTeacher();
    school_.Teacher(teacher_).SName.SetText("AYŞE Y.");
    // Counts are recomputed before placing, and Place recomputes them again after each placement.
    RecountAll(data);
    Place(1, kTuesdayIndex, 3, "MAT");
    Place(1, kTuesdayIndex, 5, "FİZ");
    Place(2, kTuesdayIndex, 1, "TDE");
  }

  void Place(int clss, int d, int h, const char* short_name) {
    const int lesson = school_.AddLesson(1);
    school_.Lesson(lesson).SLesson.SetText(short_name);
    const int common = school_.AddCommon(lesson, {clss}, {teacher_});
    // Each lesson gets its own common block, made of one class and the teacher, placed at day d
    // and hour h.
    EXPECT_TRUE(PlaceBlock(school_.data(), run_, common, d, h, 1)) << short_name;
    RecountAll(school_.data());
  }

  json Write(bool side_by_side) {
    int steps = 0;
    const AttendanceWorkbook built =
        BuildAttendanceWorkbook(school_.data(), kTuesday, side_by_side, [&steps] { ++steps; });
    EXPECT_EQ(built.fill_error, "");
    // The progress callback runs once for each class.
    EXPECT_EQ(steps, school_.data().classes.Count());
    SaveXlsx(built.workbook, file_);
    const json book = testing::ReadWorkbookBack(file_);
    EXPECT_EQ(book["sheets"].size(), 1u);
    return book["sheets"][0];
  }

  static json Value(const json& sheet, const std::string& cell) {
    // An absent cell reads as JSON null, which the tests treat as an empty cell.
    return sheet["cells"].contains(cell) ? sheet["cells"][cell]["value"] : json();
  }
  static bool Merged(const json& sheet, const std::string& range) {
    const json& merged = sheet["merged"];
    return std::find(merged.begin(), merged.end(), range) != merged.end();
  }

  testing::SchoolBuilder school_;
  PlacementRun run_;
  int teacher_ = 0;
  testing::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "yoklama.xlsx";
};

TEST_F(AttendanceSheetTest, TheLargestDayGivesTheHourColumns) {
  // Class 1's Tuesday runs from hour 3 to 8: six hours; the default days have seven.
  EXPECT_EQ(AttendanceHours(school_.data()), 7);
  // Giving class 2 a day that ends at hour 12 raises the hour count from 7 to 12.
  school_.Class(2).LC2(4) = 12;
  EXPECT_EQ(AttendanceHours(school_.data()), 12);
  SchoolData empty(std::filesystem::path("/nowhere"));
  EXPECT_EQ(AttendanceHours(empty), 0);
  // A school without classes has no hours, yet its form still gets four hour columns.
  EXPECT_EQ(AttendanceFormHours(empty), 4);
}

TEST_F(AttendanceSheetTest, OneFormPerClassWithTheWeekdaysLessonsInHourOrder) {
  const json sheet = Write(false);
  EXPECT_EQ(sheet["name"], "YOKLAMA FİŞİ");
  EXPECT_TRUE(sheet["landscape"]);
  // Label column A and seven hour columns B..H; blocks of 32 rows.
  for (const char* cell : {"A1", "A33", "A65"}) {
    EXPECT_EQ(Value(sheet, cell), "ÖĞRENCİ GÜNLÜK YOKLAMA FİŞİ") << cell;
  }
  EXPECT_TRUE(Merged(sheet, "A1:H1"));
  EXPECT_EQ(sheet["cells"]["A1"]["font"][1], 10);
  EXPECT_EQ(sheet["cells"]["A1"]["horizontal"], "center");
  EXPECT_EQ(sheet["row_heights"]["1"], 20);
  EXPECT_EQ(sheet["row_heights"]["2"], 20);
  // A page break follows each block except the last, at rows 32 and 64 of the 96.
  EXPECT_EQ(sheet["row_breaks"], json::array({32, 64}));

  EXPECT_EQ(Value(sheet, "A2"), "Sınıfı");
  EXPECT_EQ(Value(sheet, "B2"), ": C1");
  EXPECT_EQ(Value(sheet, "F2"), "Tarih");
  EXPECT_EQ(Value(sheet, "G2"), ": 10.03.2026");
  EXPECT_TRUE(Merged(sheet, "G2:H2"));
  EXPECT_EQ(Value(sheet, "B34"), ": C2");

  struct Row {
    int row;
    const char* label;
  };
  for (const Row& row : {Row{3, "Ders"}, Row{4, "Ders Adları"}, Row{5, "Ders Saati"}}) {
    const std::string cell = "A" + std::to_string(row.row);
    EXPECT_EQ(Value(sheet, cell), row.label);
    EXPECT_EQ(sheet["cells"][cell]["font"][1], 9) << cell;
  }
  EXPECT_EQ(Value(sheet, "B3"), 1);
  // The hour header numbers the columns 1 to 7, from B to H.
  EXPECT_EQ(Value(sheet, "H3"), 7);
  // Class 1 starts at hour 3 on Tuesdays: its first lesson column is hour 3.
  const char* names[] = {"MAT", nullptr, "FİZ", nullptr, nullptr, nullptr, nullptr};
  // Columns B to H hold class 1's hours 3 to 9, so the start times run from "10:40" to "16:40".
  // MAT at hour 3 lands in column B and FİZ at hour 5 lands in column D.
  const char* starts[] = {"10:40", "11:40", "12:40", "13:40", "14:40", "15:40", "16:40"};
  for (int k = 1; k <= 7; ++k) {
    const std::string column = ColumnLetters(1 + k);
    EXPECT_EQ(Value(sheet, column + "4"), names[k - 1] ? json(names[k - 1]) : json()) << k;
    // Row 27 names the teacher under each column that holds a lesson.
    EXPECT_EQ(Value(sheet, column + "27"), names[k - 1] ? json("AYŞE Y.") : json()) << k;
  }
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(Value(sheet, ColumnLetters(1 + k) + "5"), starts[k - 1]) << k;
  }
  // Class 2 starts at hour 1, so its TDE lesson and the 8:40 start land in column B, in rows 36
  // and 37 of the second block.
  EXPECT_EQ(Value(sheet, "B36"), "TDE");
  EXPECT_EQ(Value(sheet, "B37"), "8:40");
}

TEST_F(AttendanceSheetTest, TheFormsLowerPartHasItsLabelsAndSignatures) {
  const json sheet = Write(false);
  EXPECT_TRUE(Merged(sheet, "A6:A25"));
  EXPECT_EQ(Value(sheet, "A6"), "Derse Gelmeyen Öğrenci Numaraları");
  EXPECT_EQ(sheet["cells"]["A6"]["rotation"], 90);
  for (int row = 6; row <= 26; ++row) {
    EXPECT_EQ(sheet["row_heights"][std::to_string(row)], 13) << row;
  }
  EXPECT_EQ(Value(sheet, "A26"), "Toplam");
  EXPECT_EQ(Value(sheet, "A27"), "Öğr.Adı Soyadı\nİmzası");
  EXPECT_TRUE(sheet["cells"]["A27"]["wrap"]);
  // A teacher's short name is shown whole in its narrow hour column.
  EXPECT_EQ(sheet["cells"]["B27"]["shrink"], true);
  EXPECT_EQ(sheet["cells"]["H27"]["shrink"], true);
  EXPECT_EQ(Value(sheet, "A29"), "1-");
  EXPECT_EQ(Value(sheet, "F29"), "1-");
  EXPECT_EQ(Value(sheet, "A30"), "Sınıf Öğretmeni");
  EXPECT_EQ(Value(sheet, "F30"), "Sınıf Başkanı");
  EXPECT_EQ(sheet["cells"]["A30"]["font"][1], 9);
  // Thin lines round every cell of the form down to the teachers' row, none below it.
  for (const char* cell : {"A1", "H3", "D15", "H27", "A27"}) {
    EXPECT_EQ(sheet["cells"][cell]["border"], json::array({"thin", "thin", "thin", "thin"}))
        << cell;
  }
  EXPECT_EQ(sheet["cells"]["H1"]["border"][1], "thin");
  // The signature rows below row 27 have no borders.
  EXPECT_EQ(sheet["cells"]["A29"]["border"], json::array({nullptr, nullptr, nullptr, nullptr}));
}

TEST_F(AttendanceSheetTest, AClassWithoutLessonsThatDayGetsEmptyLessonColumns) {
  const json sheet = Write(false);
  // Class 3 is the third block, from row 65; its day counts from hour 1.
  EXPECT_EQ(Value(sheet, "B66"), ": C3");
  EXPECT_EQ(Value(sheet, "B67"), 1);
  for (int k = 1; k <= 7; ++k) {
    const std::string column = ColumnLetters(1 + k);
    // Rows 68 and 91 are the names row and the teacher row of the third block (65 + 3 and 65 +
    // 26).
    EXPECT_EQ(Value(sheet, column + "68"), json()) << k;
    EXPECT_EQ(Value(sheet, column + "91"), json()) << k;
  }
  EXPECT_EQ(Value(sheet, "B69"), "8:40");
}

TEST_F(AttendanceSheetTest, DoublePrintPutsTwoClassesInABlockAndAnOddLastOneAlone) {
  const json sheet = Write(true);
  // The second form starts two columns right of the first: label column J, hours K..Q.
  EXPECT_EQ(Value(sheet, "A1"), "ÖĞRENCİ GÜNLÜK YOKLAMA FİŞİ");
  EXPECT_EQ(Value(sheet, "J1"), "ÖĞRENCİ GÜNLÜK YOKLAMA FİŞİ");
  EXPECT_TRUE(Merged(sheet, "J1:Q1"));
  EXPECT_EQ(Value(sheet, "B2"), ": C1");
  EXPECT_EQ(Value(sheet, "K2"), ": C2");
  EXPECT_EQ(Value(sheet, "K4"), "TDE");
  EXPECT_EQ(Value(sheet, "O29"), "1-");
  EXPECT_EQ(Value(sheet, "I1"), json());
  // Class 3 alone in the second block, nothing beside it.
  EXPECT_EQ(Value(sheet, "B34"), ": C3");
  EXPECT_EQ(Value(sheet, "J33"), json());
  EXPECT_EQ(Value(sheet, "K34"), json());
  // Three classes fill two blocks, so there is only one break, at row 32.
  EXPECT_EQ(sheet["row_breaks"], json::array({32}));
}

TEST_F(AttendanceSheetTest, ASchoolWithoutClassesGivesTheEmptySheet) {
  SchoolData empty(std::filesystem::path("/nowhere"));
  const AttendanceWorkbook built = BuildAttendanceWorkbook(empty, kTuesday, true);
  ASSERT_EQ(built.workbook.sheet_count(), 1);
  // Sheet numbers start at 1.
  EXPECT_TRUE(built.workbook.sheet(1).cells().empty());
  EXPECT_EQ(built.workbook.sheet(1).name(), "YOKLAMA FİŞİ");
}

}  // namespace
}  // namespace orvanta::output
