// The teacher and room assignment screens driven through their models as the user drives the
// windows: selecting rows, double clicks, "Sil", and the answers given in their small dialogs.

#include <gtest/gtest.h>

#include <memory>

#include "app/list_screen.h"
#include "data/list_operations.h"
#include "data/recount.h"
#include "definitions/assignment_dialogs.h"
#include "definitions/assignment_form.h"
#include "engine/hour_operations.h"
#include "engine/invariant_check.h"
#include "support/app_harness.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

using Grid = AssignmentForm::Grid;

// Each test builds its school in school_ and calls Adopt to move it into h_.data. It then opens a
// screen on h_.app and checks h_.data and the grids. Grid cells are read as Cell(column, row),
// both counted from 1. Records show under their built names T1, T2, C1, C2, R1 and R2.
class AssignmentScreensTest : public ::testing::Test {
 protected:
  // A school of two classes, two teachers and a room: MATEMATİK (3 hours) given to both classes,
  // TARİH (2 hours) to the first. The names keep the lessons in the order they were made.
  AssignmentScreensTest()
      : math_(school_.AddLesson(3, {2, 1})),
        physics_(school_.AddLesson(2, {2})),
        first_class_(school_.AddClass()),
        second_class_(school_.AddClass()),
        teacher_(school_.AddTeacher()),
        other_teacher_(school_.AddTeacher()),
        room_(school_.AddRoom()) {
    Rename(math_, "MATEMATİK", "MAT");
    Rename(physics_, "TARİH", "TAR");
    // The sort runs before any class lesson is added. The chooser grids then list math_ before
    // physics_, as the checks below expect.
    SortLessonsByName(school_.data().lessons);
    // Kept in fields set in the body, not in the initialiser list, because the class lessons must
    // be added after the renaming and sorting.
    math_first_ = school_.AddCommon(math_, {first_class_});
    math_second_ = school_.AddCommon(math_, {second_class_});
    physics_first_ = school_.AddCommon(physics_, {first_class_});
  }
  // Both texts are set: the taught grid shows the long name in column 2 and the short one in
  // column 3.
  void Rename(int lesson, const char* name, const char* short_name) {
    school_.Lesson(lesson).Lesson.SetText(name);
    school_.Lesson(lesson).SLesson.SetText(short_name);
  }

  // The builder's school becomes the open data.
  void Adopt() {
    SchoolData& built = school_.data();
    h_.data.lessons = built.lessons;
    h_.data.classes = built.classes;
    h_.data.rooms = built.rooms;
    h_.data.teachers = built.teachers;
    h_.data.commons = built.commons;
    // RecountAll runs on the adopted tables before any screen opens. Totals such as the class
    // total of 5 checked below then start from the built class lessons.
    RecountAll(h_.data);
  }
  // CheckInvariants must return the empty string; any text it returns shows in the failure output.
  void ExpectSound() { EXPECT_EQ(CheckInvariants(h_.data), ""); }
  // The result of Find is dereferenced unchecked, so call this only with the number of a class
  // lesson still in h_.data.
  const CommonType& Common(int no) { return *h_.data.commons.Find(no); }

  // Clicks the row of the record in the grid, as the user does.
  static void Pick(AssignmentForm& form, Grid grid, int no) {
    // SelectNo returns false when no row holds the number. The ASSERT then leaves only this helper
    // and skips GridClick, while the test goes on and fails on the recorded error.
    ASSERT_TRUE(form.grid(grid).SelectNo(no)) << "no row for " << no;
    form.GridClick(grid);
  }
  // Selects the member and the class lesson (through its lesson or class) and double clicks it.
  static void Give(AssignmentForm& form, int member, int chooser, int common) {
    // The order matters: the class-lesson grid is filled from the chooser's selection. The chooser
    // must therefore be picked before `common` can be found in it.
    Pick(form, AssignmentForm::kMemberGrid, member);
    Pick(form, AssignmentForm::kChooserGrid, chooser);
    Pick(form, AssignmentForm::kCommonGrid, common);
    form.CommonGridDblClick();
  }
  // Record numbers in row order, the form every list comparison here uses.
  static std::vector<int> Nos(const RecordTable& table) {
    std::vector<int> nos;
    for (const TableRow& row : table.rows()) nos.push_back(row.no);
    return nos;
  }
  // Answers every "BİRDEN FAZLA ÖĞRETMEN" with the typed answer and clicks "Tamam".
  void AnswerFurtherTeacher(const std::string& answer) {
    // The handler stays for each edit dialog opened later, until another call replaces it, so one
    // call covers every Give that follows.
    h_.ui.OnEditDialog([this, answer](EditDialog& dialog) {
      EXPECT_EQ(dialog.form_name(), TOnePlusForm::kFormName);
      auto& ask = static_cast<TOnePlusForm&>(dialog);
      // Overwritten by each dialog, so it holds the teachers listed by the last dialog opened.
      asked_teachers_ = Nos(ask.teachers());
      EXPECT_FALSE(ask.OkBtnEnabled());  // the answer starts as "H"
      ask.FieldChange(TOnePlusForm::Edit1, answer);
      ask.OkBtnClick();
      // If the typed answer leaves the dialog open after Tamam, the screen is told the dialog was
      // cancelled.
      return ask.closed() ? ask.result() : ScreenResult::kCancel;
    });
  }

  AppHarness h_;
  SchoolBuilder school_;
  // Record numbers handed out by the builder; they are the numbers the grids list.
  int math_, physics_, first_class_, second_class_, teacher_, other_teacher_, room_;
  // Zero until the constructor body sets them after the sort.
  int math_first_ = 0, math_second_ = 0, physics_first_ = 0;
  std::vector<int> asked_teachers_;
};

TEST_F(AssignmentScreensTest, ByLessonGivesTheSelectedTeacherTheDoubleClickedClassLesson) {
  // A lesson with Spr set, given to the first class, shows that lessons with a fixed position stay
  // out of the chooser.
  const int fixed = school_.AddLesson(1);
  school_.Lesson(fixed).Spr = 1;
  school_.AddCommon(fixed, {first_class_});
  school_.AddLesson(4);  // given to no class
  Adopt();
  TTeLeForm form(h_.app);
  // FormActivate fills the grids. Before anything is picked, the lesson chooser already holds its
  // filtered list.
  form.FormActivate();
  // Only lessons given to classes and without a fixed position are offered.
  EXPECT_EQ(Nos(form.grid(AssignmentForm::kChooserGrid)), (std::vector<int>{math_, physics_}));
  // Picking a lesson fills the class-lesson grid with that lesson's class lessons in list order,
  // one for each class.
  Pick(form, AssignmentForm::kChooserGrid, math_);
  EXPECT_EQ(Nos(form.grid(AssignmentForm::kCommonGrid)),
            (std::vector<int>{math_first_, math_second_}));

  // other_teacher_ is the second teacher, so its total is in row 2 of the member grid.
  // math_second_ is row 2 of the class-lesson grid.
  Give(form, other_teacher_, math_, math_second_);

  EXPECT_EQ(Common(math_second_).TX, 1);
  EXPECT_EQ(Common(math_second_).TN(1), other_teacher_);
  const RecordTable& taught = form.grid(AssignmentForm::kMemberLessonGrid);
  EXPECT_EQ(Nos(taught), (std::vector<int>{math_second_}));
  EXPECT_EQ(taught.Cell(1, 1), "C2");                                  // Sınıf
  EXPECT_EQ(taught.Cell(2, 1), "MATEMATİK");                           // Dersin Adı
  EXPECT_EQ(taught.Cell(4, 1), "3");                                   // H
  // The member's total is the 3 hours of its only class lesson.
  EXPECT_EQ(form.grid(AssignmentForm::kMemberGrid).Cell(3, 2), "3");   // Top.
  EXPECT_EQ(form.grid(AssignmentForm::kCommonGrid).Cell(2, 2), "T2");  // Öğretmen
  ExpectSound();
}

TEST_F(AssignmentScreensTest, ASecondTeacherNeedsAnEAndTheSameTeacherIsRefused) {
  Adopt();
  TTeLeForm form(h_.app);
  form.FormActivate();
  // The first double click assigns. The second, with the same three picks, is refused with a
  // message and asks nothing.
  Give(form, teacher_, math_, math_first_);
  Give(form, teacher_, math_, math_first_);
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{"Bu ders, bu öğretmene verilmiş !"}));

  // The dialog lists the teachers already on the lesson. The answer "h" declines, so TX stays 1
  // and no message is added.
  AnswerFurtherTeacher("h");
  Give(form, other_teacher_, math_, math_first_);
  EXPECT_EQ(asked_teachers_, (std::vector<int>{teacher_}));
  EXPECT_EQ(Common(math_first_).TX, 1);

  // A lower-case "e" is taken as yes and adds other_teacher_ as the second name.
  AnswerFurtherTeacher("e");
  Give(form, other_teacher_, math_, math_first_);
  EXPECT_EQ(Common(math_first_).TX, 2);
  // Several teachers share one cell, one name per line, and the row grows to two text lines.
  EXPECT_EQ(form.grid(AssignmentForm::kCommonGrid).Cell(2, 1), "T1\nT2");
  EXPECT_EQ(form.grid(AssignmentForm::kCommonGrid).RowLines(1), 2);
  ExpectSound();
}

TEST_F(AssignmentScreensTest, RemovingAPlacedLessonsTeacherUnplacesItEverywhere) {
  // The teacher is set in the builder before Adopt; the two hours are then placed at (1,1) and
  // (1,2).
  school_.Common(math_first_).TX = 1;
  school_.Common(math_first_).TN(1) = teacher_;
  Adopt();
  ASSERT_TRUE(PlaceHour(h_.data, math_first_, 1, 1));
  ASSERT_TRUE(PlaceHour(h_.data, math_first_, 1, 2));
  TTeLeForm form(h_.app);
  form.FormActivate();
  // Picking the teacher also selects its only class lesson, which enables Sil.
  Pick(form, AssignmentForm::kMemberGrid, teacher_);
  ASSERT_TRUE(form.DelBtnEnabled());
  // One "no" is queued, so the first Sil changes nothing. The second Sil gets the harness's
  // default answer and goes ahead.
  h_.ui.QueueConfirmation(false);
  form.DelBtnClick();
  EXPECT_EQ(Common(math_first_).Pt, 2);
  form.DelBtnClick();
  // Removing the teacher also unplaced both hours: Pt falls from 2 to 0 and the class cell at
  // (1,1) empties.
  EXPECT_EQ(Common(math_first_).TX, 0);
  EXPECT_EQ(Common(math_first_).Pt, 0);
  EXPECT_EQ(h_.data.classes.Find(first_class_)->Cm(1, 1), 0);
  EXPECT_EQ(form.grid(AssignmentForm::kMemberLessonGrid).Count(), 0);
  // With no lesson left to select, Sil is disabled.
  EXPECT_FALSE(form.DelBtnEnabled());
  ExpectSound();
}

TEST_F(AssignmentScreensTest, AFixedPositionKeepsItsTeacherOnlyOnTheLessonScreen) {
  school_.Common(math_first_).TX = 1;
  school_.Common(math_first_).TN(1) = teacher_;
  // Here spr is set on the class lesson itself, unlike the lesson's Spr in the first test.
  school_.Common(math_first_).spr = 1;
  Adopt();
  TTeLeForm by_lesson(h_.app);
  by_lesson.FormActivate();
  // teacher_ is the first member row and is selected when the screen opens, so its class lesson is
  // selected without any Pick.
  EXPECT_EQ(by_lesson.grid(AssignmentForm::kMemberLessonGrid).SelectedNo(), math_first_);
  EXPECT_FALSE(by_lesson.DelBtnEnabled());
  // Clicking the disabled button still leaves TX at 1.
  by_lesson.DelBtnClick();
  EXPECT_EQ(Common(math_first_).TX, 1);
  // Listed in maroon, so the user sees why.
  EXPECT_TRUE(by_lesson.grid(AssignmentForm::kMemberLessonGrid).rows()[0].text.is_set);

  // The by-class screen, opened on the same data, allows the removal that the lesson screen
  // refused.
  TTele2Form by_class(h_.app);
  by_class.FormActivate();
  EXPECT_TRUE(by_class.DelBtnEnabled());
  by_class.DelBtnClick();
  EXPECT_EQ(Common(math_first_).TX, 0);
  ExpectSound();
}

TEST_F(AssignmentScreensTest, ByClassListsTheClassesWithLessonsAndTheirClassLessons) {
  // A class with no class lessons, which the class chooser must leave out.
  const int empty_class = school_.AddClass();
  Adopt();
  TTele2Form form(h_.app);
  form.FormActivate();
  const RecordTable& classes = form.grid(AssignmentForm::kChooserGrid);
  EXPECT_EQ(Nos(classes), (std::vector<int>{first_class_, second_class_}));
  EXPECT_FALSE(form.grid(AssignmentForm::kChooserGrid).SelectNo(empty_class));
  EXPECT_EQ(classes.Cell(2, 1), "5");  // Top.: 3 + 2 hours
  // The first class is selected when the screen opens, so the class-lesson grid shows its two
  // class lessons.
  EXPECT_EQ(Nos(form.grid(AssignmentForm::kCommonGrid)),
            (std::vector<int>{math_first_, physics_first_}));

  // The grid on the class screen has other columns: lesson name, hours and teacher, in columns 1
  // to 3.
  Give(form, teacher_, first_class_, physics_first_);
  const RecordTable& commons = form.grid(AssignmentForm::kCommonGrid);
  EXPECT_EQ(commons.Cell(1, 2), "TARİH");
  EXPECT_EQ(commons.Cell(2, 2), "2");
  EXPECT_EQ(commons.Cell(3, 2), "T1");
  EXPECT_EQ(Nos(form.grid(AssignmentForm::kMemberLessonGrid)), (std::vector<int>{physics_first_}));
  ExpectSound();
}

TEST_F(AssignmentScreensTest, TheElectiveColumnShowsTheChoiceOnlyForItsTeacher) {
  // A second class lesson of physics_, for the second class, with both teachers.
  const int joint = school_.AddCommon(physics_, {second_class_}, {teacher_, other_teacher_});
  // A 0-hour lesson with Sc set, named so its long and short texts can be told apart in the grid.
  const int elective = school_.AddLesson(0);
  school_.Lesson(elective).Sc = 1;
  school_.Lesson(elective).Lesson.SetText("ROBOTİK");
  school_.Lesson(elective).SLesson.SetText("ROB");
  Adopt();
  TTeLeForm form(h_.app);
  form.FormActivate();
  // other_teacher_ is picked first, and joint is then selected among its class lessons.
  Pick(form, AssignmentForm::kMemberGrid, other_teacher_);
  Pick(form, AssignmentForm::kMemberLessonGrid, joint);

  std::vector<int> offered;
  // The handler records the offered numbers, picks the elective and confirms.
  h_.ui.OnEditDialog([&](EditDialog& dialog) {
    EXPECT_EQ(dialog.form_name(), TSPTeleForm::kFormName);
    auto& choose = static_cast<TSPTeleForm&>(dialog);
    offered = Nos(choose.electives());
    EXPECT_EQ(choose.electives().selected_row(), 1);  // the class lesson's own lesson
    choose.electives().SelectNo(elective);
    choose.OkBtnClick();
    return choose.result();
  });
  // Enter on the taught grid opens the elective dialog.
  form.GridEnter(AssignmentForm::kMemberLessonGrid);

  // The first entry, numbered 0, is the row selected when the dialog opens, and the elective
  // follows it. math_ and physics_, which lack Sc, are not offered.
  EXPECT_EQ(offered, (std::vector<int>{0, elective}));
  const RecordTable& taught = form.grid(AssignmentForm::kMemberLessonGrid);
  EXPECT_EQ(taught.Cell(2, 1), "ROBOTİK");
  EXPECT_EQ(taught.Cell(3, 1), "ROB");
  EXPECT_TRUE(taught.rows()[0].cells[2].bold);  // two teachers
  // The choice belongs to other_teacher_ only: teacher_'s row for the same class lesson still
  // shows TARİH.
  Pick(form, AssignmentForm::kMemberGrid, teacher_);
  EXPECT_EQ(form.grid(AssignmentForm::kMemberLessonGrid).Cell(2, 1), "TARİH");
}

TEST_F(AssignmentScreensTest, TheElectiveDialogOpensOnlyForSharedLessonsAndCanAddElectives) {
  // math_first_ gets a single teacher, while joint gets two.
  school_.Common(math_first_).TX = 1;
  school_.Common(math_first_).TN(1) = teacher_;
  const int joint = school_.AddCommon(physics_, {second_class_}, {teacher_, other_teacher_});
  Adopt();
  TTeLeForm form(h_.app);
  form.FormActivate();
  Pick(form, AssignmentForm::kMemberLessonGrid, math_first_);
  form.TeLeGridDblClick();
  EXPECT_TRUE(h_.ui.calls().empty());  // one teacher: nothing to choose

  // Opened from the dialog's add button, the elective-lessons screen appends a DRAMA elective to
  // h_.data and returns OK.
  h_.ui.OnScreen(ScreenId::kElectiveLessons, [&] {
    LessonType lesson = SetDefaults(h_.data.lessons);
    lesson.Sc = 1;
    lesson.Lesson.SetText("DRAMA");
    h_.data.lessons.Append(lesson);
    return ScreenResult::kOk;
  });
  h_.RegisterAllScreens();
  size_t listed = 0;
  // The handler adds through the dialog, counts the refreshed list and cancels, so no choice is
  // stored.
  h_.ui.OnEditDialog([&](EditDialog& dialog) {
    auto& choose = static_cast<TSPTeleForm&>(dialog);
    choose.AddBtnClick();
    listed = choose.electives().rows().size();
    return ScreenResult::kCancel;
  });
  Pick(form, AssignmentForm::kMemberLessonGrid, joint);
  form.TeLeGridDblClick();
  EXPECT_EQ(listed, 2u);  // the own lesson and the new elective
  // Because the dialog was cancelled, LN(1) of joint stays 0.
  EXPECT_EQ(Common(joint).LN(1), 0);
}

TEST_F(AssignmentScreensTest, TheEmptyLessonsListGoesToTheChosenClassLesson) {
  school_.Common(math_first_).TX = 1;
  school_.Common(math_first_).TN(1) = teacher_;
  Adopt();
  // Both teacher screens are checked on the same data. The dialog only selects, so the second
  // round sees the same lists.
  for (bool by_lesson : {true, false}) {
    std::unique_ptr<AssignmentForm> form;
    if (by_lesson) {
      form = std::make_unique<TTeLeForm>(h_.app);
    } else {
      form = std::make_unique<TTele2Form>(h_.app);
    }
    form->FormActivate();
    std::vector<int> listed;
    // Replaced on each round. The dialog lists the class lessons that have no teacher.
    h_.ui.OnEditDialog([&](EditDialog& dialog) {
      EXPECT_EQ(dialog.form_name(), TNullForm::kFormName);
      auto& nulls = static_cast<TNullForm&>(dialog);
      listed = Nos(nulls.lessons());
      nulls.lessons().SelectNo(math_second_);
      nulls.OkBtnClick();
      EXPECT_EQ(nulls.chosen(), math_second_);
      return nulls.result();
    });
    form->NullBtnClick();
    // math_first_ has a teacher and is left out; the other two appear in list order.
    EXPECT_EQ(listed, (std::vector<int>{math_second_, physics_first_}));
    // The chooser moves to what the chosen class lesson belongs to: its lesson on the lesson
    // screen, its class on the class screen.
    EXPECT_EQ(form->grid(AssignmentForm::kChooserGrid).SelectedNo(),
              by_lesson ? math_ : second_class_);
    EXPECT_EQ(form->grid(AssignmentForm::kCommonGrid).SelectedNo(), math_second_);
  }
}

TEST_F(AssignmentScreensTest, RoomsNeedNoConfirmationAndLeaveThePlacementAlone) {
  // A second room. Both rooms get math_first_, whose two hours are already placed.
  const int other_room = school_.AddRoom();
  school_.Common(math_first_).TX = 1;
  school_.Common(math_first_).TN(1) = teacher_;
  Adopt();
  ASSERT_TRUE(PlaceHour(h_.data, math_first_, 1, 1));
  ASSERT_TRUE(PlaceHour(h_.data, math_first_, 2, 3));
  TReLeForm form(h_.app);
  form.FormActivate();
  // Every entry of the lesson list is offered for rooms.
  EXPECT_EQ(form.grid(AssignmentForm::kChooserGrid).Count(), h_.data.lessons.Count());
  Give(form, room_, math_, math_first_);
  // other_room is given twice. The repeat only adds the room message, and no confirmation is asked
  // before either assignment.
  Give(form, other_room, math_, math_first_);
  Give(form, other_room, math_, math_first_);
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{"Bu ders, bu dersliğe verilmiş !"}));
  EXPECT_TRUE(h_.ui.calls().size() == 1);  // no confirmation was asked
  EXPECT_EQ(Common(math_first_).RX, 2);
  // The new room takes the placed hours, here the one at (2,3).
  EXPECT_EQ(h_.data.rooms.Find(other_room)->Cm(2, 3), math_first_);
  EXPECT_EQ(form.grid(AssignmentForm::kCommonGrid).Cell(2, 1), "R1\nR2");

  // Picking room_ also selects its class lesson; the ASSERT checks this before Sil.
  Pick(form, AssignmentForm::kMemberGrid, room_);
  ASSERT_EQ(form.grid(AssignmentForm::kMemberLessonGrid).SelectedNo(), math_first_);
  // Removing a room asks nothing and keeps the hours placed: Pt stays 2 while room_ loses its PUT.
  form.DelBtnClick();
  EXPECT_EQ(Common(math_first_).RX, 1);
  EXPECT_EQ(Common(math_first_).Pt, 2);
  EXPECT_EQ(h_.data.rooms.Find(room_)->PUT, 0);
  EXPECT_EQ(form.grid(AssignmentForm::kMemberGrid).Cell(3, 1), "0");  // Top of room_
  ExpectSound();
}

TEST_F(AssignmentScreensTest, TheUnassignedRoomsListGoesToTheClassLessonOnTheRoomScreens) {
  // math_first_ has a room, so only the other two class lessons lack one.
  school_.Common(math_first_).RX = 1;
  school_.Common(math_first_).RN(1) = room_;
  Adopt();
  TReLe2Form form(h_.app);
  form.FormActivate();
  std::vector<int> listed;
  h_.ui.OnEditDialog([&](EditDialog& dialog) {
    EXPECT_EQ(dialog.form_name(), TNlRoomForm::kFormName);
    // The room dialog is driven through the lessons list of TNullForm.
    auto& nulls = static_cast<TNullForm&>(dialog);
    listed = Nos(nulls.lessons());
    // Tamam with no row picked takes the first listed class lesson, math_second_.
    nulls.OkBtnClick();
    return nulls.result();
  });
  form.NullBtnClick();
  EXPECT_EQ(listed, (std::vector<int>{math_second_, physics_first_}));
  EXPECT_EQ(form.grid(AssignmentForm::kChooserGrid).SelectedNo(), second_class_);
  EXPECT_EQ(form.grid(AssignmentForm::kCommonGrid).SelectedNo(), math_second_);
}

TEST_F(AssignmentScreensTest, TheRoomScreenOpensOnlyWithRoomsAndYazdirPreviewsTheDistribution) {
  // Screens are registered, but only the teachers are loaded, so the room button finds no rooms.
  h_.RegisterAllScreens();
  h_.data.teachers = school_.data().teachers;
  TTele2Form form(h_.app);
  form.FormActivate();
  form.ReLeBtnClick();
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{"Önce derslikleri girmelisiniz !"}));
  // Adopt brings in the rooms, and the same button then opens the by-class room screen.
  Adopt();
  form.ReLeBtnClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), (std::vector<ScreenId>{ScreenId::kRoomAssignmentByClass}));
  // Registered here so the button can open the preview. print_type is checked as the button leaves
  // it.
  h_.screens.Register(ScreenId::kPrintPreview);
  form.SpeedButton1Click();
  EXPECT_EQ(h_.ui.OpenedScreens().back(), ScreenId::kPrintPreview);
  EXPECT_EQ(h_.app.print.print_type, 10);
}

TEST_F(AssignmentScreensTest, TheSearchBoxSelectsATeacherAndShowsItsLessons) {
  school_.Common(physics_first_).TX = 1;
  school_.Common(physics_first_).TN(1) = other_teacher_;
  Adopt();
  TTeLeForm form(h_.app);
  form.FormActivate();
  RecordTable& teachers = form.grid(AssignmentForm::kMemberGrid);
  // A typed character opens the search box, and KeyTyped returns true. The text "t2" then finds
  // other_teacher_, shown as T2.
  ASSERT_TRUE(teachers.KeyTyped("t"));
  teachers.SearchChange("t2");
  // The grid click loads the found teacher's class lessons into the taught grid.
  form.GridClick(AssignmentForm::kMemberGrid);
  EXPECT_EQ(teachers.SelectedNo(), other_teacher_);
  EXPECT_EQ(Nos(form.grid(AssignmentForm::kMemberLessonGrid)), (std::vector<int>{physics_first_}));
}

TEST_F(AssignmentScreensTest, TheLessonScreenIsOfferedOnlyWithLessonsToAssign) {
  // False with nothing loaded. True once the built school, with lessons given to classes, is
  // adopted.
  EXPECT_FALSE(TeacherAssignmentByLessonReady(h_.data));
  Adopt();
  EXPECT_TRUE(TeacherAssignmentByLessonReady(h_.data));
}

}  // namespace
}  // namespace orvanta::testing
