#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "print_fixture.h"

namespace orvanta {
namespace {

using testing::PrintFixture;
using testing::RecordedText;
using testing::RecordingCanvas;

// Print type 10 in size 8 (w = 8, h = 16), margins 10 and 2 squared: left 100, top 4. The header
// ends at 92, the title row at 134, the column titles at 155; rows are 21 high with their text 2
// below the row top. Columns from 100: No 32, Adı Soyadı 160, Dersin Adı 176, HDS 24, Top 32,
// Sınıflar 256 (524 to 780).
class LessonDistributionTest : public PrintFixture {
 protected:
  static constexpr int kClassesLeft = 524;
  static constexpr int kClassesRight = 780;

  int NamedClass(const std::string& name) {
    const int no = school_.AddClass();
    school_.Class(no).Clss.SetText(name);
    return no;
  }
  // The texts drawn in the "Sınıflar" column below the titles, in drawing order.
  static std::vector<RecordedText> ClassLines(const RecordingCanvas& c, int column_left) {
    std::vector<RecordedText> lines;
    for (const RecordedText& t : c.texts) {
      if (t.x >= column_left && !t.bold && !t.centred) lines.push_back(t);
    }
    return lines;
  }
};

TEST_F(LessonDistributionTest, RowOfATeacher) {
  const auto& c = LayOut(Request(kLessonDistribution, 0));
  const RecordedText* title = c.Find("ÖĞRETMENLERİN DERS DAĞILIMLARI");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->bold && title->centred);
  EXPECT_EQ(title->y, 92);
  struct Title {
    const char* text;
    int left, width;
  };
  for (const Title& t :
       {Title{"No", 100, 32}, Title{"Adı Soyadı", 132, 160}, Title{"Dersin Adı", 292, 176},
        Title{"HDS", 468, 24}, Title{"Top", 492, 32}, Title{"Sınıflar", 524, 256}}) {
    const RecordedText* found = c.Find(t.text);
    ASSERT_NE(found, nullptr) << t.text;
    EXPECT_TRUE(found->bold) << t.text;
    EXPECT_EQ(found->box_left, t.left) << t.text;
    EXPECT_EQ(found->box_width, t.width) << t.text;
  }
  EXPECT_TEXT_AT(c, "1", 100 + 12, 157);
  EXPECT_TEXT_AT(c, "AHMET YILMAZ", 136, 157);
  EXPECT_TEXT_AT(c, "MATEMATİK", 296, 157);
  EXPECT_TRUE(c.HasAt("2", 468 + 8, 157));   // the lesson's weekly hours
  EXPECT_TRUE(c.HasAt("2", 492 + 12, 157));  // the teacher's hours of the lesson
  EXPECT_TEXT_AT(c, "9-A", 528, 157);
}

TEST_F(LessonDistributionTest, LessonsInOrderOfFirstAppearanceWithTheirClassesAndHours) {
  const int biology = school_.AddLesson(3);
  Name(school_.Lesson(biology), "BİYOLOJİ", "BİY");
  const int b = NamedClass("9-B"), c9 = NamedClass("9-C");
  school_.AddCommon(biology, {b}, {teacher_});
  school_.AddCommon(math_, {c9, b}, {teacher_});  // a joint lesson lists its first class
  const int other = school_.AddTeacher();
  school_.AddCommon(math_, {b}, {other});  // not this teacher's
  // The class lesson list follows the lessons' list order, here not their alphabetical order.
  school_.Lesson(math_).RecNo = 1;
  school_.Lesson(biology).RecNo = 2;
  SortCommonsByLessonAndClass(data());
  const auto& c = LayOut(Request(kLessonDistribution, 0));
  const std::vector<RecordedText> math = c.FindAll("MATEMATİK");
  ASSERT_EQ(math.size(), 2u);  // the fixture's teacher, then the other teacher
  EXPECT_EQ(math[0].y, 157);
  EXPECT_TEXT_AT(c, "BİYOLOJİ", 296, 178);
  EXPECT_TEXT_AT(c, "9-A 9-C", 528, 157);
  EXPECT_TRUE(c.HasAt("4", 492 + 12, 157));  // 2 + 2 hours of mathematics
  EXPECT_TRUE(c.HasAt("3", 468 + 8, 178));
  EXPECT_TRUE(c.HasAt("3", 492 + 12, 178));
  // The other teacher's block starts below both lessons.
  EXPECT_TEXT_AT(c, "T2", 136, 199);
  EXPECT_TRUE(c.HasAt("9-B", 528, 178));
  EXPECT_TRUE(c.HasAt("9-B", 528, 199));
}

TEST_F(LessonDistributionTest, ClassLinesWrapInsideTheColumn) {
  std::vector<std::string> names;
  for (int i = 1; i <= 14; ++i) {
    names.push_back(std::to_string(9 + i % 4) + "-FEN-" + std::string(1, char('A' + i)));
    school_.AddCommon(math_, {NamedClass(names.back())}, {teacher_});
  }
  const int next = school_.AddTeacher();
  school_.AddCommon(math_, {class_}, {next});
  struct Case {
    int scale;
    int column_left, column_right;
  };
  for (const Case& k :
       {Case{100, kClassesLeft, kClassesRight}, Case{50, 312, 440}, Case{20, 184, 235}}) {
    PrintRequest request = Request(kLessonDistribution, 0);
    request.settings.horizontal_scale = k.scale;
    const auto& c = LayOut(request);
    std::vector<RecordedText> lines = ClassLines(c, k.column_left);
    lines.pop_back();  // the next teacher's "9-A"
    ASSERT_GT(lines.size(), 1u) << k.scale;
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      const RecordedText& line = lines[i];
      EXPECT_LE(line.x + RecordingCanvas::CodePoints(line.text) * 8, k.column_right)
          << k.scale << " " << line.text;
      EXPECT_EQ(line.y, 157 + 21 * static_cast<int>(i)) << k.scale;
      joined += (i ? " " : "") + line.text;
    }
    if (k.scale >= 50) {
      std::string expected = "9-A";
      for (const std::string& name : names) expected += " " + name;
      EXPECT_EQ(joined, expected) << k.scale;
    }
    const RecordedText* next_name = c.Find("T2");
    ASSERT_NE(next_name, nullptr);
    EXPECT_EQ(next_name->y, 157 + 21 * static_cast<int>(lines.size())) << k.scale;
  }
}

TEST_F(LessonDistributionTest, NamesAndLessonsAreCut) {
  school_.Teacher(teacher_).Name.SetText("ABDURRAHMAN ŞEREFOĞLU KARAGÖZ");
  school_.Lesson(math_).Lesson.SetText("TÜRK DİLİ VE EDEBİYATI SEÇMELİ");
  const auto& c = LayOut(Request(kLessonDistribution, 0));
  EXPECT_TEXT_AT(c, "ABDURRAHMAN ŞEREFOĞ", 136, 157);
  EXPECT_TEXT_AT(c, "TÜRK DİLİ VE EDEBİYATI", 296, 157);
}

// A second teacher whose 17 classes of three characters wrap into three lines (8 a line).
class LessonDistributionPagesTest : public LessonDistributionTest {
 protected:
  LessonDistributionPagesTest() {
    const int second = school_.AddTeacher();
    for (int i = 1; i <= 17; ++i) {
      school_.AddCommon(math_, {NamedClass("K" + std::to_string(10 + i))}, {second});
    }
  }
};

TEST_F(LessonDistributionPagesTest, BlockMovesToANewPageFourLinesAboveTheBottom) {
  // The second block would span 176..239: on a page 303 high it reaches 303 - 64 and moves; on
  // one 304 high it stays.
  struct Case {
    int height;
    int page, y;
  };
  for (const Case& k : {Case{303, 2, 4 + 21 + 2}, Case{304, 1, 178}}) {
    const auto& c = LayOut(Request(kLessonDistribution, 0), /*printing=*/true, 2000, k.height);
    const RecordedText* second = c.Find("T2");
    ASSERT_NE(second, nullptr) << k.height;
    EXPECT_EQ(second->page, k.page) << k.height;
    EXPECT_EQ(second->y, k.y) << k.height;
    EXPECT_EQ(c.FindAll("Sınıflar").size(), static_cast<size_t>(k.page)) << k.height;
    EXPECT_EQ(c.Find("K11 K12 K13 K14 K15 K16 K17 K18")->page, k.page);
  }
}

TEST_F(LessonDistributionPagesTest, PreviewStopsAtTheFirstPage) {
  const auto& c = LayOut(Request(kLessonDistribution, 0), /*printing=*/false, 2000, 303);
  EXPECT_EQ(c.pages, 1);
  EXPECT_EQ(c.Find("T2"), nullptr);
  EXPECT_NE(c.Find("AHMET YILMAZ"), nullptr);
}

}  // namespace
}  // namespace orvanta
