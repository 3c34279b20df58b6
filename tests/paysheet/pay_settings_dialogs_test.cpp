// The pay settings dialogs on their models: what selecting, typing and double clicking store, and
// that the pay sheet recounts every teacher after each of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/record_defaults.h"
#include "pay/pay_sums.h"
#include "paysheet/field_form.h"
#include "paysheet/hesap_form.h"
#include "paysheet/pay_option_forms.h"
#include "paysheet/pl_def_edit_form.h"
#include "paysheet/pl_dis_form.h"
#include "paysheet/pl_puan_form.h"
#include "paysheet/sum_form.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

constexpr int kLessonCommon = 1;    // a class lesson of a lesson paid as category 1
constexpr int kGuidanceCommon = 2;  // a class lesson of a guidance lesson, category 2

// Teachers with quota 15 whose lessons are real class lessons, so that the re-marking of the
// week grids finds their categories: No 1 "AYŞE KAYA" teaches 20 hours (Monday to Friday, hours
// 1..4), No 2 "İLKER UYSAL" 10 hours (hours 1..2) and one guidance hour on Tuesday, hour 3.
class PaySettingsDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.OpenSet();
    // Default pay settings give the categories the names, flags and calculated-field choices that
    // the dialogs below read.
    FillDefaults(h_.data.pay_settings);
    AddLesson(kLessonCommon, 1);
    AddLesson(kGuidanceCommon, 2);
    AddTeacher(1, "AYŞE KAYA", 4);
    AddTeacher(2, "İLKER UYSAL", 2);
    // The record is changed through Find after Append, so the stored record is the one edited: the
    // slot points at the guidance common, is marked category 2 and counts 1 hour.
    h_.data.teachers.Find(2)->Cm(2, 3) = kGuidanceCommon;
    h_.data.teachers.Find(2)->Dd(2, 3) = 2;
    h_.data.teachers.Find(2)->Pl(2, 3) = 1;
  }

  // Each lesson gets a common with the same number whose Le leads back to it, so a slot's Cm
  // resolves through the common to the lesson's pay category.
  void AddLesson(int no, int pay_category) {
    LessonType lesson{};
    FillDefaults(lesson);
    lesson.No = no;
    lesson.Pl = pay_category;
    h_.data.lessons.Append(lesson);
    CommonType common{};
    FillDefaults(common);
    common.No = no;
    common.Le = no;
    h_.data.commons.Append(common);
  }

  void AddTeacher(int no, const char* name, int hours_a_day) {
    TeacherType teacher{};
    FillDefaults(teacher);
    teacher.No = no;
    teacher.Name.SetText(name);
    // PX1(1) holds the quota of 15 and PX1(2) the divisor of 10, and PX1(6) = 1 is the status that
    // StaffText shows as "Kadrolu".
    teacher.PX1(1) = 15;
    teacher.PX1(2) = 10;
    teacher.PX1(6) = 1;
    // PX2(1..4) become 4, 5, 6 and 8: the extra lesson, guidance, club and preparation categories,
    // in the order PayTeacher::Categories writes them.
    for (int p = 1; p <= 4; ++p) teacher.PX2(p) = p == 4 ? 8 : p + 3;
    for (int day = 1; day <= 5; ++day) {
      for (int hour = 1; hour <= hours_a_day; ++hour) {
        teacher.Cm(day, hour) = kLessonCommon;
        teacher.Dd(day, hour) = 1;
        teacher.Pl(day, hour) = 1;
      }
    }
    h_.data.teachers.Append(teacher);
  }

  TeacherType& Teacher(int no) { return *h_.data.teachers.Find(no); }
  // The weekly sum is computed from the settings as they stand now, so it follows each change a
  // dialog makes.
  int64_t Week(int no, int category) {
    return WeekSum(h_.data.pay_settings, Teacher(no), category);
  }

  static std::string Cell(screens::GridModel& grid, int row, int column) {
    screens::GridCell cell;
    grid.FillCell(row, column, cell);
    return cell.lines.empty() ? "" : cell.lines[0];
  }

  AppHarness h_;
};

TEST_F(PaySettingsDialogsTest, SelectingATeacherShowsItsValuesAndChangesNothing) {
  Teacher(2).PX1(4) = 3;
  Teacher(2).PX1(5) = 1;
  // These are whole-record copies, compared bytewise at the end to show that selecting writes
  // nothing back.
  const TeacherType first = Teacher(1);
  const TeacherType second = Teacher(2);
  THesapForm form(h_.app, 1);
  EXPECT_EQ(form.fields().Text(THesapForm::kEdit1), "15");
  EXPECT_EQ(form.fields().Text(THesapForm::kEdit4), "");  // 0 shows empty
  // Row 2 of the list is teacher 2, and the fields must follow the selection: CheckBox1 mirrors
  // PX1(5) = 1 and Status1 mirrors PX1(6) = 1.
  form.grid()->SelectCell({2, 1});
  EXPECT_EQ(form.selected_teacher(), 2);
  EXPECT_EQ(form.fields().Text(THesapForm::kEdit4), "3");
  EXPECT_TRUE(form.fields().Checked(THesapForm::kCheckBox1));
  EXPECT_TRUE(form.fields().Checked(THesapForm::kStatus1));
  form.SelectTeacher(1);
  EXPECT_EQ(std::memcmp(&first, &Teacher(1), sizeof(TeacherType)), 0);
  EXPECT_EQ(std::memcmp(&second, &Teacher(2), sizeof(TeacherType)), 0);
}

TEST_F(PaySettingsDialogsTest, TypingStoresIntoTheSelectedTeacherAtOnce) {
  THesapForm form(h_.app, 2);
  // Each row gives the field typed into, the text typed, the PX1 index it writes and the value
  // expected there.
  struct Typed {
    THesapForm::Field field;
    const char* text;
    int px1;
    int32_t stored;
  };
  for (const Typed& typed :
       {Typed{THesapForm::kEdit1, "18", 1, 18},
        Typed{THesapForm::kEdit2, "1x2", 2, 12},                                    // digits only
        Typed{THesapForm::kEdit3, "4", 3, 4}, Typed{THesapForm::kEdit4, "", 4, 0},  // empty is 0
        Typed{THesapForm::kCheckBox1, "1", 5, 1}, Typed{THesapForm::kStatus3, "1", 6, 3}}) {
    // Each change reaches Teacher(2) with no confirm step, and choosing status 3 stores 3 in
    // PX1(6) and clears the Status1 radio.
    form.FieldChange(typed.field, typed.text);
    EXPECT_EQ(Teacher(2).PX1(typed.px1), typed.stored) << typed.text;
  }
  EXPECT_FALSE(form.fields().Checked(THesapForm::kStatus1));
  form.FieldChange(THesapForm::kStatus3, "");  // a radio stays on when clicked again
  EXPECT_EQ(Teacher(2).PX1(6), 3);
  EXPECT_TRUE(form.fields().Checked(THesapForm::kStatus3));
  EXPECT_EQ(Teacher(1).PX1(1), 15);
}

TEST_F(PaySettingsDialogsTest, TypingInTheListSearchesByTurkishUpperCase) {
  THesapForm form(h_.app, 1);
  // The key "i" becomes "İ", the Turkish upper case of dotted i, and that matches "İLKER UYSAL",
  // teacher 2.
  EXPECT_TRUE(form.grid()->KeyPressed({screens::GridKey::kOther, "i"}));
  EXPECT_EQ(form.fields().Text(THesapForm::kSearch), "İ");
  EXPECT_EQ(form.selected_teacher(), 2);
  EXPECT_TRUE(form.grid()->KeyPressed({screens::GridKey::kOther, "l"}));
  EXPECT_EQ(form.fields().Text(THesapForm::kSearch), "İL");
  EXPECT_EQ(form.selected_teacher(), 2);
  EXPECT_TRUE(form.grid()->KeyPressed({screens::GridKey::kBackspace, ""}));
  EXPECT_TRUE(form.grid()->KeyPressed({screens::GridKey::kBackspace, ""}));
  EXPECT_EQ(form.fields().Text(THesapForm::kSearch), "");
  // Typing into the search field itself searches too: "AY" selects teacher 1.
  form.FieldChange(THesapForm::kSearch, "AY");
  EXPECT_EQ(form.selected_teacher(), 1);
}

TEST_F(PaySettingsDialogsTest, ClosingTeacherSettingsRemarksAndRecountsEveryTeacher) {
  TPlDisForm sheet(h_.app);
  sheet.FormActivate();
  // 20 lesson hours against a quota of 15 leave 5 extra hours in category 4.
  EXPECT_EQ(Week(1, 4), 5);
  // This handler answers the dialog that HesapBtnClick opens: it types 18 as teacher 1's quota and
  // returns OK.
  h_.ui.OnEditDialog([](EditDialog& dialog) {
    dialog.FieldChange(THesapForm::kEdit1, "18");
    return ScreenResult::kOk;
  });
  sheet.HesapBtnClick();
  EXPECT_EQ(Teacher(1).PX1(1), 18);
  // After the recount, 20 - 18 = 2 hours are extra, while category 1 still counts all 20 lessons.
  EXPECT_EQ(Week(1, 4), 2);
  EXPECT_EQ(Week(1, 1), 20);
  EXPECT_EQ(Week(2, 5), 2);  // guidance pay of the teacher with a guidance lesson
}

TEST_F(PaySettingsDialogsTest, ANewGuidanceCategoryTakesTheMarksOfTheFormerOne) {
  Teacher(2).Dd(6, 1) = 11;  // "Egzersiz" by hand
  Teacher(2).Pl(6, 1) = 2;
  // The guidance category goes to 22 and then to 23, each time through a THesapForm closed
  // afterwards, and the guidance marks must follow each time and end in 23.
  for (int category : {22, 23}) {
    THesapForm form(h_.app, 2);
    TFieldForm fields(h_.app, 2);
    // This picks the guidance field, so AssignCategory changes that field rather than the extra
    // lesson one.
    fields.FieldChange(TFieldForm::kGuidance, "1");
    fields.AssignCategory(category);
    form.FormClose();
  }
  EXPECT_EQ(Week(2, 5), 0);
  EXPECT_EQ(Week(2, 22), 0);
  EXPECT_EQ(Week(2, 23), 2);
  // The hand mark on Saturday hour 1 is not a guidance mark, so it survives both reassignments.
  EXPECT_EQ(Teacher(2).Dd(6, 1), 11);
  EXPECT_EQ(Teacher(2).Pl(6, 1), 2);
}

TEST_F(PaySettingsDialogsTest, CalculatedFieldsOfferHesapCategoriesAndSixAndAssignByDoubleClick) {
  const std::vector<int> offered = CalculatedFieldCategories(h_.data.pay_settings);
  EXPECT_EQ(offered, (std::vector<int>{4, 5, 6, 8, 21, 22, 23, 24, 25}));
  TFieldForm form(h_.app, 1);
  // At first the extra lesson field is chosen, so the name shown is that of teacher 1's PX2(1) =
  // 4.
  EXPECT_EQ(form.fields().Text(TFieldForm::kCategoryName), "Ücret Karşılığı Girdiği");
  form.FieldChange(TFieldForm::kPreparation, "1");
  EXPECT_EQ(form.chosen_index(), 4);
  EXPECT_FALSE(form.fields().Checked(TFieldForm::kExtraLessons));
  form.grid()->DoubleClicked({5, 1});  // 21
  // Row 5 holds the fifth offered category, 21. Only teacher 1's preparation field takes it, and
  // teacher 1's extra lesson field and teacher 2 keep their values.
  EXPECT_EQ(Teacher(1).PX2(4), 21);
  EXPECT_EQ(form.fields().Text(TFieldForm::kCategoryName), "X Hesap Alan");
  EXPECT_EQ(Teacher(1).PX2(1), 4);
  EXPECT_EQ(Teacher(2).PX2(4), 8);
}

TEST_F(PaySettingsDialogsTest, SheetViewTogglesTheFlagsOfColumnsTwoToFour) {
  TPlPuanForm form(h_.app);
  screens::GridModel& rows = form.RowsGrid();
  const auto program_list = [&] {
    std::vector<std::string> names;
    for (int row = 1; row < form.ProgramGrid().RowCount(); ++row) {
      names.push_back(Cell(form.ProgramGrid(), row, 0));
    }
    return names;
  };
  // Row 12, column 3 shows category 12's program column flag, "E" while it is set and "H" once it
  // is cleared.
  EXPECT_EQ(Cell(rows, 12, 3), "E");
  std::vector<std::string> listed = program_list();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Belletmenlik"), 1);
  // A double click on a flag cell flips the flag, and the program list loses "Belletmenlik" at
  // once.
  rows.DoubleClicked({12, 3});
  EXPECT_EQ(h_.data.pay_settings.categories(12).program_column, 0);
  EXPECT_EQ(Cell(rows, 12, 3), "H");
  listed = program_list();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Belletmenlik"), 0);
  // Column 2 toggles sheet_row and column 4 toggles wage_column of the same category.
  rows.DoubleClicked({1, 2});
  EXPECT_EQ(h_.data.pay_settings.categories(1).sheet_row, 1);
  rows.DoubleClicked({1, 4});
  EXPECT_EQ(h_.data.pay_settings.categories(1).wage_column, 1);
  const PayCategory before = h_.data.pay_settings.categories(1);
  rows.DoubleClicked({1, 1});  // the name column toggles nothing
  EXPECT_EQ(std::memcmp(&before, &h_.data.pay_settings.categories(1), sizeof before), 0);
}

TEST_F(PaySettingsDialogsTest, SheetViewStoresHesapGorunumuOnClosingAndOffersTheTotalOnlyForSums) {
  h_.data.option.pay_view_flag() = 1;
  TPlPuanForm form(h_.app);
  // The form starts in the pay view because pay_view_flag is 1, but turning the view off stores
  // nothing until FormClose writes 0.
  EXPECT_TRUE(form.pay_view());
  form.HesapGorunumuClick(false);
  EXPECT_EQ(h_.data.option.pay_view_flag(), 1);
  form.SelectCategory(4);
  // Category 4 is not a sum, so the button is disabled and the click below must open no dialog,
  // which the empty call list confirms at the end; category 10 is a sum.
  EXPECT_FALSE(form.SumBtnEnabled());
  form.SumBtnClick();
  form.SelectCategory(10);
  EXPECT_TRUE(form.SumBtnEnabled());
  form.FormClose();
  EXPECT_EQ(h_.data.option.pay_view_flag(), 0);
  EXPECT_TRUE(h_.ui.calls().empty());
}

TEST_F(PaySettingsDialogsTest, RemovingTheLastMemberLeavesTheSumAddingNothing) {
  h_.data.pay_settings.categories(26).members(7) = 1;  // "X Toplam" summing category 7 only
  Teacher(1).Dd(6, 1) = 7;
  Teacher(1).Pl(6, 1) = 3;
  // Saturday hour 1, marked 7 with a count of 3, gives the sum 3.
  ASSERT_EQ(Week(1, 26), 3);
  TSumForm form(h_.app, 26);
  EXPECT_EQ(form.Members(), std::vector<int>{7});
  EXPECT_EQ(Cell(*form.grid(), 1, TSumForm::kMemberColumn), "Rehber Öğretmenliği");
  // Removing the only member empties the list and the sum adds nothing after that; a second double
  // click on the now empty cell changes nothing.
  form.grid()->DoubleClicked({1, TSumForm::kMemberColumn});
  EXPECT_TRUE(form.Members().empty());
  EXPECT_EQ(Week(1, 26), 0);
  EXPECT_EQ(Cell(*form.grid(), 1, TSumForm::kMemberColumn), "");
  form.grid()->DoubleClicked({1, TSumForm::kMemberColumn});  // nothing left to remove
  EXPECT_TRUE(form.Members().empty());
}

TEST_F(PaySettingsDialogsTest, SumTakesMembersFromTheNonCompositeCategories) {
  TSumForm form(h_.app, 26);
  const std::vector<int> candidates = form.Candidates();
  // The sums 10 and 30 are left out of the candidates.
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), 10), 0);
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), 30), 0);
  EXPECT_EQ(candidates.front(), 1);
  // The candidates run 1, 2, 3 at the top, so the double click on row 3 adds 3.
  form.grid()->DoubleClicked({3, TSumForm::kCandidateColumn});  // the third candidate: 3
  EXPECT_EQ(form.Members(), std::vector<int>{3});
}

TEST_F(PaySettingsDialogsTest, PropertiesAreStoredOnTamamOnly) {
  {
    TPlDefEditForm form(h_.app, 11);
    form.FieldChange(TPlDefEditForm::kName2, "Egzersiz");
    form.FieldChange(TPlDefEditForm::kName1, "Bir adın otuz karakteri aşan bir hali");
    form.FieldChange(TPlDefEditForm::kBaseWeight, "4a");
    form.FieldChange(TPlDefEditForm::kCollectDay, "Salı");
    form.FieldChange(TPlDefEditForm::kInUse, "");
    form.FieldChange(TPlDefEditForm::kCalculated, "1");  // shown only
    // Cancel drops every typed value, so name1 keeps its default.
    form.CancelBtnClick();
  }
  EXPECT_EQ(h_.data.pay_settings.categories(11).name1.Text(), "Ders Dışı (Egzersiz)");
  TPlDefEditForm form(h_.app, 11);
  form.FieldChange(TPlDefEditForm::kName1, "Bir adın otuz karakteri aşan bir hali");
  form.FieldChange(TPlDefEditForm::kBaseWeight, "4a");
  form.FieldChange(TPlDefEditForm::kCollectDay, "Salı");
  form.FieldChange(TPlDefEditForm::kInUse, "");
  form.FieldChange(TPlDefEditForm::kCalculated, "1");
  form.OkBtnClick();
  ASSERT_TRUE(form.closed());
  const PayCategory& stored = h_.data.pay_settings.categories(11);
  // Name1 is cut to 30 characters: "Bir adın otuz karakteri aşan b" has 30 letters and spaces,
  // although ı and ş would take two bytes each in UTF-8.
  EXPECT_EQ(stored.name1.Text(), "Bir adın otuz karakteri aşan b");
  // "4a" keeps its digit, 4. "Salı" is stored as day 2, the empty kInUse clears in_use, and
  // kCalculated stays 0 because that field is only shown.
  EXPECT_EQ(stored.base_weight, 4);
  EXPECT_EQ(stored.collect_day, 2);
  EXPECT_EQ(stored.in_use, 0);
  EXPECT_EQ(stored.calculated, 0);
}

TEST_F(PaySettingsDialogsTest, ColoursAreAskedAsTextAndABadOneIsRefused) {
  TPlDefEditForm form(h_.app, 4);
  // The stored 0x0000FF shows as "#FF0000" because the text is #RRGGBB while the stored value
  // holds those bytes the other way round.
  EXPECT_EQ(form.fields().Text(TPlDefEditForm::kText), "#FF0000");
  h_.ui.QueueText("#00ff80");
  form.TextColourBtnClick();
  // "kırmızı" is not #RRGGBB text, so it is refused with one message and the background field
  // keeps "#FFFFFF".
  h_.ui.QueueText("kırmızı");
  form.BackgroundBtnClick();
  EXPECT_EQ(h_.ui.Messages().size(), 1u);
  EXPECT_EQ(form.fields().Text(TPlDefEditForm::kBackground), "#FFFFFF");
  EXPECT_EQ(h_.data.pay_settings.categories(4).text_colour, 0x0000FF);  // not before "Tamam"
  form.OkBtnClick();
  // Once "Tamam" is pressed, "#00ff80" is stored as 0x80FF00, and the preview cell draws it as red
  // 0x00, green 0xFF, blue 0x80.
  EXPECT_EQ(h_.data.pay_settings.categories(4).text_colour, 0x80FF00);
  screens::GridCell preview;
  form.grid()->FillCell(0, 0, preview);
  EXPECT_EQ(preview.text, screens::GridColor::Rgb(0x00, 0xFF, 0x80));
}

TEST_F(PaySettingsDialogsTest, HazirlikMatrahiIsTheMatrahOfCategoryTwo) {
  // The guidance option dialog and category 2's properties edit the same base_weight, and each
  // shows what the other stored.
  h_.data.pay_settings.categories(2).base_weight = 3;
  TRehOptionForm guidance(h_.app);
  EXPECT_EQ(guidance.fields().Text(TRehOptionForm::kBaseWeight), "3");
  guidance.FieldChange(TRehOptionForm::kBaseWeight, "6");
  guidance.OkBtnClick();
  EXPECT_EQ(h_.data.pay_settings.categories(2).base_weight, 6);
  TPlDefEditForm properties(h_.app, 2);
  EXPECT_EQ(properties.fields().Text(TPlDefEditForm::kBaseWeight), "6");
  properties.FieldChange(TPlDefEditForm::kBaseWeight, "2");
  properties.OkBtnClick();
  EXPECT_EQ(TRehOptionForm(h_.app).fields().Text(TRehOptionForm::kBaseWeight), "2");
}

TEST_F(PaySettingsDialogsTest, OnePlusOneNeedsASecondDayFromTheList) {
  h_.data.pay_settings.club_day2 = 9;  // no day of the list
  TSosOptionForm club(h_.app);
  EXPECT_EQ(club.fields().Text(TSosOptionForm::kDay2), "");
  // One-plus-one with no valid second day: OK is refused with the day message, the dialog stays
  // open and club_form stays 0.
  club.FieldChange(TSosOptionForm::kOnePlusOne, "1");
  club.OkBtnClick();
  EXPECT_FALSE(club.closed());
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kPayDayNotChosenMessage});
  EXPECT_EQ(h_.data.pay_settings.club_form, 0);
  club.FieldChange(TSosOptionForm::kTwoTogether, "1");
  club.OkBtnClick();  // the second day does not count for "2 biçimde"
  EXPECT_TRUE(club.closed());
  // The unused second day is written back as it was, 9.
  EXPECT_EQ(h_.data.pay_settings.club_day2, 9);
}

TEST_F(PaySettingsDialogsTest, EveryOptionDialogIsFollowedByARecountOfAllTeachers) {
  TPlDisForm sheet(h_.app);
  sheet.FormActivate();
  ASSERT_EQ(Week(2, 5), 2);
  h_.ui.OnEditDialog([](EditDialog& dialog) {
    dialog.FieldChange(TRehOptionForm::kNeedsSalaryHours, "1");  // 10 lessons + 1 < 15
    dialog.OkBtnClick();
    return ScreenResult::kOk;
  });
  // The recount that follows the guidance dialog applies the new rule at once and drops teacher
  // 2's guidance pay to 0.
  sheet.RehBtnClick();
  EXPECT_EQ(h_.data.pay_settings.guidance_needs_salary_hours, 1);
  EXPECT_EQ(Week(2, 5), 0);

  h_.ui.OnEditDialog([](EditDialog& dialog) {
    dialog.FieldChange(TGlbOptionForm::kGatherLast, "1");
    dialog.OkBtnClick();
    return ScreenResult::kOk;
  });
  Teacher(1).PX1(2) = 5;  // 20 weighted lessons: 4 preparation hours
  // The divisor is changed before this dialog opens, so only the recount that follows the dialog
  // can have counted the 4 hours.
  sheet.GlbBtnClick();
  EXPECT_EQ(Week(1, 8), 4);
  EXPECT_EQ(CategoryDaySum(h_.data.pay_settings, Teacher(1), 5, 8), 4);  // gathered on Friday
}

}  // namespace
}  // namespace orvanta::testing
