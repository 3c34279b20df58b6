/*
 * Exercises the pay distribution sheet over the two teachers the fixture builds. Opening recounts
 * weekly sums, selecting a teacher leaves every record as it was, and a digit typed for a slot
 * marks or clears it with the chosen category. The category and teacher grids show only what is
 * offered and listed. Each test reads results back through the form's sheet rows, its grid models
 * and the teacher records in the data.
 */
#include "paysheet/pl_dis_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/record_defaults.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

// Two teachers with quota 15: No 1 teaches 20 hours (Monday to Friday, hours 1..4), No 2 teaches
// 10 hours (Monday to Friday, hours 1..2). Lesson slots carry category 1 as the lesson marking
// leaves them.
class PlDisFormTest : public ::testing::Test {
 protected:
  // Pay settings and the view flag are set before FormActivate, so the first recount sees them.
  void SetUp() override {
    h_.OpenSet();
    FillDefaults(h_.data.pay_settings);
    h_.data.option.pay_view_flag() = 1;
    AddTeacher(1, "AYŞE KAYA", 4);
    AddTeacher(2, "ALİ UYSAL", 2);
    form_.FormActivate();
  }

  // Sets Cm, Dd and Pl to 1 in the first hours_a_day hours of days 1 to 5. With 4 hours a day that
  // gives 20 marked slots.
  void AddTeacher(int no, const char* name, int hours_a_day) {
    TeacherType teacher{};
    FillDefaults(teacher);
    teacher.No = no;
    teacher.Name.SetText(name);
    teacher.PX1(1) = 15;
    teacher.PX1(6) = 1;
    for (int day = 1; day <= 5; ++day) {
      for (int hour = 1; hour <= hours_a_day; ++hour) {
        teacher.Cm(day, hour) = 1;
        teacher.Dd(day, hour) = 1;
        teacher.Pl(day, hour) = 1;
      }
    }
    h_.data.teachers.Append(teacher);
  }

  // Finds the category's column among the shown categories. Returns 0 when the teacher has no row
  // or the category is not shown.
  int64_t WeekSum(int teacher_no, int category) const {
    const PaySheet& sheet = form_.sheet();
    for (const PaySheetRow& row : sheet.rows) {
      if (row.teacher_no != teacher_no) continue;
      for (size_t i = 0; i < sheet.shown_categories.size(); ++i) {
        if (sheet.shown_categories[i] == category) return row.week_sums[i];
      }
    }
    return 0;
  }

  // Joins a cell's lines with "|" so a multi-line cell compares as one string.
  std::string Cell(screens::GridModel& grid, int row, int column) const {
    screens::GridCell cell;
    grid.FillCell(row, column, cell);
    std::string text;
    for (const std::string& line : cell.lines) text += (text.empty() ? "" : "|") + line;
    return text;
  }

  AppHarness h_;
  // form_ must be declared after h_, because it is built from h_.app during member initialisation.
  TPlDisForm form_{h_.app};
};

TEST_F(PlDisFormTest, OpeningRecountsEveryTeacher) {
  // Teacher 1 has 20 lessons against 15, giving 5; teacher 2 has 10, giving 0.
  EXPECT_EQ(WeekSum(1, 4), 5);  // 20 lessons against a quota of 15
  EXPECT_EQ(WeekSum(2, 4), 0);
  EXPECT_EQ(form_.selected_teacher(), 1);
  EXPECT_EQ(form_.SummaryText(), "20 Ders");
  form_.SelectTeacher(2);
  EXPECT_EQ(form_.SummaryText(), "10 Ders");
}

TEST_F(PlDisFormTest, SelectingATeacherChangesNoRecord) {
  const TeacherType before = *h_.data.teachers.Find(1);
  form_.SelectTeacher(2);
  // Clicking row 1 of the teacher grid selects teacher 1 again.
  form_.PuanGrid().SelectCell({1, 1});
  EXPECT_EQ(form_.selected_teacher(), 1);
  EXPECT_EQ(std::memcmp(&before, h_.data.teachers.Find(1), sizeof(TeacherType)), 0);
  // An unknown number keeps the current teacher.
  form_.SelectTeacher(99);
  EXPECT_EQ(form_.selected_teacher(), 1);
}

TEST_F(PlDisFormTest, ADigitMarksAFreeSlotAndZeroClearsIt) {
  form_.SelectMarkCategory(1);
  // Hour 8 holds no lesson in the fixture, and TypeDigit returns whether the mark was taken. 21
  // lessons give 21 - 15 = 6.
  ASSERT_TRUE(form_.TypeDigit(3, 8, 1));  // one more lesson hour on Wednesday, hour 8
  EXPECT_EQ(WeekSum(1, 4), 6);
  EXPECT_EQ(form_.SummaryText(), "21 Ders");
  EXPECT_EQ(Cell(form_.Grid1(), 3, 8), "X");

  ASSERT_TRUE(form_.TypeDigit(3, 8, 0));
  EXPECT_EQ(h_.data.teachers.Find(1)->Dd(3, 8), 0);
  EXPECT_EQ(WeekSum(1, 4), 5);
  EXPECT_EQ(Cell(form_.Grid1(), 3, 8), "");
}

TEST_F(PlDisFormTest, ASlotWithAClassLessonTakesNoMark) {
  form_.SelectMarkCategory(7);
  const TeacherType before = *h_.data.teachers.Find(1);
  // Slot (1,1) carries a class lesson, so the mark is refused and the record stays byte-identical.
  EXPECT_FALSE(form_.TypeDigit(1, 1, 3));
  EXPECT_EQ(std::memcmp(&before, h_.data.teachers.Find(1), sizeof(TeacherType)), 0);
}

TEST_F(PlDisFormTest, TypingInTheWeekGridMarksWithTheChosenCategory) {
  form_.SelectMarkCategory(7);
  form_.Grid1().SelectCell({2, 10});
  // The typed digit is shown in the cell, while the slot stores the chosen category 7. A letter is
  // refused.
  EXPECT_TRUE(form_.Grid1().KeyPressed({screens::GridKey::kOther, "3"}));
  EXPECT_EQ(h_.data.teachers.Find(1)->Dd(2, 10), 7);
  EXPECT_EQ(Cell(form_.Grid1(), 2, 10), "3");
  EXPECT_FALSE(form_.Grid1().KeyPressed({screens::GridKey::kOther, "a"}));
}

TEST_F(PlDisFormTest, OffersNeitherSumsNorCalculatedNorFixedCategories) {
  const std::vector<int> offered = ManualMarkCategories(h_.data.pay_settings);
  for (int category : {3, 5, 6, 8}) {
    EXPECT_EQ(std::count(offered.begin(), offered.end(), category), 0) << category;
  }
  for (int category : offered) {
    // Every offered category is neither composite nor calculated.
    EXPECT_EQ(h_.data.pay_settings.categories(category).composite, 0) << category;
    EXPECT_EQ(h_.data.pay_settings.categories(category).calculated, 0) << category;
  }
  EXPECT_EQ(offered.front(), 1);
  form_.SelectMarkCategory(5);  // not offered: the choice stays
  EXPECT_EQ(form_.mark_category(), 1);

  screens::GridModel& grid = form_.PlGrid();
  // One header row plus one row per offered category. Selecting row 2 chooses offered[1] and moves
  // the focus there.
  EXPECT_EQ(grid.RowCount(), 1 + static_cast<int>(offered.size()));
  EXPECT_EQ(Cell(grid, 1, 0), "Ders");
  grid.SelectCell({2, 0});
  EXPECT_EQ(form_.mark_category(), offered[1]);
  EXPECT_EQ(grid.FocusCell().row, 2);
}

TEST_F(PlDisFormTest, TeacherGridShowsListedCategoriesPerLine) {
  screens::GridModel& grid = form_.PuanGrid();
  EXPECT_EQ(Cell(grid, 0, 1), "Adı Soyadı");
  EXPECT_EQ(Cell(grid, 0, 4), "Pt");
  EXPECT_EQ(Cell(grid, 1, 1), "AYŞE KAYA");
  EXPECT_EQ(Cell(grid, 1, 2), "Kadrolu");
  const size_t listed = form_.sheet().rows[0].lines.size();
  // A teacher's row is as tall as its listed lines, but never less than one.
  EXPECT_EQ(grid.RowLines(1), std::max<int>(1, listed));
  EXPECT_EQ(grid.ColumnCount(), 4 + 7 + static_cast<int>(form_.sheet().shown_categories.size()));
  EXPECT_EQ(grid.FocusCell().row, 1);
}

}  // namespace
}  // namespace orvanta::testing
