/*
 * Checks the rules of Workbook and Sheet in memory: sheet names, merges, range checks and edges.
 * Through SaveXlsx and the reader, it also checks what a saved file holds and what a failed save
 * leaves in its folder.
 */
#include "output/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output/workbook_file.h"
#include "output/workbook_reader.h"
#include "support/temp_dir.h"

namespace orvanta::output {
namespace {

using nlohmann::json;

struct SheetNameCase {
  const char* given;
  const char* expected;
};

TEST(SheetNameTest, NamesBecomeOnesAWorkbookAccepts) {
  const SheetNameCase cases[] = {
      {"Öğretmenlerin Çarşaf Programı", "Öğretmenlerin Çarşaf Programı"},
      {"Öğretmenlerin Çarşaf Programı ve Sınıfları", "Öğretmenlerin Çarşaf Programı v"},
      {"ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ", "ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ"},
      {"9/A [Sabah]: ?*\\", "9_A _Sabah__ ___"},
      {"'Nöbet'", "_Nöbet_"},
      {"", "Sayfa1"},
  };
  for (const SheetNameCase& c : cases) {
    Workbook book;
    EXPECT_EQ(book.AddSheet(c.given).name(), c.expected) << c.given;
  }
}

// Names compare without case, with ı matching I. The suffix counts the earlier equal names. A
// 40-character base is cut to 27 so that "X… (2)" still fits in 31.
TEST(SheetNameTest, RepeatedNamesAreNumberedWithinTheLimit) {
  Workbook book;
  book.AddSheet("SABAH");
  EXPECT_EQ(book.AddSheet("sabah").name(), "sabah (2)");
  EXPECT_EQ(book.AddSheet("SABAH").name(), "SABAH (3)");
  book.AddSheet("ılık");
  EXPECT_EQ(book.AddSheet("ILIK").name(), "ILIK (2)");
  const std::string long_name(40, 'X');
  book.AddSheet(long_name);
  EXPECT_EQ(book.AddSheet(long_name).name(), std::string(27, 'X') + " (2)");
}

// Counts UTF-8 characters: cutting four two-byte letters to 2 keeps four bytes, a count above the
// length keeps everything, and zero gives an empty string.
TEST(CutToCharactersTest, NeverSplitsACharacter) {
  EXPECT_EQ(CutToCharacters("çğış", 2), "çğ");
  EXPECT_EQ(CutToCharacters("ab", 5), "ab");
  EXPECT_EQ(CutToCharacters("ab", 0), "");
}

// Span takes first row, first column, last row and last column, so Span(2, 1, 3, 1) is A2:A3. An
// exact repeat is ignored, Span(3, 1, 4, 2) shares A3 and throws, and A4:B4 only touches the first
// merge and is kept.
TEST(SheetTest, OverlappingMergesAreRefusedAndRepeatsIgnored) {
  Sheet sheet("S");
  sheet.Merge(Span(2, 1, 3, 1));
  sheet.Merge(Span(2, 1, 3, 1));
  EXPECT_THROW(sheet.Merge(Span(3, 1, 4, 2)), std::invalid_argument);
  sheet.Merge(Span(4, 1, 4, 2));
  EXPECT_EQ(sheet.merged_ranges().size(), 2u);
}

// Row 0, a column past kMaxColumn and a rotation of 91 are all refused before any cell is created.
TEST(SheetTest, OutsideTheSheetThrowsAndChangesNothing) {
  Sheet sheet("S");
  EXPECT_THROW(sheet.SetText(0, 1, "x"), std::out_of_range);
  EXPECT_THROW(sheet.SetBorders(Span(1, 1, 2, kMaxColumn + 1), BorderWeight::kThin),
               std::out_of_range);
  EXPECT_THROW(sheet.SetOrientation(CellAt(1, 1), 91), std::out_of_range);
  EXPECT_TRUE(sheet.cells().empty());
}

// SetEdge styles only the cells along the chosen side. A right edge on rows 2 to 4, columns 2 to 5
// touches column 5 alone and never creates (3, 4). A top edge touches row 2 alone.
TEST(SheetTest, EdgesTouchOnlyTheirSide) {
  Sheet sheet("S");
  sheet.SetEdge(Span(2, 2, 4, 5), Edge::kRight, BorderWeight::kMedium);
  EXPECT_EQ(sheet.FindCell(3, 5)->style.right, BorderWeight::kMedium);
  EXPECT_EQ(sheet.FindCell(3, 4), nullptr);
  sheet.SetEdge(Span(2, 2, 4, 5), Edge::kTop, BorderWeight::kThin);
  EXPECT_EQ(sheet.FindCell(2, 3)->style.top, BorderWeight::kThin);
  EXPECT_EQ(sheet.FindCell(3, 5)->style.top, BorderWeight::kNone);
}

class SavedWorkbookTest : public ::testing::Test {
 protected:
  json SaveAndRead() {
    SaveXlsx(book_, file_);
    return testing::ReadWorkbookBack(file_);
  }
  // Lists file names only, in directory order.
  std::vector<std::filesystem::path> FolderContents() const {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  testing::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "Ders Programı.xlsx";
  Workbook book_;
};

// AB is column 28 and AA is column 27. Borders read [left, right, top, bottom], and SetEdge after
// SetBorders raises AB4's right side to medium. AB2 gets the edge even though it holds no value.
// Breaks added before 40 and then 20 come back sorted, as rows 39 and 19, and margins given in
// points come back in inches.
TEST_F(SavedWorkbookTest, AnotherReaderSeesSheetsCellsAndLayout) {
  Sheet& first = book_.AddSheet("Öğretmenlerin Çarşaf Programı");
  first.SetText(1, 1, "ÖĞRETMENLERİN DERS PROGRAMI");
  first.SetText(4, 28, "9-A\nMAT\nLab");
  first.SetNumber(4, 3, 24);
  first.Merge(*ParseRange("A2:A3"));
  first.SetText(2, 1, "Sıra");
  first.SetOrientation(CellAt(2, 1), 90);
  first.SetHorizontalAlignment(Span(1, 1, 1, 3), HorizontalAlignment::kCenter);
  first.SetVerticalAlignment(CellAt(4, 28), VerticalAlignment::kCenter);
  first.SetFontName(Span(1, 1, 4, 28), "Calibri");
  first.SetFontSize(Span(1, 1, 4, 28), 8);
  first.SetBorders(Span(4, 27, 4, 28), BorderWeight::kThin);
  first.SetEdge(Span(2, 28, 4, 28), Edge::kRight, BorderWeight::kMedium);
  first.SetColumnWidth(2, 20);
  first.SetRowHeight(3, 25);
  first.AddPageBreakBefore(40);
  first.AddPageBreakBefore(20);
  first.page_setup() = PageSetup{true, 10, 10, 20, 10};
  book_.AddSheet("Boş");

  const json read = SaveAndRead();
  ASSERT_EQ(read["sheets"].size(), 2u);
  const json& sheet = read["sheets"][0];
  EXPECT_EQ(sheet["name"], "Öğretmenlerin Çarşaf Programı");
  EXPECT_EQ(read["sheets"][1]["name"], "Boş");
  EXPECT_EQ(sheet["merged"], json::array({"A2:A3"}));
  EXPECT_EQ(sheet["cells"]["A1"]["value"], "ÖĞRETMENLERİN DERS PROGRAMI");
  EXPECT_EQ(sheet["cells"]["A1"]["horizontal"], "center");
  EXPECT_EQ(sheet["cells"]["A2"]["rotation"], 90);
  EXPECT_EQ(sheet["cells"]["A2"]["value"], "Sıra");
  EXPECT_EQ(sheet["cells"]["C4"]["value"], 24);
  const json& slot = sheet["cells"]["AB4"];
  EXPECT_EQ(slot["value"], "9-A\nMAT\nLab");
  EXPECT_EQ(slot["wrap"], true);
  EXPECT_EQ(slot["vertical"], "center");
  EXPECT_EQ(slot["font"], json::array({"Calibri", 8}));
  EXPECT_EQ(slot["border"], json::array({"thin", "medium", "thin", "thin"}));
  EXPECT_EQ(sheet["cells"]["AA4"]["border"], json::array({"thin", "thin", "thin", "thin"}));
  EXPECT_EQ(sheet["cells"]["AB2"]["border"][1], "medium");
  // A file stores the width with the cell padding of the default font added.
  EXPECT_NEAR(sheet["column_widths"]["B"].get<double>(), 20.71, 0.01);
  EXPECT_EQ(sheet["row_heights"]["3"], 25);
  EXPECT_EQ(sheet["row_breaks"], json::array({19, 39}));
  EXPECT_EQ(sheet["landscape"], true);
  EXPECT_EQ(sheet["paper"], 9);  // A4, on every sheet
  EXPECT_EQ(read["sheets"][1]["paper"], 9);
  EXPECT_NEAR(sheet["margins"][0].get<double>(), 20.0 / 72, 1e-6);
  EXPECT_NEAR(sheet["margins"][2].get<double>(), 10.0 / 72, 1e-6);
}

// A three-line row with no set height is made at least 3 × 11 high. A one-line row gets no stored
// height, and an explicit height wins over the line count.
TEST_F(SavedWorkbookTest, RowsOfSeveralLinesAreTallEnoughToShowThem) {
  Sheet& sheet = book_.AddSheet("S");
  sheet.SetText(1, 1, "a\nb\nc");
  sheet.SetText(2, 1, "tek satır");
  sheet.SetText(3, 1, "a\nb\nc");
  sheet.SetRowHeight(3, 18);
  const json read = SaveAndRead();
  const json& heights = read["sheets"][0]["row_heights"];
  EXPECT_GE(heights["1"].get<double>(), 3 * 11.0);
  EXPECT_FALSE(heights.contains("2"));
  EXPECT_EQ(heights["3"], 18);
}

// A slot's lines are cut at the top in the spreadsheet when a narrow hour column wraps a teacher's
// name and the row was sized for the line feeds alone.
TEST_F(SavedWorkbookTest, LinesWrappedInANarrowColumnMakeTheRowTaller) {
  Sheet& sheet = book_.AddSheet("S");
  sheet.SetColumnWidth(1, 5);
  sheet.SetColumnWidth(2, 20);
  for (int row = 1; row <= 2; ++row) {
    sheet.SetText(row, row, "BİL\nZ.GÜNEŞ\nBİLG.SN");
    sheet.SetFontSize(CellAt(row, row), 8);
  }
  const json read = SaveAndRead();
  const json& heights = read["sheets"][0]["row_heights"];
  EXPECT_GE(heights["1"].get<double>(), 5 * 8 * 1.2);  // two names take two lines each
  EXPECT_LT(heights["2"].get<double>(), 4 * 8 * 1.2);
}

// A 40000-character text cannot be written, so the save throws. The earlier bytes stay in place
// and no temporary file remains beside them.
TEST_F(SavedWorkbookTest, AFailedWriteLeavesTheEarlierFileAndNoTemporary) {
  testing::WriteBytes(file_, "earlier");
  book_.AddSheet("S").SetText(1, 1, std::string(40000, 'x'));
  EXPECT_THROW(SaveXlsx(book_, file_), WorkbookError);
  EXPECT_EQ(testing::ReadBytes(file_), "earlier");
  EXPECT_EQ(FolderContents(), std::vector<std::filesystem::path>{file_.filename()});
}

// A non-empty folder at the target path makes the save fail. The error names the file, and only
// that folder stays.
TEST_F(SavedWorkbookTest, AFailedRenameLeavesNoTemporary) {
  std::filesystem::create_directory(file_);
  testing::WriteBytes(file_ / "inside", "x");
  book_.AddSheet("S");
  try {
    SaveXlsx(book_, file_);
    ADD_FAILURE() << "saved over a folder";
  } catch (const WorkbookError& error) {
    EXPECT_NE(std::string(error.what()).find("Ders Programı.xlsx"), std::string::npos);
  }
  EXPECT_EQ(FolderContents(), std::vector<std::filesystem::path>{file_.filename()});
}

// The error carries "klasör bulunamadı" and the file name, and the temporary folder stays empty.
TEST_F(SavedWorkbookTest, AMissingFolderIsAnErrorNamingTheFile) {
  book_.AddSheet("S");
  try {
    SaveXlsx(book_, dir_.path() / "yok" / "a.xlsx");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const WorkbookError& error) {
    EXPECT_NE(std::string(error.what()).find("klasör bulunamadı"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("a.xlsx"), std::string::npos);
  }
  EXPECT_TRUE(FolderContents().empty());
}

}  // namespace
}  // namespace orvanta::output
