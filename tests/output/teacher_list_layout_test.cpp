#include <gtest/gtest.h>

#include "print_fixture.h"

namespace orvanta {
namespace {

using testing::PrintFixture;
using testing::RecordedText;
using testing::RecordingCanvas;

// Print types 8 and 9 in size 8 (w = 8, h = 16), margins 10 and 2 in character widths: left 80,
// top 16. The header ends at 16 + h + 3 x 24 = 104; rows are round(4/3 h) = 21 high.
class TeacherListLayoutTest : public PrintFixture {
 protected:
  // n more teachers "T<No>" without class teachership.
  void AddPlainTeachers(int n) {
    for (int i = 0; i < n; ++i) school_.AddTeacher();
  }
  // The page numbers: texts centred on the whole page width below the header.
  static std::vector<RecordedText> PageNumbers(const RecordingCanvas& c) {
    std::vector<RecordedText> numbers;
    for (const RecordedText& t : c.texts) {
      if (t.centred && t.box_left == 0 && t.box_width == c.PageWidth() && t.y > 104)
        numbers.push_back(t);
    }
    return numbers;
  }
  static int PageOf(const RecordingCanvas& c, std::string_view text) {
    const RecordedText* t = c.Find(text);
    return t ? t->page : 0;
  }
};

TEST_F(TeacherListLayoutTest, TeacherListColumnsTitlesAndRow) {
  TeacherType& teacher = school_.Teacher(teacher_);
  teacher.Branch.SetText("MATEMATİK");
  teacher.Edu.SetText("SATRANÇ");
  teacher.Clss = class_;
  const auto& c = LayOut(Request(kTeacherList, 0));
  // Column left edges 80, 112, 304, 416, 512, 624, right edge 776; titles centred in a row at
  // 104 (text 2 below the row top).
  struct Title {
    const char* text;
    int left, width;
  };
  for (const Title& t : {Title{"No", 80, 32}, Title{"Adı Soyadı", 112, 192},
                         Title{"Branşı", 304, 112}, Title{"Snf.Öğr.", 416, 96},
                         Title{"Sosyal Kulüp", 512, 112}, Title{"Nöbet Günü ve Yeri", 624, 152}}) {
    const RecordedText* found = c.Find(t.text);
    ASSERT_NE(found, nullptr) << t.text;
    EXPECT_TRUE(found->bold) << t.text;
    EXPECT_EQ(found->box_left, t.left) << t.text;
    EXPECT_EQ(found->box_width, t.width) << t.text;
    EXPECT_EQ(found->y, 106) << t.text;
  }
  EXPECT_TEXT_AT(c, "1", 80 + (32 - 8) / 2, 127);
  EXPECT_TEXT_AT(c, "AHMET YILMAZ", 116, 127);
  EXPECT_TEXT_AT(c, "MATEMATİK", 308, 127);
  EXPECT_TEXT_AT(c, "9-A", 420, 127);
  EXPECT_TEXT_AT(c, "SATRANÇ", 516, 127);
  EXPECT_FALSE(c.Find("AHMET YILMAZ")->bold);
  // Nothing is written into the duty column.
  for (const RecordedText& t : c.texts) {
    if (t.y > 106) {
      EXPECT_LT(t.x, 624) << t.text;
    }
  }
}

TEST_F(TeacherListLayoutTest, FrameIsThickOutsideAndThinInside) {
  const auto& c = LayOut(Request(kTeacherList, 0));
  // One teacher: the table runs from the title row's top 104 to 146.
  int thick_outer = 0, thin_inner = 0;
  for (const auto& line : c.lines) {
    const bool vertical = line.x1 == line.x2;
    const bool outer = vertical ? (line.x1 == 80 || line.x1 == 776)
                                : (line.y1 == 104 || line.y1 == 146) && line.x1 == 80;
    if (outer && line.pen == 3) ++thick_outer;
    if (!outer && line.pen == 1) ++thin_inner;
    if (outer) {
      EXPECT_EQ(line.pen, 3) << line.x1 << "," << line.y1;
    }
    if (vertical && !outer) {
      EXPECT_EQ(line.pen, 1) << line.x1;
    }
  }
  EXPECT_EQ(thick_outer, 4);  // top, bottom, left, right
  EXPECT_GE(thin_inner, 5);   // the five column lines, and the rule under the titles
}

TEST_F(TeacherListLayoutTest, NamesAreCutToTwentyOneCharacters) {
  struct Case {
    const char* name;
    const char* printed;
  };
  for (const Case& k : {Case{"ABDURRAHMAN ŞEREFOĞLU KARAGÖZ", "ABDURRAHMAN ŞEREFOĞLU"},
                        Case{"ÇİĞDEM ÖZGÜRSOY", "ÇİĞDEM ÖZGÜRSOY"},
                        Case{"İSMAİL HAKKI ÜÇÜNCÜOĞ", "İSMAİL HAKKI ÜÇÜNCÜOĞ"}}) {
    school_.Teacher(teacher_).Name.SetText(k.name);
    school_.Teacher(teacher_).Clss = class_;
    for (int type : {kTeacherList, kGuidanceTeacherList}) {
      const auto& c = LayOut(Request(type, 0));
      EXPECT_NE(c.Find(k.printed), nullptr) << type << " " << k.name;
    }
  }
}

TEST_F(TeacherListLayoutTest, GuidanceListHasOnlyClassTeachers) {
  const int second_class = school_.AddClass();
  school_.Class(second_class).Clss.SetText("10-C");
  const int guide = school_.AddTeacher();
  school_.Teacher(guide).Name.SetText("SELİN KAYA");
  school_.Teacher(guide).Branch.SetText("REHBERLİK");
  school_.Teacher(guide).Clss = second_class;
  const auto& c = LayOut(Request(kGuidanceTeacherList, 0));
  const RecordedText* title = c.Find("REHBER ÖĞRETMENLER LİSTESİ");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->centred && title->bold);
  EXPECT_EQ(title->y, 104);
  // Columns 40, 240, 120 and 160 wide from 80; the title row at 146, the first row at 167.
  EXPECT_EQ(c.Find("Rehberlik Sınıfı")->box_left, 480);
  EXPECT_EQ(c.Find("Rehberlik Sınıfı")->box_width, 160);
  EXPECT_EQ(c.Find("AHMET YILMAZ"), nullptr);
  EXPECT_TEXT_AT(c, "2", 80 + (40 - 8) / 2, 169);  // RecNo, not a running number
  EXPECT_TEXT_AT(c, "SELİN KAYA", 124, 169);
  EXPECT_TEXT_AT(c, "REHBERLİK", 364, 169);
  EXPECT_TEXT_AT(c, "10-C", 484, 169);
  EXPECT_EQ(c.Find("Sosyal Kulüp"), nullptr);
}

TEST_F(TeacherListLayoutTest, PrintingBreaksPagesWithNumbers) {
  AddPlainTeachers(9);
  // Page height 300: rows start at 125 and a row goes to the next page when y + 63 >= 300, so
  // page 1 holds rows at 125..230 (teachers 1 to 6) and the break prints "1" at 251 + 21.
  const auto& c = LayOut(Request(kTeacherList, 0), /*printing=*/true, 2000, 300);
  EXPECT_EQ(c.pages, 2);
  const std::vector<RecordedText> numbers = PageNumbers(c);
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0].text, "1");
  EXPECT_EQ(numbers[0].page, 1);
  EXPECT_EQ(numbers[0].y, 272);
  EXPECT_EQ(numbers[1].text, "2");
  EXPECT_EQ(numbers[1].page, 2);
  // The fixture's teacher is the first row, "T2".."T10" follow.
  EXPECT_EQ(PageOf(c, "T6"), 1);
  EXPECT_EQ(PageOf(c, "T7"), 2);
  EXPECT_EQ(numbers[1].y, 300 - 2 * 21);
  // The next page starts at the top margin with the column titles again.
  const std::vector<RecordedText> titles = c.FindAll("Adı Soyadı");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1].page, 2);
  EXPECT_EQ(titles[1].y, 16 + 2);
  EXPECT_TEXT_AT(c, "T7", 116, 37 + 2);
}

TEST_F(TeacherListLayoutTest, PreviewShowsTheFirstPageWithoutNumbers) {
  AddPlainTeachers(9);
  for (int type : {kTeacherList, kGuidanceTeacherList}) {
    for (int no = 1; no <= 10; ++no) school_.Teacher(no).Clss = class_;
    const auto& c = LayOut(Request(type, 0), /*printing=*/false, 2000, 300);
    EXPECT_EQ(c.pages, 1) << type;
    EXPECT_TRUE(PageNumbers(c).empty()) << type;
    EXPECT_EQ(c.Find("T10"), nullptr) << type;
  }
}

TEST_F(TeacherListLayoutTest, OnePageDocumentHasNoPageNumber) {
  const auto& c = LayOut(Request(kTeacherList, 0), /*printing=*/true);
  EXPECT_EQ(c.pages, 1);
  EXPECT_TRUE(PageNumbers(c).empty());
}

TEST_F(TeacherListLayoutTest, ScalesWidenColumnsAndRows) {
  PrintRequest request = Request(kTeacherList, 0);
  request.settings.horizontal_scale = 150;
  request.settings.vertical_scale = 50;
  const auto& c = LayOut(request);
  // No is 4 w x 1.5 = 48 wide; rows round(4/3 x 16 x 0.5) = 11 high.
  EXPECT_EQ(c.Find("Adı Soyadı")->box_left, 80 + 48);
  EXPECT_EQ(c.Find("Adı Soyadı")->box_width, 288);
  // Text is centred in the row, (11 - 16) / 2 = -2 from its top.
  EXPECT_TEXT_AT(c, "AHMET YILMAZ", 128 + 4, 104 + 11 - 2);
}

}  // namespace
}  // namespace orvanta
