/*
 * Each test builds a small school with SchoolBuilder, chooses parts in a TimetableExportChoice,
 * builds the workbook, saves it as .xlsx and reads it back through the independent reader. Cells
 * are then checked by their A1 names. The six sheets come in a fixed order: teacher, class and
 * room lists as sheets 1 to 3, then teacher, class and room hand programs as sheets 4 to 6. The
 * progress callback counts steps, and the tests compare that count with the programs written.
 */
#include "output/timetable_workbook.h"

#include <gtest/gtest.h>

#include "data/record_defaults.h"
#include "data/recount.h"
#include "engine/block_operations.h"
#include "output/school_year_text.h"
#include "output/workbook_file.h"
#include "output/workbook_reader.h"
#include "support/school_builder.h"
#include "support/temp_dir.h"

namespace orvanta::output {
namespace {

using nlohmann::json;

// kToday goes into each list title, so a fixed value lets the titles be compared exactly.
constexpr CalendarDate kToday{2026, 3, 9};
// Five days of eight hours give 40 slot columns across (D to AQ) or 40 slot rows down.
constexpr int kHours = 8;
constexpr int kDays = 5;

// A school of five days and eight hours whose lessons the test places by hand.
class TimetableWorkbookTest : public ::testing::Test {
 protected:
  // Only the option texts the sheets print are filled: day names, hour start texts, two header
  // lines, the signature name and the application date.
  TimetableWorkbookTest() {
    SchoolData& data = school_.data();
    FillDefaults(data.option);
    data.days_in_use = kDays;
    data.option.hours_in_use = kHours;
    const char* days[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"};
    for (int d = 1; d <= kDays; ++d) data.option.day_names(d).SetText(days[d - 1]);
    for (int h = 1; h <= kHours; ++h) {
      // Hour h starts at "0h:30", so hour 1 reads 01:30, as the head of the letter grid shows.
      data.option.hour_start_texts(h).SetText("0" + std::to_string(h) + ":30");
    }
    data.option.header_lines[0].SetText("T.C.");
    data.option.header_lines[2].SetText("ATATÜRK LİSESİ");
    data.option.signature1_name.SetText("Ayşe Yılmaz");
    data.option.application_date.SetText("16.03.2026");
  }

  // A class lesson of hours hours with one class, teacher and room, placed on Monday from hour 1.
  int PlacedLesson(int clss, int teacher, int room, int hours) {
    // The block goes on day 1 from hour 1 and covers all of the lesson's hours. RecountAll runs
    // after PlaceBlock, so counts kept in the data are refreshed once the block is in place.
    const int lesson = school_.AddLesson(hours);
    const int common = school_.AddCommon(lesson, {clss}, {teacher}, {room});
    EXPECT_TRUE(PlaceBlock(school_.data(), run_, common, 1, 1, hours));
    RecountAll(school_.data());
    return common;
  }

  json Export(const TimetableExportChoice& choice) {
    // Every step the builder reports increments steps_. A non-empty fill_error fails the test, but
    // the workbook is still saved and read back.
    TimetableWorkbook built =
        BuildTimetableWorkbook(school_.data(), choice, kToday, [this] { ++steps_; });
    EXPECT_EQ(built.fill_error, "");
    SaveXlsx(built.workbook, file_);
    return testing::ReadWorkbookBack(file_);
  }

  // Sheet numbers are one-based, in the order of kTimetableSheetNames.
  static const json& Sheet(const json& book, int number) { return book["sheets"][number - 1]; }
  // A cell the reader did not report gives a null json, so is_null() tests for an absent cell.
  static json Value(const json& sheet, const std::string& cell) {
    return sheet["cells"].contains(cell) ? sheet["cells"][cell]["value"] : json();
  }

  testing::SchoolBuilder school_;
  PlacementRun run_;
  testing::TempDir dir_;
  // dir_ is declared before file_, so it is constructed first and file_ can take its path.
  std::filesystem::path file_ = dir_.path() / "program.xlsx";
  int steps_ = 0;
};

// With no part chosen the builder still makes all six sheets, each named and empty, and reports no
// step.
TEST_F(TimetableWorkbookTest, NothingChosenGivesSixEmptyNamedSheets) {
  const json book = Export({});
  ASSERT_EQ(book["sheets"].size(), 6u);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Sheet(book, n)["name"], kTimetableSheetNames[n - 1]);
    EXPECT_TRUE(Sheet(book, n)["cells"].empty()) << n;
  }
  EXPECT_EQ(steps_, 0);
}

// Rows 2 and 3 hold the heading. Each day name is merged over its eight hour columns (D2:K2
// Monday, L2:S2 Tuesday, AJ2:AQ2 Friday) above the hour numbers, so AQ3 is hour 8 of Friday. Row 4
// is the first teacher: C holds the weekly total (2 here), and each placed hour lists the class,
// lesson and room on separate lines.
TEST_F(TimetableWorkbookTest, DaysAcrossSheetHasDayGroupsAndSlotLines) {
  const int clss = school_.AddClass();
  const int teacher = school_.AddTeacher();
  const int room = school_.AddRoom();
  PlacedLesson(clss, teacher, room, 2);
  TimetableExportChoice choice;
  choice.lists = true;
  const json book = Export(choice);
  const json& teachers = Sheet(book, 1);
  EXPECT_EQ(Value(teachers, "A1"), "ÖĞRETMENLERİN DERS PROGRAMI     09.03.2026");
  const json merged = teachers["merged"];
  for (const char* range : {"A2:A3", "B2:B3", "C2:C3", "D2:K2", "L2:S2", "AJ2:AQ2"}) {
    EXPECT_NE(std::find(merged.begin(), merged.end(), range), merged.end()) << range;
  }
  EXPECT_EQ(Value(teachers, "A2"), "Sıra");
  EXPECT_EQ(Value(teachers, "B2"), "Adı Soyadı");
  EXPECT_EQ(Value(teachers, "L2"), "Salı");
  EXPECT_EQ(Value(teachers, "AQ3"), 8);
  EXPECT_EQ(Value(teachers, "B4"), "T" + std::to_string(teacher));
  EXPECT_EQ(Value(teachers, "C4"), 2);
  const std::string slot = "C" + std::to_string(clss) + "\nL1\nR" + std::to_string(room);
  EXPECT_EQ(Value(teachers, "D4"), slot);
  EXPECT_EQ(Value(teachers, "E4"), slot);
  EXPECT_EQ(teachers["cells"]["D4"]["wrap"], true);
  EXPECT_EQ(teachers["cells"]["D4"]["font"], json::array({"Calibri", 8}));
  // The last hour column of each day group has a medium right edge, so K4 differs from J4 inside
  // the Monday group.
  EXPECT_EQ(teachers["cells"]["K4"]["border"][1], "medium");
  EXPECT_EQ(teachers["cells"]["J4"]["border"][1], "thin");
  // Each sheet lists the lesson's other members around the lesson name: a class slot reads lesson,
  // teacher, room, and a room slot reads class, lesson, teacher.
  EXPECT_EQ(Value(Sheet(book, 2), "A1"), "SINIFLARIN DERS PROGRAMI     09.03.2026");
  EXPECT_EQ(Value(Sheet(book, 2), "D4"),
            "L1\nT" + std::to_string(teacher) + "\nR" + std::to_string(room));
  EXPECT_EQ(Value(Sheet(book, 3), "B2"), "Derslik Adı");
  EXPECT_EQ(Value(Sheet(book, 3), "D4"),
            "C" + std::to_string(clss) + "\nL1\nT" + std::to_string(teacher));
}

// There are 25 teachers, ten per block, and their one-hour lessons are unplaced. block_rows is 5 ×
// 8 + 1 = 41, so name rows are 2, 43 and 84. The first two blocks fill C to L (ten columns), and
// the third fills C to G with five teachers, starting at T21.
TEST_F(TimetableWorkbookTest, DaysDownBlocksHoldTheChosenNumberOfTeachers) {
  const int clss = school_.AddClass();
  const int room = school_.AddRoom();
  for (int i = 0; i < 25; ++i) {
    const int teacher = school_.AddTeacher();
    school_.AddCommon(school_.AddLesson(1), {clss}, {teacher}, {room});
  }
  TimetableExportChoice choice;
  choice.lists = true;
  choice.days_down = true;
  choice.per_block = 10;
  const json book = Export(choice);
  const json& sheet = Sheet(book, 1);
  const int block_rows = kDays * kHours + 1;
  struct BlockCase {
    int name_row;
    const char* last_cell;
    const char* past_last_cell;
  } blocks[] = {{2, "L", "M"}, {2 + block_rows, "L", "M"}, {2 + 2 * block_rows, "G", "H"}};
  for (const BlockCase& block : blocks) {
    const std::string row = std::to_string(block.name_row);
    EXPECT_FALSE(Value(sheet, "C" + row).is_null()) << row;
    EXPECT_FALSE(Value(sheet, block.last_cell + row).is_null()) << row;
    EXPECT_TRUE(Value(sheet, block.past_last_cell + row).is_null()) << row;
    EXPECT_EQ(sheet["cells"]["C" + row]["rotation"], 90);
  }
  EXPECT_EQ(Value(sheet, "C" + std::to_string(2 + 2 * block_rows)), "T21");
  // The reader reports a break as the row above it, so 42 and 83 start the second and third blocks
  // on new pages at their name rows.
  EXPECT_EQ(sheet["row_breaks"], json::array({1 + block_rows, 1 + 2 * block_rows}));
  const json merged = sheet["merged"];
  // Going down the rows, Monday's day cell A3:A10 is merged over its eight hours and turned,
  // Tuesday starts at A11, and column B numbers the hours.
  EXPECT_NE(std::find(merged.begin(), merged.end(), "A3:A10"), merged.end());
  EXPECT_EQ(sheet["cells"]["A3"]["rotation"], 90);
  EXPECT_EQ(Value(sheet, "A11"), "Salı");
  EXPECT_EQ(Value(sheet, "B10"), 8);
}

// row_height applies to every slot row (3 to 42 here) and font_size to slot cells. column_width 7
// reads back as about 7.71 once padding is added. A class sheet holding one block has no row
// break.
TEST_F(TimetableWorkbookTest, DaysDownClassSheetsTakeTheLayoutSettings) {
  const int clss = school_.AddClass();
  const int teacher = school_.AddTeacher();
  PlacedLesson(clss, teacher, school_.AddRoom(), 1);
  TimetableExportChoice choice;
  choice.lists = true;
  choice.days_down = true;
  choice.row_height = 30;
  choice.font_size = 9;
  choice.column_width = 7;
  const json book = Export(choice);
  const json& classes = Sheet(book, 2);
  EXPECT_EQ(Value(classes, "C2"), "C" + std::to_string(clss));
  EXPECT_EQ(classes["row_heights"]["3"], 30);
  EXPECT_EQ(classes["row_heights"]["42"], 30);
  EXPECT_EQ(classes["cells"]["C3"]["font"], json::array({"Calibri", 9}));
  EXPECT_NEAR(classes["column_widths"]["C"].get<double>(), 7.71, 0.01);
  EXPECT_TRUE(classes["row_breaks"].empty());
  // The room list sheet keeps the days across.
  EXPECT_EQ(Value(Sheet(book, 3), "B2"), "Derslik Adı");
  // Margins come back in inches: the room list keeps a 0.75-inch top margin, while the days-down
  // class sheet has a 20-point left margin.
  EXPECT_NEAR(Sheet(book, 3)["margins"][2].get<double>(), 0.75, 1e-6);
  EXPECT_NEAR(classes["margins"][0].get<double>(), 20.0 / 72, 1e-6);
}

// A days-down list leaves out a teacher without lessons, so D2 stays empty, but the hand programs
// still include that teacher. A letter takes 17 rows plus one per day and one per lesson line. The
// busy teacher's letter therefore ends at row 23, the idle one starts at 1 + 5 + 1 + 17 = 24, and
// its "Sayın" line is six rows lower. Days across lists the idle teacher on row 5 with no total.
TEST_F(TimetableWorkbookTest, ATeacherWithoutLessonsIsMissingOnlyFromDaysDownSheets) {
  const int clss = school_.AddClass();
  const int room = school_.AddRoom();
  const int busy = school_.AddTeacher();
  const int idle = school_.AddTeacher();
  PlacedLesson(clss, busy, room, 1);
  const std::string idle_name = "T" + std::to_string(idle);
  TimetableExportChoice choice;
  choice.lists = choice.teachers = true;
  choice.days_down = true;
  const json down = Export(choice);
  EXPECT_EQ(Value(Sheet(down, 1), "C2"), "T" + std::to_string(busy));
  EXPECT_TRUE(Value(Sheet(down, 1), "D2").is_null());
  const int second_block = 1 + kDays + 1 + 17;
  EXPECT_EQ(Value(Sheet(down, 4), "A" + std::to_string(second_block + 6)), "Sayın : " + idle_name);
  choice.days_down = false;
  const json across = Export(choice);
  EXPECT_EQ(Value(Sheet(across, 1), "B5"), idle_name);
  EXPECT_TRUE(Value(Sheet(across, 1), "C5").is_null());
}

// A letter has the header lines on top, the date right-aligned in A4, the number and subject in
// B5:B6 and the addressee in A7. Its body starts with the school year of kToday and the
// application date.
TEST_F(TimetableWorkbookTest, HandProgramsAreLettersWithGridAndLessonList) {
  const int clss = school_.AddClass();
  const int room = school_.AddRoom();
  const int teacher = school_.AddTeacher();
  school_.Teacher(teacher).Clss = clss;
  PlacedLesson(clss, teacher, room, 2);
  school_.AddCommon(school_.AddLesson(3), {clss}, {teacher}, {room});
  TimetableExportChoice choice;
  choice.teachers = choice.classes = choice.rooms = true;
  choice.document_date = "09.03.2026";
  choice.document_number = "E-123";
  const json book = Export(choice);
  const json& letters = Sheet(book, 4);
  EXPECT_EQ(Value(letters, "A1"), "T.C.");
  EXPECT_EQ(Value(letters, "A3"), "ATATÜRK LİSESİ");
  EXPECT_EQ(letters["cells"]["A4"]["horizontal"], "right");
  EXPECT_EQ(Value(letters, "A4"), "09.03.2026");
  EXPECT_EQ(Value(letters, "B5"), ": E-123");
  EXPECT_EQ(Value(letters, "B6"), ": Haftalık Ders Dağıtım Programı");
  EXPECT_EQ(Value(letters, "A7"), "Sayın : T" + std::to_string(teacher));
  const std::string letter = Value(letters, "A8");
  EXPECT_EQ(letter.rfind("  2025 - 2026 Öğretim Yılında 16.03.2026 tarihinden itibaren", 0), 0u)
      << letter;
  EXPECT_NE(letter.find("aşağıya\nçıkartılmıştır.\n"), std::string::npos);
  EXPECT_EQ(Value(letters, "A9"), "Ayşe Yılmaz");
  // The grid head shows the hour number and its start text. Day rows start at 12 and are 36 high.
  // The total in D18 counts the placed 2 hours and the unplaced 3 hours: 2 + 3 = 5.
  EXPECT_EQ(Value(letters, "B11"), "1\n01:30");
  EXPECT_EQ(Value(letters, "A12"), "Pazartesi");
  EXPECT_EQ(Value(letters, "B12"), "C" + std::to_string(clss) + "\nL1\nR" + std::to_string(room));
  EXPECT_EQ(letters["row_heights"]["12"], 36);
  EXPECT_EQ(Value(letters, "A18"), "Toplam");
  EXPECT_EQ(Value(letters, "D18"), ": 5");
  EXPECT_EQ(Value(letters, "D19"), ": C" + std::to_string(clss));
  EXPECT_EQ(Value(letters, "A20"), "Nöbet Günü ve Yeri : ");
  EXPECT_EQ(Value(letters, "C21"), "Dersin Adı");
  // The class lessons in list order, whatever order the builder gives them.
  for (int i = 0; i < 2; ++i) {
    const CommonType& common = school_.data().commons.At(i);
    const std::string row = std::to_string(22 + i);
    EXPECT_EQ(Value(letters, "A" + row), "C" + std::to_string(clss));
    EXPECT_EQ(Value(letters, "C" + row), "L" + std::to_string(common.Le));
    EXPECT_EQ(Value(letters, "F" + row), std::to_string(common.Wl));
    EXPECT_EQ(Value(letters, "G" + row), "R" + std::to_string(room));
  }
  const json& classes = Sheet(book, 5);
  EXPECT_EQ(Value(classes, "A7"), "Sınıfın Adı : C" + std::to_string(clss));
  EXPECT_EQ(Value(classes, "E22"), "T" + std::to_string(teacher));
  EXPECT_EQ(Value(Sheet(book, 6), "A7"), "Derslik Adı : R" + std::to_string(room));
  // One step is counted per hand program written: one teacher, one class and one room.
  EXPECT_EQ(steps_, 3);
}

// The first letter has three lesson lines, so it covers rows 1 to 5 + 3 + 17 = 25. The second
// teacher, who has no lessons, starts at row 26, and the break above it reads back as 25.
TEST_F(TimetableWorkbookTest, HandProgramBlocksStartOnANewPageBelowTheirLessons) {
  const int clss = school_.AddClass();
  const int room = school_.AddRoom();
  const int first = school_.AddTeacher();
  school_.AddTeacher();
  for (int i = 0; i < 3; ++i) school_.AddCommon(school_.AddLesson(1), {clss}, {first}, {room});
  TimetableExportChoice choice;
  choice.teachers = true;
  const json book = Export(choice);
  const int second_top = 1 + kDays + 3 + 17;
  EXPECT_EQ(Sheet(book, 4)["row_breaks"], json::array({second_top - 1}));
  EXPECT_EQ(Value(Sheet(book, 4), "A" + std::to_string(second_top)), "T.C.");
}

// With every part chosen, the step count equals TimetableExportSteps, so a progress count built on
// that total reaches its end.
TEST_F(TimetableWorkbookTest, TheCountdownEndsAtZeroWhenEverythingIsExported) {
  const int clss = school_.AddClass();
  const int room = school_.AddRoom();
  const int teacher = school_.AddTeacher();
  PlacedLesson(clss, teacher, room, 1);
  TimetableExportChoice choice;
  choice.lists = choice.teachers = choice.classes = choice.rooms = true;
  Export(choice);
  EXPECT_EQ(steps_, TimetableExportSteps(school_.data()));
}

// A date before July belongs to the school year that began in the previous calendar year, and one
// from July on starts the next. ShortDateText pads day and month to two digits.
TEST(SchoolYearTextTest, TurnsOverInJuly) {
  EXPECT_EQ(SchoolYearText({2026, 6, 30}), "2025 - 2026");
  EXPECT_EQ(SchoolYearText({2026, 7, 1}), "2026 - 2027");
  EXPECT_EQ(SchoolYearText({2026, 1, 1}), "2025 - 2026");
  EXPECT_EQ(ShortDateText({2026, 3, 9}), "09.03.2026");
}

}  // namespace
}  // namespace orvanta::output
