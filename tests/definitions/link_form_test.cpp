// The pay link dialog "EK DERS BAĞLANTISI" on the default pay categories of a new pay settings
// file.

#include "definitions/link_form.h"

#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "data/record_defaults.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

class LinkFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.OpenSet();  // writes a new option.ts2 with the default categories
    // The lesson is made with the list's defaults and inserted; no_ is read after Insert and is
    // the No under which the tests find it.
    LessonType lesson = SetDefaults(h_.data.lessons);
    lesson.Lesson.SetText("REHBERLİK");
    lesson.Dr = false;
    // Pl 2 is the starting value the tests expect to see focused, or kept after a cancel.
    lesson.Pl = 2;
    Insert(h_.data, lesson);
    no_ = lesson.No;
  }
  int Pl() const { return h_.data.lessons.Find(no_)->Pl; }
  // Returns the first line of the cell, or "" when the cell fills no lines.
  std::string GridText(TLinkForm& form, int row, int column) {
    screens::GridCell cell;
    form.grid()->FillCell(row, column, cell);
    return cell.lines.empty() ? "" : cell.lines[0];
  }

  AppHarness h_;
  int no_ = 0;
};

TEST_F(LinkFormTest, ListsTheCategoriesThatAreNoSumAndShowsTheLessonsOwn) {
  TLinkForm form(h_.app, no_);
  // Categories 10 and 26..30 of the defaults are composite.
  std::vector<int> expected;
  // Categories 1 to 25 without 10 are expected, in order; rows follow this list, so from row 10 on
  // each row holds the next category, e.g. row 10 holds 11.
  for (int c = 1; c <= 25; ++c) {
    if (c != 10) expected.push_back(c);
  }
  EXPECT_EQ(form.categories(), expected);
  // Edit1 shows the name of the category the lesson's Pl 2 points at.
  EXPECT_EQ(form.fields().Text(TLinkForm::Edit1), "Girdiği Rehberlik Saati");
  EXPECT_EQ(form.grid()->FocusCell().row, 2);
  // Column 0 shows the row number, not the category number.
  EXPECT_EQ(GridText(form, 10, 0), "10");
  EXPECT_EQ(GridText(form, 10, 1), "Ders Dışı (Egzersiz)");  // category 11, row 10
}

TEST_F(LinkFormTest, DoubleClickLinksAtOnceAndAnEmptiedFieldUnlinksOnOk) {
  struct Case {
    const char* name;
    int clicked_row;
    bool clear_field;
    bool ok;
    int expected_pl;
  };
  // Traced: row 10 gives Pl 11 even after İptal; row 1 with Tamam gives 1; an emptied field gives
  // 0 on Tamam and keeps 2 on İptal; row 3 after emptying gives 3.
  const Case cases[] = {
      {"double click, then İptal keeps the choice", 10, false, false, 11},
      {"double click, then Tamam", 1, false, true, 1},
      {"emptied field, Tamam unlinks", 0, true, true, 0},
      {"emptied field, İptal keeps the link", 0, true, false, 2},
      {"double click after emptying shows the name again", 3, true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets Pl to 2 and opens a new form, so no case depends on the one before.
    h_.data.lessons.Find(no_)->Pl = 2;
    TLinkForm form(h_.app, no_);
    if (c.clear_field) form.FieldChange(TLinkForm::Edit1, "");
    // In the emptied-field cases row 0 changes nothing, as their expected Pl shows.
    form.GridDblClick(c.clicked_row);
    c.ok ? form.OkBtnClick() : form.CancelBtnClick();
    EXPECT_TRUE(form.closed());
    EXPECT_EQ(Pl(), c.expected_pl);
  }
}

TEST_F(LinkFormTest, ALessonWithoutCategoryShowsAnEmptyFieldAndNoRow) {
  h_.data.lessons.Find(no_)->Pl = 0;
  TLinkForm form(h_.app, no_);
  EXPECT_EQ(form.fields().Text(TLinkForm::Edit1), "");
  // With Pl 0 no row is focused, and OK with the field still empty keeps Pl at 0.
  EXPECT_FALSE(form.grid()->FocusCell().IsValid());
  form.OkBtnClick();
  EXPECT_EQ(Pl(), 0);
}

}  // namespace
}  // namespace orvanta::testing
