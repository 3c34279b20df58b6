#include <gtest/gtest.h>

#include "print_fixture.h"

namespace orvanta {
namespace {

using testing::PrintFixture;

// List sheets print in size 5 (w = 5, h = 10) with margins 2 and 2 (4 device units); rows are
// RH = round(4/3 h) = 13 high, the teacher sheet's first column 22 w = 110 wide.
class ListSheetTest : public PrintFixture {
 protected:
  // An afternoon class "12-B" (hours 6..12) with "FİZİK" ("FİZ", 1 hour) by the fixture's
  // teacher on Monday hour 7.
  void AddAfternoonClass() {
    afternoon_ = school_.AddClass();
    ClssType& clss = school_.Class(afternoon_);
    clss.Clss.SetText("12-B");
    for (int d = 1; d <= 5; ++d) {
      clss.LC1(d) = 6;
      clss.LC2(d) = 12;
    }
    const int physics = school_.AddLesson(1);
    Name(school_.Lesson(physics), "FİZİK", "FİZ");
    Recount();
    Place(school_.AddCommon(physics, {afternoon_}, {teacher_}), 1, 7);
  }
  // n more teachers, each with one hour of the fixture's lesson in the class.
  void AddTeachers(int n) {
    for (int i = 0; i < n; ++i) {
      const int teacher = school_.AddTeacher();
      school_.AddCommon(math_, {class_}, {teacher});
    }
  }
  int afternoon_ = 0;
};

TEST_F(ListSheetTest, MarginsAreSquaresInDeviceUnits) {
  struct Case {
    int left_margin, top_margin, left, top;
  };
  for (const Case& k : {Case{2, 2, 4, 4}, Case{3, 5, 9, 25}, Case{0, 0, 0, 0}}) {
    PrintRequest request = Request(kTeacherListSheet, 0);
    request.settings.left_margin = k.left_margin;
    request.settings.top_margin = k.top_margin;
    const auto& c = LayOut(request);
    const auto* title = c.FindPrefix("ORVANTA ANADOLU LİSESİ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, k.top + 13) << k.top_margin;
    const auto* label = c.Find("1- AHMET YILMAZ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, k.left + 2) << k.left_margin;
    EXPECT_EQ(label->y, k.top + 4 * 13 + 1) << k.top_margin;
    // The header's thick top line starts at the left margin.
    bool found = false;
    for (const auto& line : c.lines) {
      found = found || (line.x1 == k.left && line.y1 == k.top + 26 && line.y2 == k.top + 26 &&
                        line.pen == 3);
    }
    EXPECT_TRUE(found) << k.left_margin << " " << k.top_margin;
  }
}

TEST_F(ListSheetTest, TeacherSheetTitleHeaderAndCells) {
  const auto& c = LayOut(Request(kTeacherListSheet, 0));
  const auto* title = c.Find("ORVANTA ANADOLU LİSESİ  -  ÖĞRETMENLERİN HAFTALIK DERS  PROGRAMI");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->bold);
  EXPECT_TRUE(title->centred);
  // Day groups of 7 columns of 3 w + w/2 = 17.
  EXPECT_TEXT_AT(c, "Pazartesi", 114 + (119 - 45) / 2, 30 + 1);
  EXPECT_TEXT_AT(c, "Salı", 114 + 119 + (119 - 20) / 2, 30 + 1);
  EXPECT_TRUE(c.HasAt("7", 114 + 6 * 17 + 6, 43 + 1));
  EXPECT_TEXT_AT(c, "9-A", 115, 57);
  EXPECT_TEXT_AT(c, "MAT", 115, 70);
  EXPECT_TRUE(c.HasAt("9-A", 132, 57));
  EXPECT_TRUE(c.HasAt("2", 112 - 5, 57));  // the morning hours at the first column's end
  EXPECT_EQ(c.Find("Ö"), nullptr);
}

TEST_F(ListSheetTest, TwoShiftTeacherGetsADoubleBlockWithRenumberedAfternoonHours) {
  AddAfternoonClass();
  const int next = school_.AddTeacher();
  Name(school_.Teacher(next), "BURAK ÇELİK", "BÇEL");
  const auto& c = LayOut(Request(kTeacherListSheet, 0));
  // Morning hours 1 and 2 in the upper half; hour 7 of the afternoon class is its second hour,
  // in the lower half (two rows of 13 further down). Cells are 4 w + w/2 = 22 wide.
  EXPECT_TEXT_AT(c, "9-A", 115, 57);
  EXPECT_TEXT_AT(c, "12-B", 137, 57 + 26);
  EXPECT_TEXT_AT(c, "FİZ", 137, 57 + 39);
  EXPECT_TRUE(c.HasAt("2", 107, 57));
  EXPECT_TRUE(c.HasAt("1", 107, 70));
  // The next block starts below the double-height one.
  EXPECT_TEXT_AT(c, "2- BURAK ÇELİK", 6, 57 + 52);
}

TEST_F(ListSheetTest, AfternoonOnlyTeacherKeepsASingleBlock) {
  AddAfternoonClass();
  school_.Common(common_).TN(1) = school_.AddTeacher();  // the morning lesson goes elsewhere
  Recount();
  const auto& c = LayOut(Request(kTeacherListSheet, 0));
  const auto* second = c.FindPrefix("2- ");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->y, 57 + 26);
}

TEST_F(ListSheetTest, ShiftMarkersOnlyInTwoShiftSchools) {
  {
    const auto& c = LayOut(Request(kClassListSheet, 0));
    EXPECT_EQ(c.Find("S"), nullptr);
    EXPECT_EQ(c.Find("Ö"), nullptr);
  }
  AddAfternoonClass();
  const auto& c = LayOut(Request(kClassListSheet, 0));
  // First column: "12-B" 4 w + 4 w = 40; markers end 2 w before its end.
  const auto* morning = c.Find("S");
  const auto* afternoon = c.Find("Ö");
  ASSERT_NE(morning, nullptr);
  ASSERT_NE(afternoon, nullptr);
  EXPECT_TRUE(morning->bold);
  EXPECT_EQ(morning->x, 4 + 40 - 10 - 5);
  EXPECT_EQ(morning->y, c.Find("9-A")->y);
  EXPECT_EQ(afternoon->y, c.Find("12-B")->y);
}

TEST_F(ListSheetTest, ClassSheetPutsAfternoonHoursFromTheFirstColumn) {
  AddAfternoonClass();
  const auto& c = LayOut(Request(kClassListSheet, 0));
  // Cells of the longest teacher, lesson name (4 w + w/2 = 22); hour 7 of "12-B" (first hour
  // 6) is its second column.
  const auto* label = c.Find("12-B");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(c.HasAt("FİZ", 4 + 40 + 22 + 1, label->y));
  EXPECT_TRUE(c.HasAt("AYIL", 4 + 40 + 22 + 1, label->y + 13));
}

TEST_F(ListSheetTest, PageBreaksOnlyWhilePrinting) {
  AddTeachers(30);
  for (const int sheet : {kTeacherListSheet, kClassListSheet, kRoomListSheet}) {
    const auto& preview = LayOut(Request(sheet, 0), false, 800, 300);
    EXPECT_EQ(preview.pages, 1) << sheet;
    for (const auto& text : preview.texts) EXPECT_LE(text.y + 10, 300) << text.text;
  }
  const auto& printed = LayOut(Request(kTeacherListSheet, 0), true, 800, 300);
  EXPECT_GT(printed.pages, 1);
  // Every page repeats the column header at the top margin, and nothing runs off a page.
  for (int page = 1; page <= printed.pages; ++page) {
    bool header = false;
    for (const auto& text : printed.texts) {
      if (text.page != page) continue;
      EXPECT_LE(text.y + 10, 300) << text.text << " on page " << page;
      header = header || (text.text == "Pazartesi" && text.y == (page == 1 ? 31 : 5));
    }
    EXPECT_TRUE(header) << "page " << page;
  }
  EXPECT_NE(printed.Find("31- T31"), nullptr);
}

TEST_F(ListSheetTest, RoomSheetBlock) {
  const auto& c = LayOut(Request(kRoomListSheet, 0));
  EXPECT_NE(c.Find("ORVANTA ANADOLU LİSESİ  -  DERSLİKLERİN HAFTALIK DERS PROGRAMI"), nullptr);
  const auto* label = c.Find("LAB-1");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->bold);
  const auto cells = c.FindAll("9-A");
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].y, label->y);
  EXPECT_TRUE(c.HasAt("MAT", cells[0].x, label->y + 13));
  EXPECT_TRUE(c.HasAt("AYIL", cells[0].x, label->y + 26));
}

}  // namespace
}  // namespace orvanta
