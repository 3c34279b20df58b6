// The teacher screen, its edit dialog, its print dialog and the special settings, driven through
// their models as the user drives the windows.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/list_operations.h"
#include "definitions/special_form.h"
#include "definitions/te_print_form.h"
#include "definitions/teacher_entry.h"
#include "definitions/teacher_form.h"
#include "engine/hour_operations.h"
#include "engine/invariant_check.h"
#include "support/app_harness.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

// Drives the teacher screens through an AppHarness whose data is the open school, while a
// SchoolBuilder makes records that Adopt() copies in.
class TeacherScreensTest : public ::testing::Test {
 protected:
  // The builder's school becomes the open data.
  void Adopt() {
    // Copies only the lessons, classes, teachers and commons, so a test calls this after the
    // builder has made its records and before a screen reads them.
    SchoolData& built = school_.data();
    h_.data.lessons = built.lessons;
    h_.data.classes = built.classes;
    h_.data.teachers = built.teachers;
    h_.data.commons = built.commons;
  }
  // CheckInvariants returns an empty text when it finds nothing wrong, so any text fails here and
  // shows what broke.
  void ExpectSound() { EXPECT_EQ(CheckInvariants(h_.data), ""); }

  // Types a teacher into the add fields and clicks "Kaydet".
  void Add(TTeacherForm& form, const std::string& name, const std::string& short_name = "",
           const std::string& clss = "", const std::string& club = "") {
    // Each of these four fields is set, even to empty, so a value left from an earlier add cannot
    // slip into this one; the branch and e-mail fields are left to the caller.
    form.AddFieldChange(TTeacherForm::Edit1, name);
    form.AddFieldChange(TTeacherForm::Edit2, short_name);
    form.AddFieldChange(TTeacherForm::ComboBox1, clss);
    form.AddFieldChange(TTeacherForm::Edit4, club);
    form.SaveBtnClick();
  }
  const TeacherType& Named(const std::string& name) const {
    for (const TeacherType& teacher : h_.data.teachers) {
      if (teacher.Name.Text() == name) return teacher;
    }
    // After reporting the failure it still returns the first teacher, so the caller has a
    // reference to use.
    ADD_FAILURE() << "no teacher " << name;
    return h_.data.teachers.At(0);
  }
  std::vector<std::string> Column(const TTeacherForm& form, int column) const {
    std::vector<std::string> texts;
    // Grid rows start at 1 and run to ViewCount().
    for (int row = 1; row <= form.ViewCount(); ++row) texts.push_back(form.Cell(column, row));
    return texts;
  }
  void SelectTeacher(TTeacherForm& form, int no) {
    for (int row = 1; row <= form.ViewCount(); ++row) {
      // view() holds the teacher No shown on each row, indexed from zero, hence row - 1.
      if (form.view()[row - 1] == no) form.SelectRow(row);
    }
    ASSERT_EQ(form.SelectedNo(), no);
  }
  // Every edit dialog opened next types these texts into its fields and clicks "Tamam".
  void AnswerDialogs(std::map<int, std::string> texts) {
    h_.ui.OnEditDialog([texts](EditDialog& dialog) {
      for (const auto& [field, text] : texts) dialog.FieldChange(field, text);
      dialog.OkBtnClick();
      // A dialog that refuses its fields stays open, and the handler then reports kCancel to the
      // screen that opened it.
      return dialog.closed() ? dialog.result() : ScreenResult::kCancel;
    });
  }

  AppHarness h_;
  SchoolBuilder school_;
};

// --- Adding ------------------------------------------------------------------------------------

TEST_F(TeacherScreensTest, AnAddStoresTheFieldsMakesTheShortNameAndKeepsTheClub) {
  school_.AddClass();  // "C1"
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  EXPECT_FALSE(form.SaveBtnEnabled());  // the name is the one required field
  // The class field offers the school's class names as its choices.
  EXPECT_EQ(form.add_fields().Description(TTeacherForm::ComboBox1).choices,
            (std::vector<std::string>{"C1"}));
  form.AddFieldChange(TTeacherForm::Edit3, "matematik");
  form.AddFieldChange(TTeacherForm::Edit5, "Mehmet@Okul.k12.tr");  // e-mail keeps its case
  // Typed in lower case: name, branch and club are stored upper-cased by the Turkish rule, so
  // "matematik" becomes "MATEMATİK", while the e-mail keeps its case.
  Add(form, "mehmet öz", "", "C1", "satranç");

  const TeacherType& mehmet = Named("MEHMET ÖZ");
  EXPECT_EQ(mehmet.SName.Text(), "M.ÖZ");
  EXPECT_EQ(mehmet.Branch.Text(), "MATEMATİK");
  // "C1" is found by its exact name, and the class No is stored.
  EXPECT_EQ(mehmet.Clss, 1);
  EXPECT_EQ(mehmet.Edu.Text(), "SATRANÇ");
  EXPECT_EQ(mehmet.email.Text(), "Mehmet@Okul.k12.tr");
  // The grid shows branch, name, class and club in columns 1 to 4.
  EXPECT_EQ(form.Cell(1, 1), "MATEMATİK");
  EXPECT_EQ(form.Cell(2, 1), "MEHMET ÖZ");
  EXPECT_EQ(form.Cell(3, 1), "C1");
  EXPECT_EQ(form.Cell(4, 1), "SATRANÇ");
  EXPECT_EQ(form.CountText(), "Öğretmen Sayısı : 1");
  // A saved add empties the fields for the next teacher, all but the club, which stays for the
  // next entry.
  for (int field : {TTeacherForm::Edit1, TTeacherForm::Edit2, TTeacherForm::Edit3,
                    TTeacherForm::ComboBox1, TTeacherForm::Edit5}) {
    EXPECT_EQ(form.add_fields().Text(field), "") << field;
  }
  EXPECT_EQ(form.add_fields().Text(TTeacherForm::Edit4), "SATRANÇ");
}

TEST_F(TeacherScreensTest, ASecondGeneratedShortNameIsRefusedAndTheFieldsStay) {
  TTeacherForm form(h_.app);
  form.FormActivate();
  Add(form, "mehmet kaya");
  Add(form, "murat kaya");  // M.KAY again
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kDuplicateTeacherMessage}));
  EXPECT_EQ(h_.data.teachers.Count(), 1);
  // The refused add keeps its fields, upper-cased, so only a short name needs typing.
  EXPECT_EQ(form.add_fields().Text(TTeacherForm::Edit1), "MURAT KAYA");  // to correct
  form.AddFieldChange(TTeacherForm::Edit2, "mu.kaya");
  form.SaveBtnClick();
  EXPECT_EQ(h_.data.teachers.Count(), 2);
  EXPECT_EQ(form.Cell(2, form.selected_row()), "MURAT KAYA");  // the new teacher is selected
  // The name matches "MEHMET KAYA" once case is ignored, so even a free short name does not let it
  // through.
  Add(form, "Mehmet Kaya", "x");  // the same name in other letters' case
  EXPECT_EQ(h_.data.teachers.Count(), 2);
}

TEST_F(TeacherScreensTest, AClassTextThatNamesNoClassStoresNone) {
  school_.AddClass();
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  // "C9" names no class of this school, which has only "C1".
  Add(form, "ayşe gül", "", "C9");
  EXPECT_EQ(Named("AYŞE GÜL").Clss, 0);
  EXPECT_EQ(form.Cell(3, 1), "");
}

TEST_F(TeacherScreensTest, AFullListRefusesTheAddWithAMessage) {
  // Fills the list straight to kMaxRecords with distinct names, without going through the screen.
  for (int i = 0; i < kMaxRecords; ++i) {
    TeacherType teacher = SetDefaults(h_.data.teachers);
    teacher.Name.SetText("T" + std::to_string(i));
    teacher.SName.SetText("T" + std::to_string(i));
    h_.data.teachers.Append(teacher);
  }
  TTeacherForm form(h_.app);
  form.FormActivate();
  Add(form, "yeni öğretmen");
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kTeacherListFullMessage}));
  EXPECT_EQ(h_.data.teachers.Count(), kMaxRecords);
}

// --- Editing -----------------------------------------------------------------------------------

TEST_F(TeacherScreensTest, TheEditDialogShowsTheRecordAndWritesOnlyOnTamam) {
  const int clss = school_.AddClass();
  const int other = school_.AddClass();
  const int teacher = school_.AddTeacher();
  school_.Teacher(teacher).Clss = clss;
  school_.Teacher(teacher).email.SetText("t@okul");
  Adopt();
  // The dialog reads the record when it is made; the builder's first teacher is named "T1".
  TTeacherEditForm dialog(h_.app, teacher);
  EXPECT_EQ(dialog.fields().Text(TTeacherEditForm::Edit1), "T1");
  // The class is shown by its name, not by its No.
  EXPECT_EQ(dialog.fields().Text(TTeacherEditForm::ComboBox1), "C1");
  EXPECT_EQ(dialog.fields().Description(TTeacherEditForm::ComboBox1).label, "Sınıf Öğretmenliği");
  dialog.FieldChange(TTeacherEditForm::ComboBox1, "C2");
  dialog.FieldChange(TTeacherEditForm::Edit5, "12345678901");
  dialog.FieldChange(TTeacherEditForm::Edit2, "");        // made from the name again
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Clss, clss);  // nothing written yet
  dialog.OkBtnClick();
  ASSERT_TRUE(dialog.closed());
  const TeacherType& saved = *h_.data.teachers.Find(teacher);
  // The chosen "C2" is looked up by name, giving the second class.
  EXPECT_EQ(saved.Clss, other);
  EXPECT_EQ(saved.Id.Text(), "12345678901");
  // With the short name field emptied, the single-word name "T1" is short enough to become its own
  // short name.
  EXPECT_EQ(saved.SName.Text(), "T1");
  EXPECT_EQ(saved.email.Text(), "t@okul");  // not shown, kept
}

TEST_F(TeacherScreensTest, AClassWithSmallLettersStaysWhenTheDialogDoesNotChangeIt) {
  const int clss = school_.AddClass();
  school_.Class(clss).Clss.SetText("9a");  // as an imported file may hold it
  const int teacher = school_.AddTeacher();
  school_.Teacher(teacher).Clss = clss;
  Adopt();
  TTeacherEditForm dialog(h_.app, teacher);
  // The field shows the name upper-cased, which the exact, case-sensitive lookup would not find;
  // the class survives below only because its field was left as shown.
  EXPECT_EQ(dialog.fields().Text(TTeacherEditForm::ComboBox1), "9A");
  dialog.FieldChange(TTeacherEditForm::Edit3, "fizik");
  dialog.OkBtnClick();
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Clss, clss);
}

TEST_F(TeacherScreensTest, TheEditDialogRefusesADuplicateAndStaysOpen) {
  school_.AddTeacher();
  const int second = school_.AddTeacher();
  Adopt();
  TTeacherEditForm dialog(h_.app, second);
  dialog.FieldChange(TTeacherEditForm::Edit2, "t1");  // the other's short name
  dialog.OkBtnClick();
  // The refused dialog stays open with the message shown, and the record keeps "T2".
  EXPECT_FALSE(dialog.closed());
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kDuplicateTeacherMessage}));
  EXPECT_EQ(h_.data.teachers.Find(second)->SName.Text(), "T2");
  dialog.FieldChange(TTeacherEditForm::Edit1, "");
  // An empty name disables OK, as it disables saving on the add fields.
  EXPECT_FALSE(dialog.OkBtnEnabled());
}

TEST_F(TeacherScreensTest, DuzeltOpensTheDialogAndTheViewShowsTheChange) {
  school_.AddTeacher();
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  // Set before the click, since GridEnter opens the edit dialog for the selected teacher, here the
  // only one.
  AnswerDialogs({{TTeacherEditForm::Edit3, "fizik"}});
  form.GridEnter();
  // After the dialog closes, the view shows the new branch upper-cased.
  EXPECT_EQ(form.Cell(1, 1), "FİZİK");
}

// --- Class teachers, sorts, moves, search -------------------------------------------------------

TEST_F(TeacherScreensTest, ClassTeachersAreFoundFromGuidanceLessonsAndCleared) {
  const int clss = school_.AddClass();
  // Pl 2 marks this lesson as guidance, and its class decides its teacher's class.
  const int guidance = school_.AddLesson(1, {1});
  school_.Lesson(guidance).Pl = 2;
  const int teacher = school_.AddTeacher();
  school_.AddCommon(guidance, {clss}, {teacher});
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  // Finds the class teachers; the class column then shows the guidance lesson's class.
  form.EKDERSBALANTISI1Click();
  EXPECT_EQ(form.Cell(3, 1), "C1");
  // Clears the class teachers; both the record and the grid lose the class.
  form.SINIF1Click();
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Clss, 0);
  EXPECT_EQ(form.Cell(3, 1), "");
}

TEST_F(TeacherScreensTest, TheSortsReorderTheListAndEntryOrderComesBack) {
  TTeacherForm form(h_.app);
  form.FormActivate();
  const std::pair<const char*, const char*> entered[] = {{"ZEKİ ÇAM", "BİYOLOJİ"},
                                                         {"ÇETİN AY", "ALMANCA"},
                                                         {"CEM AK", "ÇİZİM"},
                                                         {"İLKER SU", "ALMANCA"}};
  // The branch is typed before each add because a save empties that field.
  for (const auto& [name, branch] : entered) {
    form.AddFieldChange(TTeacherForm::Edit3, branch);
    Add(form, name);
  }
  form.Srala1Click();
  EXPECT_EQ(Column(form, 2),
            (std::vector<std::string>{"CEM AK", "ÇETİN AY", "İLKER SU", "ZEKİ ÇAM"}));
  form.BRANAGRESIRALA1Click();  // equal branches keep their order
  // ÇETİN AY and İLKER SU share ALMANCA and keep the order the name sort gave them; BİYOLOJİ comes
  // before ÇİZİM.
  EXPECT_EQ(Column(form, 2),
            (std::vector<std::string>{"ÇETİN AY", "İLKER SU", "ZEKİ ÇAM", "CEM AK"}));
  form.KAYITSIRASINAGRESIRALA1Click();
  EXPECT_EQ(Column(form, 2),
            (std::vector<std::string>{"ZEKİ ÇAM", "ÇETİN AY", "CEM AK", "İLKER SU"}));
  // Going back to entry order also renumbers each record's RecNo from 1 by position.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h_.data.teachers.At(i).RecNo, i + 1);
  form.SelectRow(4);
  // Moves row 4 up one place, past CEM AK.
  form.UpBtnClick();
  EXPECT_EQ(Column(form, 2)[2], "İLKER SU");
  EXPECT_EQ(form.selected_row(), 3);  // the selection follows the teacher
}

TEST_F(TeacherScreensTest, TheSearchBoxLooksForTheNameNotTheBranch) {
  TTeacherForm form(h_.app);
  form.FormActivate();
  form.AddFieldChange(TTeacherForm::Edit3, "ALMANCA");
  Add(form, "BORA ER");
  form.AddFieldChange(TTeacherForm::Edit3, "BİYOLOJİ");
  Add(form, "AYLA EK");
  form.SelectRow(1);
  // Column 1 shows the branch, yet "a" passes over BORA ER, whose branch starts with A, and
  // selects AYLA EK by name.
  EXPECT_TRUE(form.GridKeyTyped("a"));
  EXPECT_EQ(form.Cell(2, form.selected_row()), "AYLA EK");
}

// --- Deleting ----------------------------------------------------------------------------------

TEST_F(TeacherScreensTest, DeletingATeacherUnplacesItsClassLessonsAndKeepsThem) {
  const int clss = school_.AddClass();
  const int gone = school_.AddTeacher();
  const int stays = school_.AddTeacher();
  // "alone" has only the teacher to be deleted, "shared" has both teachers, and "other" has only
  // the teacher that stays.
  const int alone = school_.AddCommon(school_.AddLesson(2, {2}), {clss}, {gone});
  const int shared = school_.AddCommon(school_.AddLesson(1, {1}), {clss}, {gone, stays});
  const int other = school_.AddCommon(school_.AddLesson(1, {1}), {clss}, {stays});
  school_.Teacher(gone).Clss = clss;
  Adopt();
  // Each common is placed for one hour at hour 1, on days 1, 2 and 3 in turn.
  ASSERT_TRUE(PlaceHour(h_.data, alone, 1, 1));
  ASSERT_TRUE(PlaceHour(h_.data, shared, 2, 1));
  ASSERT_TRUE(PlaceHour(h_.data, other, 3, 1));
  TTeacherForm form(h_.app);
  form.FormActivate();
  SelectTeacher(form, gone);
  form.DelBtnClick();

  EXPECT_FALSE(h_.data.teachers.Has(gone));
  const CommonType& left_alone = *h_.data.commons.Find(alone);
  // With its only teacher gone, the lesson is kept with no teacher and no placed hours.
  EXPECT_EQ(left_alone.TX, 0);
  EXPECT_EQ(left_alone.Pt, 0);
  const CommonType& left_shared = *h_.data.commons.Find(shared);
  // The shared lesson keeps its remaining teacher but is taken off the grid, so that teacher's day
  // 2 hour 1 is free again.
  EXPECT_EQ(left_shared.TX, 1);
  EXPECT_EQ(left_shared.TN(1), stays);
  EXPECT_EQ(left_shared.Pt, 0);
  const TeacherType& kept = *h_.data.teachers.Find(stays);
  EXPECT_EQ(kept.Cm(2, 1), 0);
  EXPECT_EQ(kept.Cm(3, 1), other);  // its own lesson stays placed
  // The class loses the hour of the lesson that was left with no teacher.
  EXPECT_EQ(h_.data.classes.Find(clss)->Cm(1, 1), 0);
  // One teacher is left, and the selection moves to its row.
  EXPECT_EQ(form.ViewCount(), 1);
  EXPECT_EQ(form.selected_row(), 1);
  ExpectSound();
}

TEST_F(TeacherScreensTest, ACancelledDeleteKeepsTheTeacher) {
  school_.AddTeacher();
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  // The confirmation that the delete asks for is answered no.
  h_.ui.QueueConfirmation(false);
  form.DelBtnClick();
  EXPECT_EQ(h_.data.teachers.Count(), 1);
}

// --- Special settings ----------------------------------------------------------------------------

TEST_F(TeacherScreensTest, SpecialSettingsMarkTheRowNumberAndOkWithoutChangesKeepsThem) {
  school_.AddTeacher();
  const int special = school_.AddTeacher();
  school_.Teacher(special).sp_cn(6) = 120;  // more than the field's two digits
  school_.Teacher(special).sp_cn(1) = 1;
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  // Row numbers are coloured only for teachers whose special settings differ from the defaults;
  // here the second row is coloured red.
  EXPECT_FALSE(form.RowNumberColor(1).is_set);
  EXPECT_EQ(form.RowNumberColor(2), screens::GridColor::Rgb(255, 0, 0));

  TSpecialForm dialog(h_.app, special);
  EXPECT_EQ(dialog.fields().Text(TSpecialForm::TeacherName), "T2");
  // A stored 1 shows as "E"; Edit5 shows the default that a new record has.
  EXPECT_EQ(dialog.fields().Text(TSpecialForm::Edit1), "E");
  EXPECT_EQ(dialog.fields().Text(TSpecialForm::Edit5), "E");
  // OK with nothing changed writes back what was read, so even 120, which the number field cannot
  // show, stays.
  dialog.OkBtnClick();
  ASSERT_TRUE(dialog.closed());
  const TeacherType& kept = *h_.data.teachers.Find(special);
  EXPECT_EQ(kept.sp_cn(1), 1);
  EXPECT_EQ(kept.sp_cn(4), 1);
  EXPECT_EQ(kept.sp_cn(6), 120);

  h_.data.teachers.Find(special)->sp_cn(6) = -3;  // no digits field shows it
  TSpecialForm again(h_.app, special);
  again.OkBtnClick();
  EXPECT_EQ(h_.data.teachers.Find(special)->sp_cn(6), -3);
}

TEST_F(TeacherScreensTest, SpecialSettingsAnswersAreStoredAndCancelStoresNothing) {
  const int teacher = school_.AddTeacher();
  Adopt();
  {
    TSpecialForm dialog(h_.app, teacher);
    dialog.FieldChange(TSpecialForm::Edit1, "e");
    // Cancel writes nothing, even though "e" was typed.
    dialog.CancelBtnClick();
  }
  EXPECT_EQ(h_.data.teachers.Find(teacher)->sp_cn(1), 0);

  TSpecialForm dialog(h_.app, teacher);
  // A stored 0 shows as "H" in the yes/no field and as "0" in the number field.
  EXPECT_EQ(dialog.fields().Text(TSpecialForm::Edit1), "H");
  EXPECT_EQ(dialog.fields().Text(TSpecialForm::Edit3), "0");
  dialog.FieldChange(TSpecialForm::Edit1, "He");  // the last key replaces the answer
  dialog.FieldChange(TSpecialForm::Edit5, "h");
  dialog.FieldChange(TSpecialForm::Edit3, "6");
  dialog.FieldChange(TSpecialForm::TeacherName, "X");  // shown only
  dialog.OkBtnClick();
  const TeacherType& saved = *h_.data.teachers.Find(teacher);
  // "He" ends in "e", which is a yes, and "h" is a no; the name typed into the shown-only field is
  // not written.
  EXPECT_EQ(saved.sp_cn(1), 1);
  EXPECT_EQ(saved.sp_cn(4), 0);
  EXPECT_EQ(saved.sp_cn(6), 6);
  EXPECT_EQ(saved.Name.Text(), "T1");

  TSpecialForm emptied(h_.app, teacher);
  emptied.FieldChange(TSpecialForm::Edit3, "");  // empty reads as no limit
  emptied.OkBtnClick();
  EXPECT_EQ(h_.data.teachers.Find(teacher)->sp_cn(6), 0);
}

TEST_F(TeacherScreensTest, ThePopUpOpensTheSpecialSettingsOfTheSelectedTeacher) {
  school_.AddTeacher();
  const int second = school_.AddTeacher();
  Adopt();
  TTeacherForm form(h_.app);
  form.FormActivate();
  SelectTeacher(form, second);
  AnswerDialogs({{TSpecialForm::Edit3, "5"}});
  // Opens the dialog for the selected second teacher only; the first teacher keeps 0.
  form.ZELAYARLAR1Click();
  EXPECT_EQ(h_.data.teachers.Find(second)->sp_cn(6), 5);
  EXPECT_EQ(h_.data.teachers.At(0).sp_cn(6), 0);
  // The second row's number is now coloured, since a limit of 5 differs from the defaults.
  EXPECT_TRUE(form.RowNumberColor(2).is_set);
  // Opened with no teacher (none selected on the timetable screen) it shows nothing.
  h_.ui.ClearCalls();
  // Returns kCancel without opening anything, as the empty call list shows.
  EXPECT_EQ(ShowSpecialSettings(h_.app, 0), ScreenResult::kCancel);
  EXPECT_TRUE(h_.ui.calls().empty());
}

// --- Printing and closing ----------------------------------------------------------------------

TEST_F(TeacherScreensTest, YazdirOpensThePrintDialogWhosePreviewShowsTheTickedList) {
  TTeacherForm form(h_.app);
  form.FormActivate();
  // The preview screen is registered and answered by a handler that records the print_type it was
  // opened with.
  h_.screens.Register(ScreenId::kPrintPreview);
  std::vector<int> previewed;
  h_.ui.OnScreen(ScreenId::kPrintPreview, [&] {
    previewed.push_back(h_.app.print.print_type);
    return ScreenResult::kOk;
  });
  h_.ui.OnEditDialog([&](EditDialog& dialog) {
    auto& print = static_cast<TTePrintForm&>(dialog);
    EXPECT_EQ(print.commands().front().caption, "Baskı Ön İzleme");
    // Ticking CheckBox1 previews one list and unticking it previews another; the dialog stays open
    // through both until CloseBtnClick.
    print.FieldChange(TTePrintForm::CheckBox1, "1");
    print.PreviewBtnClick();
    print.FieldChange(TTePrintForm::CheckBox1, "");
    print.PreviewBtnClick();
    EXPECT_FALSE(print.closed());
    print.CloseBtnClick();
    return print.result();
  });
  form.PrintBtnClick();
  // The guidance teachers' list, then all teachers.
  EXPECT_EQ(previewed, (std::vector<int>{9, 8}));
  // No message was shown during either preview.
  EXPECT_TRUE(h_.ui.Messages().empty());
}

TEST_F(TeacherScreensTest, ClosingTheScreenWritesTheRecordFiles) {
  // OpenSet gives the data a set folder to write to.
  h_.OpenSet();
  TTeacherForm form(h_.app);
  form.FormActivate();
  Add(form, "ahmet yılmaz");
  form.CloseBtnClick();
  // Closing writes the teacher list to teacher.prg, and one teacher makes a file of exactly one
  // record's size.
  form.FormClose();
  const std::filesystem::path file = h_.data.set_folder / "teacher.prg";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), sizeof(TeacherType));
}

}  // namespace
}  // namespace orvanta::testing
