#include <gtest/gtest.h>

#include "print_fixture.h"

namespace orvanta {
namespace {

using testing::PrintFixture;
using testing::RecordedText;

// Print type 11 in size 8 (w = 8, h = 16), margins 10 and 2: left 80, top 2 x 16 = 32. The header
// ends at 120, the title row at 162; the first block opens at 162 with its class line, the column
// titles at 183 and the rows from 204, each 21 high with its text 2 below the row top. Columns
// from 80: Dersin Adı 280, HDS 32, Derslik 184, Öğretmeni 200. A block is closed by two lines 4
// apart and the next starts a row below them.
class LessonsInClassesTest : public PrintFixture {
 protected:
  LessonsInClassesTest() { Recount(); }

  int NamedClass(const char* name) {
    const int no = school_.AddClass();
    school_.Class(no).Clss.SetText(name);
    return no;
  }
  bool HasHorizontalLine(int y, int x1, int x2) const {
    for (const auto& line : canvas_->lines) {
      if (line.y1 == y && line.y2 == y && line.x1 == x1 && line.x2 == x2) return true;
    }
    return false;
  }
};

TEST_F(LessonsInClassesTest, ClassBlockWithCountsTitlesAndRows) {
  school_.Teacher(teacher_).Clss = class_;
  PrintRequest request = Request(kLessonsInClasses, 0);
  request.texts.document_date = "14.12.2026";
  const auto& c = LayOut(request);
  EXPECT_TEXT_AT(c, "14.12.2026", 2000 - 4 * 80 - 80, 32);
  const RecordedText* title = c.Find("SINIFLARDA OKUTULAN DERSLER");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->bold && title->centred);
  EXPECT_EQ(title->y, 120);
  struct Line {
    const char* text;
    int x;
  };
  for (const Line& l : {Line{"Sınıfın Adı : 9-A", 84}, Line{"Ders Sayısı : 1", 80 + 20 * 8},
                        Line{"Ders Saati Toplamı : 2", 80 + 37 * 8},
                        Line{"Sınıf Öğretmeni : AHMET YILMAZ", 80 + 55 * 8}}) {
    const RecordedText* found = c.Find(l.text);
    ASSERT_NE(found, nullptr) << l.text;
    EXPECT_EQ(found->x, l.x) << l.text;
    EXPECT_EQ(found->y, 164) << l.text;
    EXPECT_TRUE(found->bold) << l.text;
  }
  // The class line is boxed.
  EXPECT_TRUE(HasHorizontalLine(162, 80, 776));
  EXPECT_TRUE(HasHorizontalLine(183, 80, 776));
  struct Title {
    const char* text;
    int left, width;
  };
  for (const Title& t : {Title{"Dersin Adı", 80, 280}, Title{"HDS", 360, 32},
                         Title{"Derslik", 392, 184}, Title{"Öğretmeni", 576, 200}}) {
    const RecordedText* found = c.Find(t.text);
    ASSERT_NE(found, nullptr) << t.text;
    EXPECT_TRUE(found->bold) << t.text;
    EXPECT_EQ(found->box_left, t.left) << t.text;
    EXPECT_EQ(found->box_width, t.width) << t.text;
    EXPECT_EQ(found->y, 185) << t.text;
  }
  EXPECT_TEXT_AT(c, "MATEMATİK", 84, 206);
  EXPECT_TEXT_AT(c, "2", 360 + 12, 206);
  EXPECT_TEXT_AT(c, "LAB-1", 396, 206);
  EXPECT_TEXT_AT(c, "AHMET YILMAZ", 580, 206);
  // The double line closing the block.
  EXPECT_TRUE(HasHorizontalLine(225, 80, 776));
  EXPECT_TRUE(HasHorizontalLine(229, 80, 776));
}

TEST_F(LessonsInClassesTest, ClassesWithoutHoursAreSkipped) {
  NamedClass("10-B");  // no class lessons: LET 0
  const int third = NamedClass("11-C");
  const int physics = school_.AddLesson(3);
  Name(school_.Lesson(physics), "FİZİK", "FİZ");
  school_.AddCommon(physics, {third});
  Recount();
  const auto& c = LayOut(Request(kLessonsInClasses, 0));
  EXPECT_EQ(c.FindPrefix("Sınıfın Adı : 10-B"), nullptr);
  // 11-C follows 9-A directly: 229 + 21.
  EXPECT_TEXT_AT(c, "Sınıfın Adı : 11-C", 84, 250 + 2);
  EXPECT_TRUE(c.HasAt("Ders Saati Toplamı : 3", 80 + 37 * 8, 252));
  EXPECT_TRUE(c.HasAt("Sınıf Öğretmeni : ", 80 + 55 * 8, 252));  // no class teacher
}

TEST_F(LessonsInClassesTest, RowsOfEveryClassLessonOfTheClass) {
  const int physics = school_.AddLesson(3);
  Name(school_.Lesson(physics), "FİZİK", "FİZ");
  const int b = NamedClass("9-B");
  const int second = school_.AddTeacher();
  school_.Teacher(second).Name.SetText("ZEYNEP ER");
  school_.Teacher(second).Clss = b;
  const int joint = school_.AddCommon(physics, {b, class_}, {teacher_, second});
  school_.Common(joint).use_tn = 1;
  school_.Common(joint).tn_name.SetText("FEN ZÜMRESİ");
  school_.AddCommon(math_, {class_}, {second});  // without a room
  Recount();
  const auto& c = LayOut(Request(kLessonsInClasses, 0));
  EXPECT_NE(c.Find("Ders Sayısı : 3"), nullptr);  // 9-A: its own, the joint and the roomless
  EXPECT_NE(c.Find("Ders Saati Toplamı : 7"), nullptr);
  EXPECT_NE(c.Find("Sınıf Öğretmeni : ZEYNEP ER"), nullptr);
  // 9-A's rows in class lesson order (sorted by lesson, FİZİK first); the joint lesson shows its
  // joint teacher name.
  EXPECT_TEXT_AT(c, "FİZİK", 84, 206);
  EXPECT_TEXT_AT(c, "FEN ZÜMRESİ", 580, 206);
  EXPECT_TEXT_AT(c, "MATEMATİK", 84, 227);
  EXPECT_TRUE(c.HasAt("LAB-1", 396, 227));
  EXPECT_TRUE(c.HasAt("MATEMATİK", 84, 248));
  EXPECT_TRUE(c.HasAt("ZEYNEP ER", 580, 248));
  EXPECT_FALSE(c.HasAt("LAB-1", 396, 248));
  EXPECT_EQ(c.FindAll("FEN ZÜMRESİ").size(), 2u);  // in 9-A and in 9-B
}

TEST_F(LessonsInClassesTest, BlockThatDoesNotFitGoesToANewPage) {
  const int b = NamedClass("9-B");
  for (int i = 0; i < 3; ++i) school_.AddCommon(math_, {b}, {teacher_});
  Recount();
  // 9-B's block (5 rows of 21 and the gap of 4) would span 250..359; it must end by page height
  // - 64.
  struct Case {
    int height;
    bool printing;
    int page, y;  // page 0: not drawn
  };
  for (const Case& k : {Case{423, true, 1, 252}, Case{422, true, 2, 34}, Case{422, false, 0, 0}}) {
    const auto& c = LayOut(Request(kLessonsInClasses, 0), k.printing, 2000, k.height);
    const RecordedText* found = c.Find("Sınıfın Adı : 9-B");
    if (k.page == 0) {
      EXPECT_EQ(found, nullptr) << k.height;
      EXPECT_EQ(c.pages, 1);
      continue;
    }
    ASSERT_NE(found, nullptr) << k.height;
    EXPECT_EQ(found->page, k.page) << k.height;
    EXPECT_EQ(found->y, k.y) << k.height;
    EXPECT_EQ(c.pages, k.page) << k.height;
  }
}

}  // namespace
}  // namespace orvanta
