// The lesson, out-of-lesson, class, room and daily-count screens, driven through their models as
// the user drives the windows: typing into fields, clicking commands, answering dialogs.

#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "definitions/clss_form.h"
#include "definitions/dlc_form.h"
#include "definitions/les_out_form.h"
#include "definitions/lesson_edit_form.h"
#include "definitions/lesson_form.h"
#include "definitions/link_form.h"
#include "definitions/room_form.h"
#include "engine/hour_operations.h"
#include "engine/invariant_check.h"
#include "support/app_harness.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

// Each test starts from an empty harness; school_ is only seen by the screens after Adopt, so any
// test that builds records must call it before it constructs a form.
class DefinitionScreensTest : public ::testing::Test {
 protected:
  // The builder's school becomes the open data.
  void Adopt() {
    // Only option, lessons, classes, rooms, teachers and commons are carried over into h_.data;
    // any other part of the builder's data plays no part in these tests.
    SchoolData& built = school_.data();
    h_.data.option = built.option;
    h_.data.lessons = built.lessons;
    h_.data.classes = built.classes;
    h_.data.rooms = built.rooms;
    h_.data.teachers = built.teachers;
    h_.data.commons = built.commons;
  }
  // CheckInvariants reports problems as text, so the data is sound only when the report is empty;
  // a non-empty report is printed by the failed expectation.
  void ExpectSound() { EXPECT_EQ(CheckInvariants(h_.data), ""); }

  // Types a lesson into the add fields of the lesson screen and clicks "Kaydet".
  void AddLesson(TLessonForm& form, const std::string& name, const std::string& short_name,
                 const std::string& hours, const std::string& blocks) {
    // The fields take name, short name, weekly hours and block form in that order, as the tests
    // type them, e.g. "5" with "2+2+1".
    form.AddFieldChange(TLessonForm::Edit1, name);
    form.AddFieldChange(TLessonForm::Edit2, short_name);
    form.AddFieldChange(TLessonForm::Edit3, hours);
    form.AddFieldChange(TLessonForm::Edit4, blocks);
    // The click is made even when the form is invalid, so tests can check that a refused lesson
    // gives a message and leaves the list alone.
    form.SaveBtnClick();
  }
  // The stored text must match exactly, so callers pass names as stored (upper case); 0 means no
  // lesson has that name.
  int LessonNo(const std::string& name) const {
    for (const LessonType& lesson : h_.data.lessons) {
      if (lesson.Lesson.Text() == name) return lesson.No;
    }
    return 0;
  }
  // Every edit dialog opened next types these texts into its fields and clicks "Tamam".
  void AnswerDialogs(std::map<int, std::string> texts) {
    // The map is captured by value because the handler runs after this call has returned.
    h_.ui.OnEditDialog([texts](EditDialog& dialog) {
      for (const auto& [field, text] : texts) dialog.FieldChange(field, text);
      dialog.OkBtnClick();
      // A dialog that stays open after OK (for example after a refused duplicate) is reported as a
      // cancel.
      return dialog.closed() ? dialog.result() : ScreenResult::kCancel;
    });
  }

  // The app, its open data and the UI that records messages and answers dialogs.
  AppHarness h_;
  // Builds the records that Adopt hands over to the open data.
  SchoolBuilder school_;
};

// --- Lessons -------------------------------------------------------------------------------

TEST_F(DefinitionScreensTest, LessonSaveWaitsForAValidForm) {
  TLessonForm form(h_.app);
  form.FormActivate();
  form.AddFieldChange(TLessonForm::Edit1, "matematik");
  form.AddFieldChange(TLessonForm::Edit2, "mat");
  form.AddFieldChange(TLessonForm::Edit3, "5");
  // The parts sum to 5 but rise, so Save stays disabled; the same parts as 2+2+1 enable it.
  form.AddFieldChange(TLessonForm::Edit4, "1+2+2");
  EXPECT_FALSE(form.SaveBtnEnabled());  // increasing
  form.AddFieldChange(TLessonForm::Edit4, "2+2+1");
  EXPECT_TRUE(form.SaveBtnEnabled());
  form.SaveBtnClick();
  ASSERT_EQ(form.ViewCount(), 1);
  // The name is stored in upper case by the Turkish rules, so "i" becomes "İ".
  EXPECT_EQ(form.Cell(1, 1), "MATEMATİK");
  EXPECT_EQ(form.Cell(3, 1), "5");
  EXPECT_EQ(form.Cell(4, 1), "2+2+1");
  // A successful save empties the add fields for the next entry.
  EXPECT_EQ(form.add_fields().Text(TLessonForm::Edit1), "");
}

TEST_F(DefinitionScreensTest, LessonNamesAreUniqueOverTheWholeListAndShortNamesToo) {
  // Mode 0 adds its record to the same lessons list that the lesson screen checks for duplicates.
  TLesOutForm out(h_.app, 0);
  out.FormActivate();
  out.AddFieldChange(TLesOutForm::Edit1, "MATEMATİK");
  out.AddFieldChange(TLesOutForm::Edit2, "MT");
  out.SaveBtnClick();
  TLessonForm form(h_.app);
  form.FormActivate();
  AddLesson(form, "matematik", "mat", "4", "2+2");  // same name as the activity
  AddLesson(form, "fizik", "mt", "2", "2");         // same short name
  EXPECT_EQ(h_.ui.Messages(),
            (std::vector<std::string>{kDuplicateLessonMessage, kDuplicateLessonMessage}));
  // Only the activity is in the list; both refused lessons left it unchanged.
  EXPECT_EQ(h_.data.lessons.Count(), 1);
  EXPECT_EQ(form.ViewCount(), 0);  // the activity is not listed among the lessons
}

TEST_F(DefinitionScreensTest, ANewLessonTakesTheSmallestFreeNoAndItsPlaceByName) {
  TLessonForm form(h_.app);
  form.FormActivate();
  // The five lessons take Nos 1 to 5 in the order they are added.
  for (const char* name : {"A1", "B1", "C1", "D1", "E1"}) AddLesson(form, name, name, "1", "1");
  form.SelectRow(3);  // C1, No 3
  // Deleting No 3 leaves the gap that the next new lesson must fill.
  form.DelBtnClick();
  AddLesson(form, "ÇAY", "ÇY", "1", "1");
  AddLesson(form, "İNGİLİZCE", "İNG", "1", "1");
  AddLesson(form, "ISI", "IS", "1", "1");
  // ÇAY, the first lesson added after the delete, takes the freed No 3.
  EXPECT_EQ(LessonNo("ÇAY"), 3);
  std::vector<std::string> names;
  // Column 1 holds the name; rows count from 1 up to ViewCount.
  for (int row = 1; row <= form.ViewCount(); ++row) names.push_back(form.Cell(1, row));
  EXPECT_EQ(names, (std::vector<std::string>{"A1", "B1", "ÇAY", "D1", "E1", "ISI", "İNGİLİZCE"}));
  EXPECT_EQ(form.Cell(1, form.selected_row()), "ISI");  // the new lesson is selected
}

TEST_F(DefinitionScreensTest, EditingHoursAndFormReachesTheClassLessonsButAGroupChangeDoesNot) {
  const int clss = school_.AddClass();
  const int lesson = school_.AddLesson(4, {3, 1});
  const int common = school_.AddCommon(lesson, {clss});
  Adopt();
  TLessonForm form(h_.app);
  form.FormActivate();

  // Only the group field is changed, which the stored lesson's Gr shows.
  AnswerDialogs({{TLessonEditForm::Edit5, "SAYISAL"}});
  form.EditBtnClick();
  EXPECT_EQ(h_.data.lessons.Find(lesson)->Gr.Text(), "SAYISAL");
  // Wl is set by hand so that a rewrite of the class lesson by the next edit would show.
  h_.data.commons.Find(common)->Wl = 99;  // a change would overwrite this
  // The handler still answers with the same group, so this edit changes nothing the class lesson
  // takes from the lesson and Wl stays 99.
  form.EditBtnClick();
  EXPECT_EQ(h_.data.commons.Find(common)->Wl, 99);

  // Hours 5 in blocks 3+2 are passed on to the class lesson: Wl becomes 5 and LF(1), LF(2) become
  // 3 and 2, replacing the 99.
  AnswerDialogs({{TLessonEditForm::Edit3, "5"}, {TLessonEditForm::Edit4, "3+2"}});
  form.EditBtnClick();
  const CommonType& changed = *h_.data.commons.Find(common);
  EXPECT_EQ(changed.Wl, 5);
  EXPECT_EQ(changed.LF(1), 3);
  EXPECT_EQ(changed.LF(2), 2);
  // The lesson list shows the new block form in column 4.
  EXPECT_EQ(form.Cell(4, 1), "3+2");
}

TEST_F(DefinitionScreensTest, TheEditDialogRefusesADuplicateAndStaysOpen) {
  school_.AddLesson(2, {2});  // "L1"
  const int second = school_.AddLesson(2, {2});
  Adopt();
  // The dialog is opened directly on the second lesson, named "L2" by the builder.
  TLessonEditForm dialog(h_.app, second);
  dialog.FieldChange(TLessonEditForm::Edit1, "L1");
  dialog.OkBtnClick();
  // A refused OK keeps the dialog open and leaves the lesson's name as it was, so the user can
  // correct it.
  EXPECT_FALSE(dialog.closed());
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kDuplicateLessonMessage}));
  EXPECT_EQ(h_.data.lessons.Find(second)->Lesson.Text(), "L2");
}

TEST_F(DefinitionScreensTest, TheEditDialogsSplitHourAndRedHours) {
  const int lesson = school_.AddLesson(2, {2});
  Adopt();
  TLessonEditForm dialog(h_.app, lesson);
  // Edit6 and Edit7 start empty for this lesson; typing 4 into Edit6 fills Edit7 with 5, and Edit6
  // is saved as Nl.
  EXPECT_EQ(dialog.fields().Text(TLessonEditForm::Edit6), "");
  EXPECT_EQ(dialog.fields().Text(TLessonEditForm::Edit7), "");
  dialog.FieldChange(TLessonEditForm::Edit6, "4");
  EXPECT_EQ(dialog.fields().Text(TLessonEditForm::Edit7), "5");
  dialog.hours_grid().SelectCell({2, 3});  // Tuesday, hour 3
  dialog.hours_grid().KeyPressed({screens::GridKey::kF8, "", false, false, false});
  // Until OK the dialog works on its own copy, so the stored lesson still has Pb set at (2, 3).
  EXPECT_TRUE(h_.data.lessons.Find(lesson)->Pb(2, 3));  // only the copy changes
  // OK writes the copy back: Nl 4, and after the F8 press (2, 3) is clear and (2, 4) is set.
  dialog.OkBtnClick();
  const LessonType& saved = *h_.data.lessons.Find(lesson);
  EXPECT_EQ(saved.Nl, 4);
  EXPECT_FALSE(saved.Pb(2, 3));
  EXPECT_TRUE(saved.Pb(2, 4));
}

TEST_F(DefinitionScreensTest, DeletingALessonDeletesItsPlacedClassLessonsAndItsDdCells) {
  const int clss = school_.AddClass();
  const int teacher = school_.AddTeacher();
  const int lesson = school_.AddLesson(2, {2});
  const int other = school_.AddLesson(1, {1});
  const int common = school_.AddCommon(lesson, {clss}, {teacher});
  const int kept = school_.AddCommon(other, {clss}, {teacher});
  Adopt();
  // Both class lessons are placed, so the delete must also free the teacher cells of the deleted
  // one.
  ASSERT_TRUE(PlaceHour(h_.data, common, 1, 1));
  ASSERT_TRUE(PlaceHour(h_.data, kept, 2, 1));
  // Dd cells holding the lesson's No must be reset to 0 by the delete.
  h_.data.teachers.Find(teacher)->Dd(3, 3) = lesson;
  h_.data.classes.Find(clss)->Dd(4, 4) = lesson;
  TLessonForm form(h_.app);
  form.FormActivate();
  // Rows are sorted by name, so the lesson's row is found through view(), which holds the Nos in
  // row order.
  for (int row = 1; row <= form.ViewCount(); ++row) {
    if (form.view()[row - 1] == lesson) form.SelectRow(row);
  }
  ASSERT_EQ(form.SelectedNo(), lesson);
  form.DelBtnClick();
  EXPECT_FALSE(h_.data.lessons.Has(lesson));
  EXPECT_FALSE(h_.data.commons.Has(common));
  EXPECT_TRUE(h_.data.commons.Has(kept));
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Dd(3, 3), 0);
  EXPECT_EQ(h_.data.classes.Find(clss)->Dd(4, 4), 0);
  // The deleted class lesson's hour at (1, 1) is freed while the kept one stays at (2, 1).
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Cm(1, 1), 0);
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Cm(2, 1), kept);
  ExpectSound();
}

TEST_F(DefinitionScreensTest, OutOfLessonScreenListsItsModeAndAddsWithoutTheNameTest) {
  TLesOutForm activities(h_.app, 0);
  activities.FormActivate();
  activities.AddFieldChange(TLesOutForm::Edit1, "rehberlik");
  activities.AddFieldChange(TLesOutForm::Edit2, "rh");
  activities.SaveBtnClick();
  // The same name is accepted a second time: this screen skips the duplicate test, giving two
  // rows.
  activities.AddFieldChange(TLesOutForm::Edit1, "rehberlik");
  activities.AddFieldChange(TLesOutForm::Edit2, "rh");
  activities.SaveBtnClick();
  EXPECT_EQ(activities.ViewCount(), 2);
  // Mode 0 saves with Dr false, while mode 1 saves with Dr true and Sc 1.
  EXPECT_FALSE(h_.data.lessons.At(0).Dr);
  TLesOutForm electives(h_.app, 1);
  electives.FormActivate();
  electives.AddFieldChange(TLesOutForm::Edit1, "seçmeli");
  electives.AddFieldChange(TLesOutForm::Edit2, "sç");
  electives.SaveBtnClick();
  EXPECT_EQ(electives.ViewCount(), 1);
  const LessonType& elective = *h_.data.lessons.Find(electives.SelectedNo());
  EXPECT_TRUE(elective.Dr);
  EXPECT_EQ(elective.Sc, 1);
  TLessonForm lessons(h_.app);
  lessons.FormActivate();
  // Neither kind of out-of-lesson record is listed on the lesson screen.
  EXPECT_EQ(lessons.ViewCount(), 0);
}

TEST_F(DefinitionScreensTest, ThePayLinkOpensFromBothScreensOnlyWhileThePaySettingsCanBeRead) {
  h_.OpenSet();  // writes the pay settings file of the school year
  TLessonForm lessons(h_.app);
  lessons.FormActivate();
  AddLesson(lessons, "matematik", "mat", "4", "2+2");
  TLesOutForm activities(h_.app, 0);
  activities.FormActivate();
  activities.AddFieldChange(TLesOutForm::Edit1, "rehberlik");
  activities.AddFieldChange(TLesOutForm::Edit2, "rh");
  activities.SaveBtnClick();
  std::vector<std::string> opened;
  // Each opened dialog is recorded, answered with a double click on row 2 and then cancelled.
  h_.ui.OnEditDialog([&](EditDialog& dialog) {
    opened.push_back(dialog.form_name());
    static_cast<TLinkForm&>(dialog).GridDblClick(2);  // category 2
    return ScreenResult::kCancel;
  });
  // SpeedButton1 on the lesson screen and LnkBtn on the activity screen both open TLinkForm, here
  // for the record each screen has just added.
  lessons.SpeedButton1Click();
  activities.LnkBtnClick();
  EXPECT_EQ(opened, (std::vector<std::string>{"TLinkForm", "TLinkForm"}));
  EXPECT_EQ(h_.data.lessons.At(0).Pl, 2);  // a double click stays even after "İptal"
  EXPECT_EQ(h_.data.lessons.At(1).Pl, 2);

  // With the pay settings file gone, the button shows a message containing kNoPaySettingsMessage
  // instead of opening the dialog.
  std::filesystem::remove(h_.data.PaySettingsFile());
  lessons.SpeedButton1Click();
  EXPECT_EQ(opened.size(), 2u);
  ASSERT_EQ(h_.ui.Messages().size(), 1u);
  EXPECT_NE(h_.ui.Messages()[0].find(kNoPaySettingsMessage), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(h_.data.PaySettingsFile()));  // not recreated
}

// --- Classes and rooms ---------------------------------------------------------------------

TEST_F(DefinitionScreensTest, ClassNamesAreUniqueWhateverTheCaseAndMayMatchARoom) {
  TRoomForm rooms(h_.app);
  rooms.FormActivate();
  rooms.AddFieldChange(TRoomForm::Edit1, "9A");
  rooms.AddFieldChange(TRoomForm::Edit2, "9A");
  rooms.SaveBtnClick();
  const RoomType& room = h_.data.rooms.At(0);
  // A new room gets LC1 1 and LC2 6 on day 1.
  EXPECT_EQ(room.LC1(1), 1);
  EXPECT_EQ(room.LC2(1), 6);
  TClssForm classes(h_.app);
  classes.FormActivate();
  // The room named "9A" does not block the class, but "9A" typed after "9a" is refused as the same
  // class.
  classes.AddFieldChange(TClssForm::Edit1, "9a");
  classes.SaveBtnClick();
  classes.AddFieldChange(TClssForm::Edit1, "9A");
  classes.SaveBtnClick();
  EXPECT_EQ(h_.data.classes.Count(), 1);
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kDuplicateClassMessage}));
  const ClssType& clss = h_.data.classes.At(0);
  // A new class starts with other defaults than a room: LC2 7 on day 5 and LC1 0 on day 6.
  EXPECT_EQ(clss.LC1(1), 1);
  EXPECT_EQ(clss.LC2(5), 7);
  EXPECT_EQ(clss.LC1(6), 0);
}

TEST_F(DefinitionScreensTest, EkBinaTwiceLeavesTheClassUnmarked) {
  school_.AddClass();
  Adopt();
  TClssForm form(h_.app);
  form.FormActivate();
  // Each click toggles the "E" in column 2; after the second click Id is empty again.
  form.EKBNA1Click();
  EXPECT_EQ(form.Cell(2, 1), "E");
  form.EKBNA1Click();
  EXPECT_EQ(form.Cell(2, 1), "");
  EXPECT_TRUE(h_.data.classes.At(0).Id.Empty());
}

TEST_F(DefinitionScreensTest, DeletingAClassOfAJointLessonKeepsTheOthersAndFreesItsTeacher) {
  const int a = school_.AddClass();
  const int b = school_.AddClass();
  const int c = school_.AddClass();
  const int teacher = school_.AddTeacher();
  const int joint = school_.AddCommon(school_.AddLesson(2, {2}), {a, b, c}, {teacher});
  const int alone = school_.AddCommon(school_.AddLesson(1, {1}), {b}, {teacher});
  // b is the teacher's Clss, which deleting b must reset to 0.
  school_.Teacher(teacher).Clss = b;
  Adopt();
  ASSERT_TRUE(PlaceHour(h_.data, joint, 1, 1));
  ASSERT_TRUE(PlaceHour(h_.data, alone, 1, 3));
  TClssForm form(h_.app);
  form.FormActivate();
  // Row 2 is class b, as the remaining classes of the joint lesson show.
  form.SelectRow(2);
  form.DelBtnClick();
  const CommonType& rest = *h_.data.commons.Find(joint);
  // b drops out of the joint lesson: CX goes from 3 to 2 with c moving up into second place, and
  // Pt becomes 0.
  EXPECT_EQ(rest.CX, 2);
  EXPECT_EQ(rest.CN(1), a);
  EXPECT_EQ(rest.CN(2), c);
  EXPECT_EQ(rest.Pt, 0);
  // The class lesson given only to b is deleted with it.
  EXPECT_FALSE(h_.data.commons.Has(alone));
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Clss, 0);
  // The selection stays on row 2, which now holds class c.
  EXPECT_EQ(form.selected_row(), 2);
  ExpectSound();
}

TEST_F(DefinitionScreensTest, DeletingARoomFreesItsCellsAndKeepsTheLessonPlaced) {
  const int clss = school_.AddClass();
  const int teacher = school_.AddTeacher();
  const int room = school_.AddRoom();
  const int common = school_.AddCommon(school_.AddLesson(1, {1}), {clss}, {teacher}, {room});
  Adopt();
  ASSERT_TRUE(PlaceHour(h_.data, common, 2, 2));
  TRoomForm form(h_.app);
  form.FormActivate();
  form.DelBtnClick();
  EXPECT_FALSE(h_.data.rooms.Has(room));
  // The class lesson loses its room (RX 0), but the teacher cell at (2, 2) still holds it, so the
  // hour stays placed.
  EXPECT_EQ(h_.data.commons.Find(common)->RX, 0);
  EXPECT_EQ(h_.data.teachers.Find(teacher)->Cm(2, 2), common);
  ExpectSound();
}

TEST_F(DefinitionScreensTest, RoomNamesAndShortNamesAreUniqueInTheEditDialogToo) {
  school_.AddRoom();
  const int second = school_.AddRoom();
  Adopt();
  TRoomEditForm dialog(h_.app, second);
  dialog.FieldChange(TRoomEditForm::Edit2, "r1");
  dialog.OkBtnClick();
  // The refused name keeps the dialog open, as the lesson edit dialog does.
  EXPECT_FALSE(dialog.closed());
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kDuplicateRoomMessage}));
}

// --- Daily lesson counts -------------------------------------------------------------------

struct WindowCase {
  // Names the case; it also serves as the generated test name.
  const char* name;
  // LC1 and LC2 of day 6 before NormaliseDayWindows runs.
  int first, last;
  // LC1 and LC2 of day 6 expected afterwards.
  int want_first, want_last;
};

class DayWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DayWindowTest, NormalisedOnClosing) {
  const WindowCase& c = GetParam();
  ClssType clss{};
  clss.LC1(6) = static_cast<uint8_t>(c.first);
  clss.LC2(6) = static_cast<uint8_t>(c.last);
  // The cases give the rules: a zero at either end clears both, a last below the first becomes the
  // first, values above 18 are cut to 18, and a sound pair is kept.
  NormaliseDayWindows(clss);
  EXPECT_EQ(clss.LC1(6), c.want_first);
  EXPECT_EQ(clss.LC2(6), c.want_last);
}

INSTANTIATE_TEST_SUITE_P(Windows, DayWindowTest,
                         ::testing::Values(WindowCase{"free_when_last_is_zero", 3, 0, 0, 0},
                                           WindowCase{"free_when_first_is_zero", 0, 5, 0, 0},
                                           WindowCase{"last_below_first", 9, 5, 9, 9},
                                           WindowCase{"above_eighteen", 20, 30, 18, 18},
                                           WindowCase{"sound_kept", 2, 6, 2, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefinitionScreensTest, DayFieldsStoreIntoTheClassAndF5CopiesThePreviousClass) {
  const int a = school_.AddClass();
  school_.AddClass();
  const int c = school_.AddClass();
  // Class 2 gets LC2(1) 5 so that F5 on row 3 has a value to copy into c.
  school_.Class(2).LC2(1) = 5;
  Adopt();
  // With five days in use, day 6 is hidden on the screen.
  h_.data.option.days_in_use = 5;
  TDLCForm form(h_.app);
  form.FormActivate();
  // Field 1 shows LC2 of day 1 for the selected class, 7 by default.
  EXPECT_EQ(form.day_fields().Text(1), "7");
  form.DayFieldChange(1, "6");  // Monday's last hour of the first class
  EXPECT_EQ(h_.data.classes.Find(a)->LC2(1), 6);
  form.CopyPreviousClass();  // row 1: nothing
  EXPECT_EQ(h_.data.classes.Find(a)->LC2(1), 6);
  form.SelectRow(3);
  // On row 3 the copy takes the values of the row-2 class, so c gets LC2(1) 5 and field 1 shows
  // it.
  form.CopyPreviousClass();
  EXPECT_EQ(h_.data.classes.Find(c)->LC2(1), 5);
  EXPECT_EQ(form.day_fields().Text(1), "5");
  EXPECT_FALSE(form.DayVisible(6));
  form.DayFieldChange(2 * 5 + 0, "3");  // Saturday, hidden, normalised all the same
  // Closing normalises every day of the class, hidden ones included, so the 3 typed for day 6 does
  // not survive.
  form.FormClose();
  EXPECT_EQ(h_.data.classes.Find(c)->LC1(6), 0);
  EXPECT_EQ(h_.data.classes.Find(c)->DAT, 5 + 4 * 7);
}

TEST_F(DefinitionScreensTest, DaysAndHoursDialogWritesTheOptionRecord) {
  h_.OpenSet();  // with no set open the option record is written nowhere
  TDLCEditForm dialog(h_.app);
  // Field 0 takes the first day name; only 12 characters are stored, which gives "Pazartesi Gü".
  dialog.FieldChange(0, "Pazartesi Günü Uzun");
  // Field 14 takes an hour start; the seconds are dropped when it is stored.
  dialog.FieldChange(14, "08:30:00");
  dialog.OkBtnClick();
  EXPECT_TRUE(dialog.closed());
  EXPECT_EQ(h_.data.option.day_names(1).Text(), "Pazartesi Gü");
  EXPECT_EQ(h_.data.option.hour_start_texts(1).Text(), "08:30");
}

}  // namespace
}  // namespace orvanta::testing
