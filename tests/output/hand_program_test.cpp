/*
 * Tests how the weekly hand-program letter is laid out for a teacher, a class and a room, and how
 * the school-year text is worked out. Each test builds a request through the fixture, lays it out
 * on a recording canvas and checks where texts and lines land. It covers the letter head, the body
 * and the signatures, the week grid with days down or across, the optional room line and the
 * footer. It also covers the double copy on one page against a single copy with a lesson list, and
 * the school year turning over in July.
 */
#include <gtest/gtest.h>

#include "output/print_layouts.h"
#include "output/school_year_text.h"
#include "print_fixture.h"

namespace orvanta {
namespace {

using testing::PrintFixture;

class HandProgramTest : public PrintFixture {
 protected:
  // Sets the option texts the letter reads: the start time printed under hour 1 of the grid, the
  // number after "Sayı", the date after "Tarih" and the application date inside the body sentence.
  HandProgramTest() {
    data().option.hour_start_texts(1).SetText("08:30");
    data().option.document_number.SetText("1234");
    data().option.document_date.SetText("01.09.2026");
    data().option.application_date.SetText("15.09.2026");
  }
  // Builds a request for the fixture's teacher; double_print defaults to true, so most tests get
  // two copies on one page and no lesson list.
  PrintRequest TeacherLetter(bool double_print = true) {
    PrintRequest request = Request(kTeacherHandProgram, teacher_);
    request.settings.double_print = double_print;
    return request;
  }
};

// x0 = 10 w = 80, y0 = 2 h = 32, RH = 24 on a 2000 x 2800 page.
TEST_F(HandProgramTest, HeaderReferenceBlockLetterAndSignaturesOfATeacher) {
  // Rows are 24 apart from y 120. The signature name has 11 code points, so it is 88 wide; centred
  // in a 320-wide box at 1680 it starts at 1680 + 116 = 1796.
  const auto& c = LayOut(TeacherLetter());
  EXPECT_TEXT_AT(c, "T.C.", 984, 32);
  EXPECT_TRUE(c.Find("T.C.")->bold);
  EXPECT_TRUE(c.Find("T.C.")->centred);
  EXPECT_EQ(c.Find("ORVANTA ANADOLU LİSESİ")->y, 80);
  EXPECT_TEXT_AT(c, "Sayı", 80, 120);
  EXPECT_TRUE(c.Find("Sayı")->bold);
  EXPECT_TEXT_AT(c, ": 1234", 128, 120);
  EXPECT_TEXT_AT(c, "Tarih  :  01.09.2026", 1808, 120);
  EXPECT_TEXT_AT(c, "Konu", 80, 144);
  EXPECT_TEXT_AT(c, ": Haftalık Ders Programı", 128, 144);
  EXPECT_EQ(c.Find("Sayın  :  AHMET YILMAZ")->y, 168);
  EXPECT_TRUE(c.Find("Sayın  :  AHMET YILMAZ")->centred);
  EXPECT_TEXT_AT(c,
                 "     2026 - 2027  Öğretim Yılında  15.09.2026  tarihinden itibaren uygulanacak "
                 "programda haftalık ders dağılımınız ve",
                 80, 192);
  EXPECT_FALSE(c.FindPrefix("     2026")->bold);
  EXPECT_TEXT_AT(c, "nöbet göreviniz aşağıya çıkartılmıştır.", 80, 216);
  EXPECT_TEXT_AT(c, "     Bilgilerinizi ve gereğini rica eder başarılar dilerim.", 80, 240);
  EXPECT_TEXT_AT(c, "AYŞE YILMAZ", 1680 + (320 - 88) / 2, 264);
  EXPECT_TEXT_AT(c, "Okul Müdürü", 1680 + (320 - 88) / 2, 288);
}

TEST_F(HandProgramTest, SecondSignatureOnlyWhenNamed) {
  // With no second signature name there is no second title at all. Once a name is set, the second
  // box starts at 2000 - 560 = 1440, and "CAN EREN" (64 wide) is centred in it at 1440 + 128 =
  // 1568.
  EXPECT_EQ(LayOut(TeacherLetter()).Find("Müdür Yardımcısı"), nullptr);
  data().option.signature2_name.SetText("CAN EREN");
  data().option.signature2_title.SetText("Müdür Yardımcısı");
  const auto& c = LayOut(TeacherLetter());
  EXPECT_TEXT_AT(c, "CAN EREN", 2000 - 560 + (320 - 64) / 2, 264);
  EXPECT_TEXT_AT(c, "Müdür Yardımcısı", 2000 - 560 + (320 - 128) / 2, 288);
}

// The grid starts at y = 328: rows of 3 h = 48, first column 80, cells 3 w + w = 32 wide.
TEST_F(HandProgramTest, WeekGridDaysVerticalOfATeacher) {
  // Days run down the first column at x 88. Friday is the fifth day row: 328 + 16 + 4 * 48 + 48 =
  // 584. Hours run across at 176 + (n - 1) * 32, and the missing "9" shows the grid ends at hour
  // 8. The two "9-A" cells are one 32-wide hour apart, and the lesson line sits 16 below the class
  // line.
  const auto& c = LayOut(TeacherLetter());
  EXPECT_TEXT_AT(c, "Pazartesi", 88, 392);
  EXPECT_TEXT_AT(c, "Cuma", 88, 328 + 16 + 5 * 48);
  EXPECT_EQ(c.Find("Cumartesi"), nullptr);
  EXPECT_TEXT_AT(c, "1", 176, 336);
  EXPECT_TEXT_AT(c, "8", 176 + 7 * 32, 336);
  EXPECT_EQ(c.Find("9"), nullptr);
  EXPECT_TEXT_AT(c, "08:30", 168, 360);
  const auto classes = c.FindAll("9-A");
  ASSERT_EQ(classes.size(), 4u);  // two hours, two copies
  EXPECT_EQ(classes[0].x, 164);
  EXPECT_EQ(classes[0].y, 381);
  EXPECT_EQ(classes[1].x, 196);
  EXPECT_EQ(c.FindAll("MAT")[0].y, 397);
  EXPECT_EQ(c.Find("LB1"), nullptr);
  // Seven horizontal lines from x0 to the right edge, the first at the grid's top.
  int horizontals = 0;
  for (const auto& line : c.lines) {
    // The right edge is 80 + 80 + 8 * 32 = 416. Checking y below 1400 keeps only the first copy,
    // and the 7 lines bound the header row and the five day rows.
    if (line.y1 == line.y2 && line.x1 == 80 && line.x2 == 80 + 80 + 8 * 32 && line.y1 >= 328 &&
        line.y1 <= 328 + 6 * 48 && (line.y1 - 328) % 48 == 0 && line.y1 < 1400) {
      ++horizontals;
    }
  }
  EXPECT_EQ(horizontals, 7);
}

TEST_F(HandProgramTest, RoomsTickedAddTheRoomLineAndTallerRows) {
  PrintRequest request = TeacherLetter();
  request.print_rooms = true;
  const auto& c = LayOut(request);
  // rows of round(3 2/3 h) = 59
  EXPECT_TEXT_AT(c, "LB1", 164, 328 + 59 + 5 + 32);
  EXPECT_TEXT_AT(c, "Pazartesi", 88, 328 + 16 + 59);
}

TEST_F(HandProgramTest, FooterOfATeacher) {
  const auto& c = LayOut(TeacherLetter());
  // The footer starts just below the grid's six rows, at y 632. The count ": 2" follows an
  // 18-character label at 80 + 8 + 144 = 232. "Aslını Aldım" (96 wide) is centred in a 240-wide
  // box at 1680.
  const int y = 328 + 16 + 6 * 48;
  EXPECT_TEXT_AT(c, "Toplam Ders Saati", 80, y);
  EXPECT_TEXT_AT(c, ": 2", 80 + 8 + 18 * 8, y);
  EXPECT_TEXT_AT(c, "Sosyal Kulubü", 80, y + 48);
  EXPECT_TEXT_AT(c, "Nöbet Yeri ve Günü", 80, y + 72);
  EXPECT_TEXT_AT(c, "Aslını Aldım", 1680 + (240 - 96) / 2, y + 24);
  EXPECT_TEXT_AT(c, "....../....../............", 1680 + (240 - 26 * 8) / 2, y + 48);
}

TEST_F(HandProgramTest, DoublePrintGivesTwoCopiesAndNoLessonList) {
  const auto& c = LayOut(TeacherLetter(true));
  const auto headers = c.FindAll("T.C.");
  ASSERT_EQ(headers.size(), 2u);
  // The second copy starts at 1400, half of the 2800-high page, plus the 32 top margin, so both
  // copies fit on one page.
  EXPECT_EQ(headers[1].y, 1400 + 32);
  EXPECT_EQ(c.FindAll("Aslını Aldım").size(), 2u);
  EXPECT_EQ(c.Find("Dersin Adı"), nullptr);
  EXPECT_EQ(c.pages, 1);
}

TEST_F(HandProgramTest, SingleCopyCarriesTheLessonList) {
  const auto& c = LayOut(TeacherLetter(false));
  EXPECT_EQ(c.FindAll("T.C.").size(), 1u);
  // The lesson list starts 8 + 72 below the footer's start; its title row is 24 high. "Sınıf" (40
  // wide) is centred in the 80-wide first column, and the hours "2" are centred in a 40-wide
  // column at 400.
  const int y = 328 + 16 + 6 * 48 + 8 + 72;
  EXPECT_TEXT_AT(c, "Sınıf", 80 + (80 - 40) / 2, y + 4);
  EXPECT_TRUE(c.Find("Sınıf")->bold);
  EXPECT_TEXT_AT(c, "MATEMATİK", 164, y + 24 + 4);
  EXPECT_TRUE(c.HasAt("2", 400 + (40 - 8) / 2, y + 24 + 4));
  EXPECT_TEXT_AT(c, "LAB-1", 444, y + 24 + 4);
}

TEST_F(HandProgramTest, DaysHorizontalPutsTheDaysAcross) {
  PrintRequest request = TeacherLetter();
  request.settings.days_direction = 1;
  const auto& c = LayOut(request);
  // First column 6 w = 48, day columns 10 w = 80, rows round(2 1/3 h) = 37.
  EXPECT_TEXT_AT(c, "Pazartesi", 128 + (80 - 72) / 2, 328 + 8);
  EXPECT_TEXT_AT(c, "Salı", 208 + (80 - 32) / 2, 328 + 8);
  EXPECT_TEXT_AT(c, "9-A", 132, 328 + 37 + 5);
  EXPECT_EQ(c.FindAll("9-A")[1].y, 328 + 2 * 37 + 5);
  EXPECT_TEXT_AT(c, "08:30", 84, 328 + 37 + 5 + 16);
}

TEST_F(HandProgramTest, ClassesAndRoomsHaveNoLetterAndAlwaysTheirLessonList) {
  struct Case {
    int print_type;
    int entity;
    const char* subject;
  };
  const Case cases[] = {{kClassHandProgram, class_, "Sınıfın Adı : 9-A"},
                        {kRoomHandProgram, room_, "Derslik Adı : LAB-1"}};
  for (const Case& k : cases) {
    // Class and room requests print the subject line where the teacher's "Sayın" line goes. They
    // drop the second body line and "Aslını Aldım", so the signature moves up to 192. They give
    // one copy that always carries the lesson list.
    const auto& c = LayOut(Request(k.print_type, k.entity));
    ASSERT_NE(c.Find(k.subject), nullptr) << k.subject;
    EXPECT_EQ(c.Find(k.subject)->y, 168);
    EXPECT_EQ(c.Find("nöbet göreviniz aşağıya çıkartılmıştır."), nullptr) << k.subject;
    EXPECT_EQ(c.Find("Aslını Aldım"), nullptr) << k.subject;
    EXPECT_EQ(c.Find("AYŞE YILMAZ")->y, 192) << k.subject;
    EXPECT_EQ(c.FindAll("T.C.").size(), 1u) << k.subject;
    EXPECT_NE(c.Find("Dersin Adı"), nullptr) << k.subject;
  }
}

TEST_F(HandProgramTest, ClassGridAndListLeaveOutFixedPositionLessons) {
  // With spr set, the physical education lesson is placed on Tuesday hour 1. The class grid starts
  // 72 higher at 256 because the letter body is shorter, and its cells are 40 wide. The lesson's
  // cell shows only its short name, and it has no row in the lesson list.
  const int sport = school_.AddLesson(1);
  Name(school_.Lesson(sport), "BEDEN EĞİTİMİ", "BED");
  const int fixed = school_.AddCommon(sport, {class_}, {teacher_});
  school_.Common(fixed).spr = 1;
  Place(fixed, 2, 1);
  const auto& c = LayOut(Request(kClassHandProgram, class_));
  // Class grid: rows 3 h from y = 256, cells (4 w + w) = 40 wide.
  EXPECT_TEXT_AT(c, "MAT", 164, 256 + 48 + 5);
  EXPECT_TEXT_AT(c, "AYIL", 164, 256 + 48 + 5 + 16);
  EXPECT_TEXT_AT(c, "BED", 164, 256 + 96 + 5);
  EXPECT_EQ(c.FindAll("AYIL").size(), 2u);  // Monday hours 1 and 2, not Tuesday
  EXPECT_NE(c.Find("MATEMATİK"), nullptr);
  EXPECT_EQ(c.Find("BEDEN EĞİTİMİ"), nullptr);
}

TEST_F(HandProgramTest, ClassListHasARowPerTeacher) {
  const int second = school_.AddTeacher();
  Name(school_.Teacher(second), "ZEYNEP KAYA", "ZKAY");
  // A second teacher on the lesson gives the class list one row per teacher, so the lesson name
  // appears twice.
  school_.Common(common_).TX = 2;
  school_.Common(common_).TN(2) = second;
  const auto& c = LayOut(Request(kClassHandProgram, class_));
  EXPECT_EQ(c.FindAll("MATEMATİK").size(), 2u);
  EXPECT_NE(c.Find("AHMET YILMAZ"), nullptr);
  EXPECT_NE(c.Find("ZEYNEP KAYA"), nullptr);
}

TEST(SchoolYearTextTest, TurnsOverOnTheFirstOfJuly) {
  struct Case {
    CalendarDate today;
    const char* text;
  };
  // Dates from July through the next June belong to the year that starts in July, so 30 June 2026
  // still gives "2025 - 2026".
  const Case cases[] = {{{2026, 6, 30}, "2025 - 2026"},
                        {{2026, 7, 1}, "2026 - 2027"},
                        {{2026, 12, 31}, "2026 - 2027"},
                        {{2027, 1, 1}, "2026 - 2027"}};
  for (const Case& k : cases) EXPECT_EQ(SchoolYearText(k.today), k.text) << k.today.month;
}

}  // namespace
}  // namespace orvanta
