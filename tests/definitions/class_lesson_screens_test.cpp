// The class-lesson screen, the joint-lesson screen and their dialogs, driven through their models
// as the user drives the windows: clicking rows, double clicking, answering dialogs. After every
// command that changes grids the placement invariants must hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "app/list_screen.h"
#include "data/list_operations.h"
#include "definitions/clss_form.h"
#include "definitions/common_form.h"
#include "definitions/copy_clss_form.h"
#include "definitions/do_common_form.h"
#include "definitions/joint_name_form.h"
#include "engine/hour_operations.h"
#include "engine/invariant_check.h"
#include "support/app_harness.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

using Lines = std::vector<std::string>;

// A school of three classes C1..C3, two teachers, a room and two lessons of 2 hours beside an
// activity and an elective, which the class-lesson screen does not offer. Lessons are listed by
// name (FİZİK, MATEMATİK, REHBERLİK, SEÇMELİ), and class lessons by lesson and class.
class ClassLessonScreensTest : public ::testing::Test {
 protected:
  ClassLessonScreensTest() {
    a_ = school_.AddClass();
    b_ = school_.AddClass();
    c_ = school_.AddClass();
    teacher_ = school_.AddTeacher();
    other_teacher_ = school_.AddTeacher();
    room_ = school_.AddRoom();
    // physics_ is made with {1, 1} and math_ with {2}. The class-lesson grid shows them as "1+1"
    // and "2".
    math_ = school_.AddLesson(2, {2});
    physics_ = school_.AddLesson(2, {1, 1});
    activity_ = school_.AddLesson(0);
    // Dr false and Sc 1 make these the activity and the elective that the class-lesson screen
    // leaves out.
    school_.Lesson(activity_).Dr = false;
    elective_ = school_.AddLesson(2, {2});
    school_.Lesson(elective_).Sc = 1;
    for (const auto& [no, name] :
         {std::pair{math_, "MATEMATİK"}, std::pair{physics_, "FİZİK"},
          std::pair{activity_, "REHBERLİK"}, std::pair{elective_, "SEÇMELİ"}}) {
      school_.Lesson(no).Lesson.SetText(name);
    }
    SortLessonsByName(school_.data().lessons);
  }

  // The builder's school becomes the open data.
  void Adopt() {
    SchoolData& built = school_.data();
    h_.data.lessons = built.lessons;
    h_.data.classes = built.classes;
    h_.data.rooms = built.rooms;
    h_.data.teachers = built.teachers;
    h_.data.commons = built.commons;
  }
  void ExpectSound() { EXPECT_EQ(CheckInvariants(h_.data), ""); }
  // The result of Find is used unchecked, so call this only for class lessons still in the data.
  const CommonType& Common(int no) { return *h_.data.commons.Find(no); }

  // A click on the row of `no` in a list (the selection of the user).
  static void Click(RecordGrid& grid, int no) {
    // Rows count from 1 while view() counts from 0, and the click goes to column 0. FAIL() ends
    // only this helper.
    for (int row = 1; row <= grid.ViewCount(); ++row) {
      if (grid.view()[row - 1] == no) return grid.SelectCell({row, 0});
    }
    FAIL() << "No " << no << " is not listed";
  }
  static void DoubleClick(RecordGrid& grid, int no) {
    Click(grid, no);
    // The double click goes to the cell that Click just focused.
    grid.DoubleClicked(grid.FocusCell());
  }
  // The first line of column `column` in every row of a list.
  static Lines Column(const RecordGrid& grid, int column) {
    Lines texts;
    for (int row = 1; row <= grid.ViewCount(); ++row) {
      const Lines lines = grid.CellLines(row, column);
      // Empty cells give "", so the result has exactly one entry per row.
      texts.push_back(lines.empty() ? "" : lines[0]);
    }
    return texts;
  }
  // The class lessons that hold the class, as (lesson, classes).
  std::vector<std::pair<int, std::vector<int>>> LessonsOf(int clss) {
    // Collected in commons list order, with each lesson's classes in CN order; used to compare
    // what a class ended up with.
    std::vector<std::pair<int, std::vector<int>>> found;
    for (const CommonType& common : h_.data.commons) {
      std::vector<int> classes;
      for (int i = 1; i <= common.CX; ++i) classes.push_back(common.CN(i));
      if (std::ranges::find(classes, clss) != classes.end()) found.emplace_back(common.Le, classes);
    }
    return found;
  }

  // The class-lesson screen, opened; the class `clss` selected.
  TCommonForm& OpenCommonForm(int clss) {
    // Kept in the fixture so the screen outlives the call. Opening another one replaces and
    // destroys the previous screen.
    common_form_ = std::make_unique<TCommonForm>(h_.app);
    common_form_->FormActivate();
    Click(common_form_->clss_grid(), clss);
    return *common_form_;
  }
  // The joint-lesson screen, opened; the lesson `lesson` selected.
  TDoCommonForm& OpenDoCommonForm(int lesson) {
    do_form_ = std::make_unique<TDoCommonForm>(h_.app);
    do_form_->FormActivate();
    Click(do_form_->lesson_grid(), lesson);
    return *do_form_;
  }
  // Every edit dialog opened next types these texts into its fields and clicks "Tamam".
  void AnswerDialogs(std::map<int, std::string> texts) {
    // The map is copied into the handler, which stays for every later edit dialog. Fields are
    // typed in ascending field order, and a dialog still open after Tamam counts as cancelled.
    h_.ui.OnEditDialog([texts](EditDialog& dialog) {
      for (const auto& [field, text] : texts) dialog.FieldChange(field, text);
      dialog.OkBtnClick();
      return dialog.closed() ? dialog.result() : ScreenResult::kCancel;
    });
  }

  AppHarness h_;
  SchoolBuilder school_;
  int a_, b_, c_, teacher_, other_teacher_, room_, math_, physics_, activity_, elective_;
  std::unique_ptr<TCommonForm> common_form_;
  std::unique_ptr<TDoCommonForm> do_form_;
};

// --- "SINIFLARDA OKUTULAN DERSLER" -----------------------------------------------------------

TEST_F(ClassLessonScreensTest, ListsShowTheClassesTheirLessonsAndTheTaughtLessons) {
  const int joint = school_.AddCommon(math_, {a_, b_});
  // fixed is marked through the class lesson's own spr.
  const int fixed = school_.AddCommon(physics_, {a_});
  school_.Common(fixed).spr = 1;
  school_.Class(c_).LC2(1) = 9;  // the timetables must show nine hour rows
  Adopt();
  TCommonForm& form = OpenCommonForm(a_);
  // Row 1 (C1) is selected again, so its class lessons fill the grids.
  form.clss_grid().SelectCell({1, 0});

  EXPECT_EQ(Column(form.clss_grid(), 1), (Lines{"C1", "C2", "C3"}));
  EXPECT_EQ(Column(form.clss_grid(), 2), (Lines{"35", "35", "37"}));  // Alan: DAT
  // C1 has the joint lesson (2) plus FİZİK (2) = 4. C2 has only the joint lesson's 2, and C3 has
  // nothing.
  EXPECT_EQ(Column(form.clss_grid(), 3), (Lines{"4", "2", "0"}));     // Top.: LET
  // C1's class lessons are ordered by lesson name: the fixed FİZİK first, then the joint
  // MATEMATİK.
  EXPECT_EQ(form.common_grid().view(), (std::vector<int>{fixed, joint}));
  EXPECT_EQ(form.common_grid().CellLines(2, 1), (Lines{"C1", "C2"}));
  EXPECT_EQ(form.common_grid().RowLines(2), 2);
  EXPECT_EQ(Column(form.common_grid(), 2), (Lines{"FİZİK", "MATEMATİK"}));
  EXPECT_EQ(Column(form.common_grid(), 4), (Lines{"1+1", "2"}));
  // Column 0 of the joint row is bold and has no colour. The fixed row's text is maroon.
  screens::GridCell joint_cell, fixed_cell;
  form.common_grid().FillCell(2, 0, joint_cell);
  form.common_grid().FillCell(1, 1, fixed_cell);
  EXPECT_TRUE(joint_cell.bold);
  EXPECT_FALSE(joint_cell.text.is_set);
  EXPECT_EQ(fixed_cell.text, screens::GridColor::Rgb(128, 0, 0));
  EXPECT_EQ(form.CommonFooter(), "Ders Sayısı : 2");
  // The activity and the elective are not offered.
  EXPECT_EQ(form.lesson_grid().view(), (std::vector<int>{physics_, math_}));
  EXPECT_EQ(h_.data.hour_rows, 9);

  // Changed straight in the data, with no command. The grid reads the data when it fills its
  // cells, so the joint name shows at once, on one line.
  h_.data.commons.Find(joint)->use_cn = true;
  h_.data.commons.Find(joint)->cn_name.SetText("9-AB");
  EXPECT_EQ(form.common_grid().CellLines(2, 1), (Lines{"9-AB"}));
  EXPECT_EQ(form.common_grid().RowLines(2), 1);
}

TEST_F(ClassLessonScreensTest, ALessonIsGivenToAClassOnceAloneOrJointly) {
  school_.AddCommon(math_, {a_, b_});
  Adopt();
  TCommonForm& form = OpenCommonForm(b_);
  // B already has math_ through the joint lesson, so nothing is added.
  DoubleClick(form.lesson_grid(), math_);  // B has it jointly already
  EXPECT_EQ(h_.data.commons.Count(), 1);

  // C3 has no class lessons yet, so the copy button is enabled.
  Click(form.clss_grid(), c_);
  EXPECT_TRUE(form.CopyBtnEnabled());
  DoubleClick(form.lesson_grid(), physics_);
  // Enter on the same lesson is a second attempt to give physics_ to C3; C3 still ends up with
  // only one class lesson.
  form.lesson_grid().KeyPressed({screens::GridKey::kEnter, "", false, false, false});
  ASSERT_EQ(LessonsOf(c_), (std::vector<std::pair<int, std::vector<int>>>{{physics_, {c_}}}));
  // The new class lesson's row is selected, and it has no teacher yet (TX 0).
  const CommonType& added = Common(form.common_grid().SelectedNo());
  EXPECT_EQ(added.Wl, 2);
  EXPECT_EQ(added.LF(1), 1);
  EXPECT_EQ(added.TX, 0);
  // Each class now has a total of 2.
  EXPECT_EQ(Column(form.clss_grid(), 3), (Lines{"2", "2", "2"}));
  EXPECT_FALSE(form.CopyBtnEnabled());  // the class has weekly hours now
  ExpectSound();
}

TEST_F(ClassLessonScreensTest, TheLessonListSearchesByNamePrefix) {
  Adopt();
  TCommonForm& form = OpenCommonForm(a_);
  RecordGrid& lessons = form.lesson_grid();
  // A printable key on the lesson list opens its search box and is reported as handled.
  EXPECT_TRUE(lessons.KeyPressed({screens::GridKey::kOther, "l", false, false, false}));
  EXPECT_TRUE(lessons.SearchVisible());
  lessons.SearchChange("l5");
  EXPECT_EQ(lessons.SelectedNo(), physics_);
  lessons.SearchChange("x");  // no match: the selection stays
  EXPECT_EQ(lessons.SelectedNo(), physics_);
  lessons.SearchClose();
  EXPECT_FALSE(lessons.SearchVisible());
  // The class list has no search box, so the key is not handled.
  EXPECT_FALSE(form.clss_grid().KeyPressed({screens::GridKey::kOther, "c", false, false, false}));
}

TEST_F(ClassLessonScreensTest, DeletingAPlacedJointLessonFreesTheCellsOfAllItsMembers) {
  const int joint = school_.AddCommon(math_, {a_, b_}, {teacher_}, {room_});
  const int kept = school_.AddCommon(physics_, {a_}, {other_teacher_});
  Adopt();
  // The joint lesson takes (1,1) and (1,2), and kept takes (2,1).
  ASSERT_TRUE(PlaceHour(h_.data, joint, 1, 1));
  ASSERT_TRUE(PlaceHour(h_.data, joint, 1, 2));
  ASSERT_TRUE(PlaceHour(h_.data, kept, 2, 1));
  TCommonForm& form = OpenCommonForm(a_);
  Click(form.common_grid(), joint);

  // The first Sil is answered no. The second goes ahead on the default answer, and its question
  // names every class of the joint lesson.
  h_.ui.QueueConfirmation(false);
  form.DelBtnClick();
  EXPECT_TRUE(h_.data.commons.Has(joint));
  form.DelBtnClick();
  EXPECT_EQ(h_.ui.calls().back().text, "Bu ortak ders bütün sınıflarından (C1, C2) silinecek !");
  EXPECT_FALSE(h_.data.commons.Has(joint));
  // Both classes, the teacher and the room lose the joint lesson's cells, while kept stays at
  // (2,1).
  for (int clss : {a_, b_}) EXPECT_EQ(h_.data.classes.Find(clss)->Cm(1, 1), 0);
  EXPECT_EQ(h_.data.teachers.Find(teacher_)->Cm(1, 2), 0);
  EXPECT_EQ(h_.data.rooms.Find(room_)->Cm(1, 2), 0);
  EXPECT_EQ(h_.data.classes.Find(a_)->Cm(2, 1), kept);
  EXPECT_EQ(form.common_grid().view(), (std::vector<int>{kept}));
  EXPECT_EQ(form.common_grid().selected_row(), 1);  // the same row number, or the last
  ExpectSound();

  form.DelBtnClick();  // a single-class lesson: the usual question
  EXPECT_EQ(h_.ui.calls().back().text, kDeleteRecordQuestion);
  EXPECT_EQ(form.common_grid().ViewCount(), 0);
  // Nothing is left to select, so Sil is disabled.
  EXPECT_FALSE(form.DelBtnEnabled());
  ExpectSound();
}

TEST_F(ClassLessonScreensTest, DeletingAClassLeavesItsJointLessonToTheOthers) {
  const int joint = school_.AddCommon(math_, {a_, b_, c_}, {teacher_});
  Adopt();
  // Placed at (3,3) for all three classes.
  ASSERT_TRUE(PlaceHour(h_.data, joint, 3, 3));
  TClssForm classes(h_.app);
  classes.FormActivate();
  // Row 2 of the class screen is C2.
  classes.SelectRow(2);
  classes.DelBtnClick();
  ExpectSound();
  TCommonForm& form = OpenCommonForm(a_);
  EXPECT_EQ(form.common_grid().CellLines(1, 1), (Lines{"C1", "C3"}));
  // Losing a member unplaces the joint lesson, which stays with C1 and C3.
  EXPECT_EQ(Common(joint).Pt, 0);
}

TEST_F(ClassLessonScreensTest, JointNamesAreSetFromThePopUpMenu) {
  const int joint = school_.AddCommon(math_, {a_, b_});
  Adopt();
  TCommonForm& form = OpenCommonForm(a_);
  // One handler answers both menu dialogs: the name "dokuz" with the check box on.
  AnswerDialogs({{JointNameForm::Edit1, "dokuz"}, {JointNameForm::CheckBox1, "1"}});
  form.EKDERSBALANTISI1Click();
  EXPECT_EQ(Common(joint).cn_name.Text(), "DOKUZ");  // upper-cased as class names are
  EXPECT_TRUE(Common(joint).use_cn);
  EXPECT_EQ(form.common_grid().CellLines(1, 1), (Lines{"DOKUZ"}));
  // The teacher-name item uses the same answers.
  form.ORTAKRETMENADI1Click();
  EXPECT_EQ(Common(joint).tn_name.Text(), "dokuz");  // the teacher name is taken as typed
  EXPECT_TRUE(Common(joint).use_tn);

  // The class-name dialog, opened directly on joint, shows the stored name.
  TCmClssForm dialog(h_.app, joint);
  EXPECT_EQ(dialog.fields().Text(JointNameForm::Edit1), "DOKUZ");
  dialog.FieldChange(JointNameForm::Edit1, "");
  EXPECT_FALSE(dialog.OkBtnEnabled());  // nothing to show in place of the classes
  // With the check box off, an empty name is accepted, and Tamam turns use_cn off, so the classes
  // show again.
  dialog.FieldChange(JointNameForm::CheckBox1, "");
  EXPECT_TRUE(dialog.OkBtnEnabled());
  dialog.OkBtnClick();
  EXPECT_FALSE(Common(joint).use_cn);
  EXPECT_EQ(form.common_grid().CellLines(1, 1), (Lines{"C1", "C2"}));
}

TEST_F(ClassLessonScreensTest, CopyGivesAClassWithoutLessonsTheLessonsOfTheClassBefore) {
  school_.AddCommon(math_, {a_, b_}, {teacher_});
  school_.AddCommon(physics_, {b_}, {teacher_}, {room_});
  Adopt();
  TCommonForm& form = OpenCommonForm(c_);
  // C3 has no class lessons, so copying is offered.
  EXPECT_TRUE(form.CopyBtnEnabled());
  int source = 0;
  h_.ui.OnEditDialog([&](EditDialog& dialog) {
    // The dialog proposes C2, the class before C3, and copies from it when Tamam is clicked.
    auto& copy = dynamic_cast<TCopyClssForm&>(dialog);
    source = copy.SourceNo();
    EXPECT_EQ(copy.fields().Text(TCopyClssForm::SourceLabel), "C2");
    EXPECT_EQ(copy.fields().Text(TCopyClssForm::TargetLabel), "C3");
    copy.OkBtnClick();
    return copy.result();
  });
  form.CopyBtnClick();
  EXPECT_EQ(source, b_);
  // Single-class lessons, also of the joint one, without teachers or rooms.
  EXPECT_EQ(LessonsOf(c_),
            (std::vector<std::pair<int, std::vector<int>>>{{physics_, {c_}}, {math_, {c_}}}));
  // No copied lesson brings a teacher or a room, though the source lessons had them.
  for (int no : form.common_grid().view()) {
    EXPECT_EQ(Common(no).TX, 0);
    EXPECT_EQ(Common(no).RX, 0);
  }
  EXPECT_FALSE(form.CopyBtnEnabled());  // the class has weekly hours now
  ExpectSound();
}

TEST_F(ClassLessonScreensTest, CopyGivesNoSecondLessonOfALessonTheTargetHasJointly) {
  const int joint = school_.AddCommon(math_, {a_, b_});
  school_.AddCommon(physics_, {b_});
  Adopt();
  // The dialog, opened directly for C1, lists only the other classes.
  TCopyClssForm dialog(h_.app, a_);
  EXPECT_EQ(dialog.class_grid().view(), (std::vector<int>{b_, c_}));
  EXPECT_EQ(dialog.SourceNo(), b_);  // the target is first: the first other class
  // Selecting row 2 changes the source label to C3; row 1 goes back to C2.
  dialog.class_grid().SelectCell({2, 1});
  EXPECT_EQ(dialog.fields().Text(TCopyClssForm::SourceLabel), "C3");
  dialog.class_grid().SelectCell({1, 1});
  dialog.OkBtnClick();
  EXPECT_TRUE(dialog.closed());
  // physics_ is copied. math_ is not, because C1 already has it in the joint lesson, which
  // remains.
  EXPECT_EQ(LessonsOf(a_),
            (std::vector<std::pair<int, std::vector<int>>>{{physics_, {a_}}, {math_, {a_, b_}}}));
  EXPECT_TRUE(h_.data.commons.Has(joint));

  TCopyClssForm again(h_.app, a_);  // A has everything B has
  again.OkBtnClick();
  // With nothing to copy, Tamam leaves the dialog open and shows kNothingToCopyMessage.
  EXPECT_FALSE(again.closed());
  EXPECT_EQ(h_.ui.Messages(), (Lines{kNothingToCopyMessage}));
}

TEST_F(ClassLessonScreensTest, ClosingRecountsAndWritesTheRecordFiles) {
  // OpenSet gives the data the set folder that the record files are written into when the form
  // closes.
  h_.OpenSet();
  school_.AddCommon(math_, {a_}, {teacher_});
  Adopt();
  // Cleared so the close can be seen to recompute it.
  h_.data.teachers.Find(teacher_)->LC2(1) = 0;
  {
    TCommonForm form(h_.app);
    form.FormActivate();
    form.CloseBtnClick();
    EXPECT_TRUE(form.closed());
    // The block destroys the form before the file is checked.
    form.FormClose();
  }
  EXPECT_EQ(h_.data.teachers.Find(teacher_)->LC2(1), 7);  // the day span of its class lesson
  const std::filesystem::path file = h_.data.set_folder / "common.prg";
  // One class lesson was saved, so the file holds exactly one CommonType record.
  EXPECT_EQ(std::filesystem::file_size(file), sizeof(CommonType));
}

// --- "ORTAK DERS TANIMLAMA" ------------------------------------------------------------------

TEST_F(ClassLessonScreensTest, MergeJoinsTheChosenLessonsInTheOrderChosen) {
  const int ma = school_.AddCommon(math_, {a_}, {teacher_});
  const int mb = school_.AddCommon(math_, {b_});
  const int mc = school_.AddCommon(math_, {c_});
  school_.AddCommon(physics_, {a_});
  Adopt();
  // ma has a teacher and a placed hour at (1,1), both of which merging drops.
  ASSERT_TRUE(PlaceHour(h_.data, ma, 1, 1));
  TDoCommonForm& form = OpenDoCommonForm(math_);
  // This screen also offers the elective, unlike the class-lesson screen; the activity stays out.
  EXPECT_EQ(form.lesson_grid().view(), (std::vector<int>{physics_, math_, elective_}));
  EXPECT_EQ(form.common_grid().view(), (std::vector<int>{ma, mb, mc}));
  EXPECT_FALSE(form.MergeBtnEnabled());

  // Double clicks add in order and the second mc is ignored, giving mc, ma, mb.
  for (int no : {mc, ma, mc, mb}) DoubleClick(form.common_grid(), no);
  EXPECT_EQ(form.merge_grid().view(), (std::vector<int>{mc, ma, mb}));
  h_.ui.QueueConfirmation(false);  // A's teacher and placed hour would go
  form.MergeBtnClick();
  // Answering no leaves all four class lessons in place.
  EXPECT_EQ(h_.data.commons.Count(), 4);
  form.MergeBtnClick();

  ASSERT_EQ(form.do_grid().ViewCount(), 1);
  const CommonType& joint = Common(form.do_grid().SelectedNo());
  // The classes follow the order chosen: C3, C1, C2.
  EXPECT_EQ(joint.CX, 3);
  EXPECT_EQ((std::vector<int>{joint.CN(1), joint.CN(2), joint.CN(3)}),
            (std::vector<int>{c_, a_, b_}));
  EXPECT_EQ(joint.TX, 0);
  EXPECT_EQ(joint.Pt, 0);
  EXPECT_EQ(h_.data.teachers.Find(teacher_)->Cm(1, 1), 0);
  for (int no : {ma, mb, mc}) EXPECT_FALSE(h_.data.commons.Has(no));
  EXPECT_EQ(form.merge_grid().ViewCount(), 0);
  EXPECT_EQ(form.common_grid().ViewCount(), 0);
  EXPECT_EQ(form.do_grid().CellLines(1, 1), (Lines{"C3", "C1", "C2"}));
  ExpectSound();
}

TEST_F(ClassLessonScreensTest, TheMergeListIsTheSelectedLessonsAndLosesWhatIsDoubleClicked) {
  const int ma = school_.AddCommon(math_, {a_});
  const int mb = school_.AddCommon(math_, {b_});
  const int pa = school_.AddCommon(physics_, {a_});
  Adopt();
  TDoCommonForm& form = OpenDoCommonForm(math_);
  DoubleClick(form.common_grid(), ma);
  DoubleClick(form.common_grid(), mb);
  screens::GridCell chosen;
  form.common_grid().FillCell(2, 1, chosen);
  EXPECT_TRUE(chosen.text.is_set);  // greyed: already in the merge list
  // A double click in the merge list takes ma out again. The one entry left cannot be merged.
  DoubleClick(form.merge_grid(), ma);
  EXPECT_EQ(form.merge_grid().view(), (std::vector<int>{mb}));
  EXPECT_FALSE(form.MergeBtnEnabled());
  form.MergeBtnClick();  // one entry: nothing
  EXPECT_EQ(h_.data.commons.Count(), 3);

  // Choosing another lesson empties the merge list and lists the class lessons of physics_, with
  // no message.
  Click(form.lesson_grid(), physics_);
  EXPECT_EQ(form.merge_grid().ViewCount(), 0);
  EXPECT_EQ(form.common_grid().view(), (std::vector<int>{pa}));
  EXPECT_TRUE(h_.ui.Messages().empty());
}

TEST_F(ClassLessonScreensTest, TheMergeListTakesFiftyClasses) {
  std::vector<int> singles;
  // 51 single-class lessons of math_, each in a new class.
  for (int i = 0; i < 51; ++i) singles.push_back(school_.AddCommon(math_, {school_.AddClass()}));
  Adopt();
  TDoCommonForm& form = OpenDoCommonForm(math_);
  for (int no : singles) DoubleClick(form.common_grid(), no);
  // The 51st double click is refused with one message, and the merge list stays at 50.
  EXPECT_EQ(form.merge_grid().ViewCount(), 50);
  EXPECT_EQ(h_.ui.Messages(), (Lines{kMergeListFullMessage}));
  form.MergeBtnClick();
  EXPECT_EQ(Common(form.do_grid().SelectedNo()).CX, 50);
  // The refused class lesson is left as the only single class lesson of math_.
  EXPECT_EQ(form.common_grid().view(), (std::vector<int>{singles.back()}));
  ExpectSound();
}

TEST_F(ClassLessonScreensTest, SplitGivesBackOneUnplacedLessonPerClassInListOrder) {
  const int joint = school_.AddCommon(math_, {c_, a_, b_}, {teacher_}, {room_});
  const int other = school_.AddCommon(physics_, {a_, b_});
  school_.Common(joint).use_cn = true;
  school_.Common(joint).cn_name.SetText("HEPSİ");
  Adopt();
  ASSERT_TRUE(PlaceHour(h_.data, joint, 2, 2));
  TDoCommonForm& form = OpenDoCommonForm(math_);
  // The joint list also holds other, the joint lesson of physics_, though math_ is the selected
  // lesson.
  EXPECT_EQ(form.do_grid().view(), (std::vector<int>{other, joint}));
  // The classes themselves, not the joint name.
  EXPECT_EQ(form.do_grid().CellLines(2, 1), (Lines{"C3", "C1", "C2"}));
  form.do_grid().SelectCell({2, 0});
  EXPECT_TRUE(form.SolBtnEnabled());
  // Splitting joint would drop its teacher, room and placed hour, so the user is asked first.
  form.SolBtnClick();
  EXPECT_EQ(h_.ui.calls().back().text, kSplitLosesMembersQuestion);

  EXPECT_EQ(form.do_grid().view(), (std::vector<int>{other}));
  const std::vector<int> singles = form.common_grid().view();
  ASSERT_EQ(singles.size(), 3u);
  // The new single lessons come in class list order, not in the joint lesson's order C3, C1, C2.
  EXPECT_EQ(Column(form.common_grid(), 1), (Lines{"C1", "C2", "C3"}));
  for (int no : singles) {
    EXPECT_EQ(Common(no).TX, 0);
    EXPECT_EQ(Common(no).Pt, 0);
  }
  // The room's cell at (2,2) is freed as well.
  EXPECT_EQ(h_.data.rooms.Find(room_)->Cm(2, 2), 0);
  ExpectSound();

  form.do_grid().SelectCell({1, 0});
  const size_t calls = h_.ui.calls().size();
  form.SolBtnClick();  // nothing would be lost: no question
  EXPECT_EQ(h_.ui.calls().size(), calls);
  EXPECT_EQ(form.do_grid().ViewCount(), 0);
  EXPECT_FALSE(form.SolBtnEnabled());
  ExpectSound();
}

TEST_F(ClassLessonScreensTest, TheClassLessonScreenShowsWhatTheJointLessonScreenMade) {
  const int ma = school_.AddCommon(math_, {a_});
  const int mb = school_.AddCommon(math_, {b_});
  Adopt();
  h_.RegisterAllScreens();
  TCommonForm& form = OpenCommonForm(a_);
  // The joint-lesson screen, opened from the class-lesson screen, merges ma and mb and then
  // closes.
  h_.ui.OnScreen(ScreenId::kJointLessons, [&] {
    TDoCommonForm& joint = OpenDoCommonForm(math_);
    DoubleClick(joint.common_grid(), ma);
    DoubleClick(joint.common_grid(), mb);
    joint.MergeBtnClick();
    joint.CloseBtnClick();
    return joint.result();
  });
  // On return, the class-lesson screen lists the merged lesson for C1 and selects it.
  form.CommonBtnClick();
  ASSERT_EQ(form.common_grid().ViewCount(), 1);
  EXPECT_EQ(form.common_grid().CellLines(1, 1), (Lines{"C1", "C2"}));
  EXPECT_EQ(form.common_grid().selected_row(), 1);
}

// --- The list of a screen with several lists -----------------------------------------------------

TEST(RecordGridTest, TheSelectionFollowsTheRecordElseKeepsItsRow) {
  // One column, Ad, 100 wide; the fill callback writes the record number into each cell it is
  // given.
  RecordGrid grid({{"Ad", 100}}, true, [](int no, int, screens::GridCell& cell) {
    cell.lines.push_back(std::to_string(no));
  });
  int selections = 0;
  grid.OnSelect([&] { ++selections; });
  grid.SetView({10, 20, 30});
  EXPECT_EQ(grid.selected_row(), 1);
  grid.SelectCell({3, 1});
  // By the time row 3 has been clicked, the selection callback has run once.
  EXPECT_EQ(selections, 1);
  // The selected record, 30, is followed to its new row 1.
  grid.SetView({30, 10});  // the record moved up
  EXPECT_EQ(grid.SelectedNo(), 30);
  grid.SetView({10, 20});  // gone: the same row number, at most the last
  EXPECT_EQ(grid.selected_row(), 1);
  grid.SelectRow(2);
  // Starting from row 2, a one-row view clamps the selection to row 1.
  grid.SetView({10});
  EXPECT_EQ(grid.SelectedNo(), 10);
  // An empty view selects no record, which is reported as 0, while RowCount stays 2.
  grid.SetView({});
  EXPECT_EQ(grid.SelectedNo(), 0);
  EXPECT_EQ(grid.RowCount(), 2);
  screens::GridCell number;
  grid.SetView({7});
  // Column 0 shows the row number, 1, not the record number 7 that the callback would write.
  grid.FillCell(1, 0, number);
  EXPECT_EQ(number.lines, (Lines{"1"}));
  grid.Clicked({1, 1}, screens::GridButton::kRight);  // selects for the pop-up menu
  EXPECT_EQ(selections, 2);
}

}  // namespace
}  // namespace orvanta::testing
