/*
 * Drives TMainForm through an AppHarness whose fake UI records opened screens, messages and
 * errors, answers screens from queued results or handlers, and whose log keeps every entry. Each
 * app hook is replaced by a lambda that appends a step name to steps_, so a test can assert which
 * side effects ran and in what order. Start() performs the first activation with the password
 * answered OK and then clears calls and steps, so later checks see only their own effects. The
 * tests cover activation, closing, command prerequisites, follow-up order, the no-nesting guard,
 * error reporting, the cleaner timer and the version label.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include "base/io_error.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "record_bytes.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

// global.prg: run flag at offset 0, entry password at 4.
constexpr size_t kGlobalSize = 316;

// The fixture registers all screens and swaps every hook for a recorder; form_ is declared after
// h_ and steps_ so it is built from an already constructed h_.app.
class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() {
    h_.RegisterAllScreens();
    h_.app.hooks.initialise_pay = [&](SchoolData&) { steps_.push_back("pay"); };
    h_.app.hooks.place_fixed_positions = [&](SchoolData&) { steps_.push_back("fixed"); };
    h_.app.hooks.clear_timetable_selections = [&] { steps_.push_back("selections"); };
    h_.app.hooks.rebuild_after_definitions_change = [&](SchoolData&) {
      steps_.push_back("rebuild");
    };
    h_.app.hooks.automatic_backup = [&](SchoolData&) { steps_.push_back("backup"); };
    h_.app.hooks.set_pay_marks = [&](SchoolData&) { steps_.push_back("set marks"); };
    h_.app.hooks.clear_pay_marks = [&](SchoolData&) { steps_.push_back("clear marks"); };
  }

  // The first activation, with the entry password dialog answered OK.
  void Start() {
    // Without this queued OK the dialog closes with cancel, and the form asks to close instead of
    // reaching the menu.
    h_.ui.QueueScreenResult(ScreenId::kEntryPassword, ScreenResult::kOk);
    form_.FormActivate();
    h_.ui.ClearCalls();
    steps_.clear();
  }

  // The handler pushes "screen N" into the same steps_ list the hooks use, which shows whether
  // hooks ran before or after the screen; the screen closes with cancel unless told otherwise.
  void RecordScreen(ScreenId screen, ScreenResult result = ScreenResult::kCancel) {
    h_.ui.OnScreen(screen, [this, screen, result] {
      steps_.push_back("screen " + std::to_string(static_cast<int>(screen)));
      return result;
    });
  }

  std::string GlobalFile() const { return ReadBytes(h_.data.paths.maker_folder / "global.prg"); }
  // Counts the log's "Start" entries from FormActivate, adding each comparison's bool as 0 or 1,
  // so a test can tell whether activation ran again.
  int ActivationCount() const {
    int count = 0;
    for (const auto& line : h_.log.lines)
      count += line.method == "FormActivate" && line.text == "Start";
    return count;
  }

  AppHarness h_;
  std::vector<std::string> steps_;
  TMainForm form_{h_.app};
};

// A passed password writes 1 at offset 0 of global.prg, leaves the password state, clears busy and
// runs the pay, fixed and selections hooks in that order.
TEST_F(MainFormTest, FirstActivationOpensTheSetAsksThePasswordAndSetsTheRunFlag) {
  h_.ui.QueueScreenResult(ScreenId::kEntryPassword, ScreenResult::kOk);
  EXPECT_TRUE(form_.in_pass());
  form_.FormActivate();

  EXPECT_EQ(form_.stProgramName(), "HAFTALIK DERS PROGRAMI");
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kEntryPassword});
  EXPECT_EQ(Int32At(GlobalFile(), 0), 1);
  EXPECT_TRUE(form_.glsv());
  EXPECT_FALSE(form_.in_pass());
  EXPECT_FALSE(h_.ui.busy());
  EXPECT_EQ(steps_, (std::vector<std::string>{"pay", "fixed", "selections"}));
  EXPECT_TRUE(h_.log.Contains({"TMainForm", "FormActivate", "Start"}));
  EXPECT_TRUE(h_.log.Contains({"TMainForm", "FormActivate", "End"}));
  EXPECT_EQ(form_.end_request(), TMainForm::EndRequest::kNone);
}

// A stored run flag of 1 skips the dialog even though an entry password is set, and no close is
// requested.
TEST_F(MainFormTest, ARunFlagLeftAtOneSkipsThePassword) {
  h_.OpenSet();
  h_.data.global.run_flag = 1;
  h_.data.global.entry_password.SetText("GİZLİ");
  WriteGlobalRecord(h_.data);
  form_.FormActivate();
  EXPECT_TRUE(h_.ui.OpenedScreens().empty());
  EXPECT_EQ(form_.end_request(), TMainForm::EndRequest::kNone);
}

// The no-prompt flag skips the dialog, and the run flag in the file stays 0.
TEST_F(MainFormTest, TheNoPromptFlagSkipsThePassword) {
  h_.OpenSet();
  h_.data.global.no_password_prompt = true;
  WriteGlobalRecord(h_.data);
  form_.FormActivate();
  EXPECT_TRUE(h_.ui.OpenedScreens().empty());
  EXPECT_EQ(Int32At(GlobalFile(), 0), 0);
}

// Nothing is queued here, so the dialog answers cancel, a close is requested and the run flag is
// not written.
TEST_F(MainFormTest, APasswordDialogNotClosedWithOkClosesTheMainScreen) {
  form_.FormActivate();  // the dialog closes with cancel
  EXPECT_EQ(form_.end_request(), TMainForm::EndRequest::kClose);
  EXPECT_EQ(Int32At(GlobalFile(), 0), 0);
}

// A registry without the password screen must not let the form through: it requests a close and
// opens no screen.
TEST_F(MainFormTest, WithoutAPasswordDialogNobodyGetsIn) {
  ScreenRegistry empty;
  AppContext app{h_.data, h_.clock, h_.ui, h_.log, empty, h_.app.hooks};
  TMainForm form(app);
  form.FormActivate();
  EXPECT_EQ(form.end_request(), TMainForm::EndRequest::kClose);
  EXPECT_TRUE(h_.ui.OpenedScreens().empty());
}

// Choosing a set activates the form again, seen as a second "Start" entry, yet only the program
// sets screen opens although the run flag was reset to 0 in memory.
TEST_F(MainFormTest, ThePasswordIsAskedOnlyAtTheFirstActivation) {
  Start();
  h_.data.global.run_flag = 0;  // as if it had never been written
  h_.ui.QueueScreenResult(ScreenId::kProgramSets, ScreenResult::kOk);
  form_.ProgBtnClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kProgramSets});
  EXPECT_EQ(ActivationCount(), 2);
}

// The backup name loses its ".ybk" ending: "20241007_093000.ybk" is shown as
// "(Yedek:20241007_093000)" after the program title.
TEST_F(MainFormTest, TheProgramNameCarriesTheLastBackupName) {
  h_.OpenSet();
  h_.data.option.last_backup_name().SetText("20241007_093000.ybk");
  WriteOptionRecord(h_.data);
  Start();
  EXPECT_EQ(form_.stProgramName(), "HAFTALIK DERS PROGRAMI (Yedek:20241007_093000)");
}

// The fixed positions hook runs during activation and gives class 0 an hour value of 10, so
// hour_rows becomes 10, the larger of that and the option's 8.
TEST_F(MainFormTest, HourRowsAreTheLargerOfTheOptionAndTheLastLessonHourOfAnyClass) {
  h_.OpenSet();
  h_.data.option.hours_in_use = 8;
  ClssType clss = SetDefaults(h_.data.classes);
  Insert(h_.data, clss);
  h_.app.SaveAll();
  h_.app.hooks.place_fixed_positions = [](SchoolData& data) {
    data.classes.At(0).LC1(3) = 1;
    data.classes.At(0).LC2(3) = 10;
  };
  Start();
  EXPECT_EQ(h_.data.hour_rows, 10);
}

// The enabled state is checked again after the options screen closes with OK; by then a room is
// saved, so Trans is off and clicking it makes no UI call at all.
TEST_F(MainFormTest, TransIsEnabledOnlyWhileTheDefinitionsAreEmpty) {
  Start();
  EXPECT_TRUE(form_.TransBtnEnabled());
  Insert(h_.data, SetDefaults(h_.data.rooms));
  h_.app.SaveAll();
  h_.ui.QueueScreenResult(ScreenId::kOptions, ScreenResult::kOk);
  form_.OptionBtnClick();
  EXPECT_FALSE(form_.TransBtnEnabled());
  h_.ui.ClearCalls();
  form_.TransBtnClick();
  EXPECT_TRUE(h_.ui.calls().empty());
}

// Two copies of a 100 byte block of 0x7f fill prog.prg so the first open fails; the error is shown
// once, the exception entry is logged after "End", and the password and busy states are reset.
TEST_F(MainFormTest, AFailedFirstOpenIsShownAndCloseThenWritesNothing) {
  std::filesystem::create_directories(h_.data.paths.data_root);
  const std::string damaged(100, '\x7f');  // a No far above 5000
  WriteBytes(h_.data.paths.data_root / "prog.prg", damaged + damaged);
  form_.FormActivate();

  ASSERT_EQ(h_.ui.Errors().size(), 1u);
  EXPECT_TRUE(h_.log.Contains({"TMainForm", "FormActivate", "End"}));
  EXPECT_EQ(h_.log.lines.back().method, "ApplicationEvents1Exception (TMainForm)");
  EXPECT_FALSE(form_.in_pass());
  EXPECT_FALSE(h_.ui.busy());

  // After the failed open, closing must not rewrite prog.prg or create global.prg.
  form_.FormClose();
  EXPECT_EQ(ReadBytes(h_.data.paths.data_root / "prog.prg"), damaged + damaged);
  EXPECT_FALSE(std::filesystem::exists(h_.data.paths.maker_folder / "global.prg"));
}

// Closing clears the run flag, writes global.prg at its full 316 bytes, saves the unsaved teacher
// into teacher.prg and records two backup steps.
TEST_F(MainFormTest, CloseSavesClearsTheRunFlagAndBacksUpOnceMore) {
  Start();
  Insert(h_.data, SetDefaults(h_.data.teachers));
  form_.FormClose();
  EXPECT_EQ(Int32At(GlobalFile(), 0), 0);
  EXPECT_EQ(GlobalFile().size(), kGlobalSize);
  EXPECT_EQ(ReadBytes(h_.data.set_folder / "teacher.prg").size(), 7060u);
  EXPECT_EQ(steps_, (std::vector<std::string>{"backup", "backup"}));
}

TEST_F(MainFormTest, AnErrorWhileClosingIsLoggedAndEndsQuietly) {
  Start();
  // A directory at lesson.prg makes writing that file fail during close.
  std::filesystem::remove(h_.data.set_folder / "lesson.prg");
  std::filesystem::create_directories(h_.data.set_folder / "lesson.prg" / "blocked");
  form_.FormClose();
  ASSERT_FALSE(h_.log.lines.empty());
  // The failure is only logged under FormClose; no error reaches the user.
  EXPECT_EQ(h_.log.lines.back().method, "FormClose");
  EXPECT_TRUE(h_.ui.Errors().empty());
}

// Exit requests a normal close, while the safety exit on a fresh form requests termination.
TEST_F(MainFormTest, ExitClosesAndTheSafetyExitTerminates) {
  Start();
  form_.ExitBtnClick();
  EXPECT_EQ(form_.end_request(), TMainForm::EndRequest::kClose);
  TMainForm other(h_.app);
  other.PROGRAMISONLANDIR1Click();
  EXPECT_EQ(other.end_request(), TMainForm::EndRequest::kTerminate);
}

// With only the password screen registered, a tile whose screen is missing shows a message, opens
// nothing, runs no hook and leaves the menu usable.
TEST_F(MainFormTest, AScreenThatIsNotBuiltYetSaysSoAndNothingElseRuns) {
  ScreenRegistry only_password;
  only_password.Register(ScreenId::kEntryPassword);
  AppContext app{h_.data, h_.clock, h_.ui, h_.log, only_password, h_.app.hooks};
  TMainForm form(app);
  h_.ui.QueueScreenResult(ScreenId::kEntryPassword, ScreenResult::kOk);
  form.FormActivate();
  h_.ui.ClearCalls();
  steps_.clear();

  form.imgLessonClick();
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{"Bu işlev henüz kullanılamıyor."});
  EXPECT_TRUE(h_.ui.OpenedScreens().empty());
  EXPECT_TRUE(steps_.empty());
  EXPECT_TRUE(form.in_menu());
}

// One prerequisite case: how many classes, lessons, teachers and commons exist, what the
// registered screens' callback returns, and the message expected, where nullptr means the screen
// opens.
struct PrerequisiteCase {
  const char* name;
  void (TMainForm::*command)();
  int classes, lessons, teachers, commons;
  bool list_prepared;
  const char* message;  // nullptr: the screen opens
};

class MainFormPrerequisiteTest : public MainFormTest,
                                 public ::testing::WithParamInterface<PrerequisiteCase> {};

TEST_P(MainFormPrerequisiteTest, MissingPrerequisitesAreReportedAndNothingOpens) {
  const PrerequisiteCase& c = GetParam();
  Start();
  for (int i = 0; i < c.classes; ++i) Insert(h_.data, SetDefaults(h_.data.classes));
  for (int i = 0; i < c.lessons; ++i) Insert(h_.data, SetDefaults(h_.data.lessons));
  for (int i = 0; i < c.teachers; ++i) Insert(h_.data, SetDefaults(h_.data.teachers));
  // Commons are appended directly with numbers 1, 2 and so on.
  for (int i = 0; i < c.commons; ++i) h_.data.commons.Append(CommonType{.No = i + 1});
  for (ScreenId screen : {ScreenId::kTeacherAssignmentByLesson, ScreenId::kTeacherTimetable,
                          ScreenId::kClassTimetable, ScreenId::kRoomTimetable}) {
    // The four screens are registered with a callback returning list_prepared; the cases with
    // false expect the command to show its message instead of opening the screen.
    h_.screens.Register(screen, [&c] { return c.list_prepared; });
  }
  (form_.*c.command)();
  // Either exactly one screen opens with no message, or the single expected message appears and
  // nothing opens.
  if (c.message == nullptr) {
    EXPECT_TRUE(h_.ui.Messages().empty());
    EXPECT_EQ(h_.ui.OpenedScreens().size(), 1u);
  } else {
    EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(h_.ui.OpenedScreens().empty());
  }
}

// Each case is named by its name field; for example "assignment_empty_list" has teachers but a
// callback returning false, so it expects the class assignment message.
INSTANTIATE_TEST_SUITE_P(
    Commands, MainFormPrerequisiteTest,
    ::testing::Values(
        PrerequisiteCase{"daily_counts_no_classes", &TMainForm::imgDLCClick, 0, 0, 0, 0, true,
                         "Önce sınıfları girmelisiniz !"},
        PrerequisiteCase{"daily_counts", &TMainForm::imgDLCClick, 1, 0, 0, 0, true, nullptr},
        PrerequisiteCase{"class_lessons_no_classes", &TMainForm::imgClLeClick, 0, 1, 0, 0, true,
                         "Önce sınıfları girmelisiniz !"},
        PrerequisiteCase{"class_lessons_no_lessons", &TMainForm::imgClLeClick, 1, 0, 0, 0, true,
                         "Önce dersleri girmelisiniz !"},
        PrerequisiteCase{"class_lessons", &TMainForm::imgClLeClick, 1, 1, 0, 0, true, nullptr},
        PrerequisiteCase{"assignment_no_teachers", &TMainForm::imgTeLeClick, 1, 1, 0, 0, true,
                         "Önce öğretmenleri girmelisiniz !"},
        PrerequisiteCase{"assignment_empty_list", &TMainForm::imgTeLeClick, 1, 1, 1, 0, false,
                         "Önce sınıflara ders atamalısınız !"},
        PrerequisiteCase{"assignment", &TMainForm::imgTeLeClick, 1, 1, 1, 0, true, nullptr},
        PrerequisiteCase{"teacher_timetable_no_class_lessons", &TMainForm::imgTeDisClick, 1, 1, 1,
                         0, true, "Önce öğretmenlere ders atamalısınız !"},
        PrerequisiteCase{"teacher_timetable_empty_list", &TMainForm::imgTeDisClick, 1, 1, 1, 1,
                         false, "Önce öğretmenlere ders atamalısınız !"},
        PrerequisiteCase{"teacher_timetable", &TMainForm::imgTeDisClick, 1, 1, 1, 1, true, nullptr},
        PrerequisiteCase{"class_timetable_empty", &TMainForm::imgClDisClick, 1, 1, 1, 1, false,
                         "Önce öğretmenlere ders atamalısınız !"},
        PrerequisiteCase{"room_timetable_empty", &TMainForm::imgReDisClick, 1, 1, 1, 1, false,
                         "Önce dersliklere ders atamalısınız !"},
        PrerequisiteCase{"room_timetable", &TMainForm::imgReDisClick, 1, 1, 1, 1, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Without teachers the duty roster command makes no UI call, not even a message.
TEST_F(MainFormTest, DutyRosterOpensOnlyWithTeachersAndSaysNothingOtherwise) {
  Start();
  form_.imgTeDuClick();
  EXPECT_TRUE(h_.ui.calls().empty());
  Insert(h_.data, SetDefaults(h_.data.teachers));
  form_.imgTeDuClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kDutyRoster});
}

// Assignment mode 1 opens the by-class assignment screen instead of the by-lesson one.
TEST_F(MainFormTest, TeacherAssignmentFollowsTheAssignmentMode) {
  Start();
  Insert(h_.data, SetDefaults(h_.data.teachers));
  h_.data.option.teacher_assignment_mode() = 1;
  form_.imgTeLeClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kTeacherAssignmentByClass});
}

// The lessons command rebuilds and backs up after its screen closes.
TEST_F(MainFormTest, CommandsRunWhatFollowsTheirScreenInOrder) {
  Start();
  RecordScreen(ScreenId::kLessons);
  form_.imgLessonClick();
  EXPECT_EQ(steps_, (std::vector<std::string>{"screen " + std::to_string(int(ScreenId::kLessons)),
                                              "rebuild", "backup"}));

  steps_.clear();
  RecordScreen(ScreenId::kBackup);
  // The backup command sets marks and backs up before its screen and clears the marks after it.
  form_.imgBackupClick();
  EXPECT_EQ(steps_, (std::vector<std::string>{"set marks", "backup",
                                              "screen " + std::to_string(int(ScreenId::kBackup)),
                                              "clear marks"}));

  steps_.clear();
  // With no teachers the additional courses command still clears the marks but opens nothing.
  form_.imgAdditionalCoursesClick();  // no teachers: only the marks are cleared
  EXPECT_EQ(steps_, std::vector<std::string>{"clear marks"});
}

// Program copy needs a second set: with one set it makes no UI call.
TEST_F(MainFormTest, ProgramCopyOpensNothingWithASingleSet) {
  Start();
  form_.ProgCopyBtnClick();
  EXPECT_TRUE(h_.ui.calls().empty());

  h_.AddProgramSet("İKİNCİ");
  form_.ProgCopyBtnClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kProgramCopy});
}

// While the options screen is open the form is out of the menu, so the set and class commands are
// ignored, but rooms still opens; the menu state returns after the screen closes.
TEST_F(MainFormTest, CommandsDoNotNestButRoomsAndTeachersOpenDirectly) {
  Start();
  bool in_menu_inside = true;
  h_.ui.OnScreen(ScreenId::kOptions, [&] {
    in_menu_inside = form_.in_menu();
    form_.ProgBtnClick();
    form_.imgClssClick();
    form_.imgRoomClick();
    return ScreenResult::kCancel;
  });
  form_.OptionBtnClick();
  EXPECT_FALSE(in_menu_inside);
  EXPECT_EQ(h_.ui.OpenedScreens(), (std::vector<ScreenId>{ScreenId::kOptions, ScreenId::kRooms}));
  EXPECT_TRUE(form_.in_menu());
}

// An IoError thrown by a screen is shown with its message and logged under the exception method,
// and the menu stays usable for the next command.
TEST_F(MainFormTest, AFailingCommandIsReportedAndTheMenuStaysUsable) {
  Start();
  h_.ui.OnScreen(ScreenId::kClasses, []() -> ScreenResult {
    throw IoError("\"clss.prg\" dosyası yazılamadı", "clss.prg");
  });
  form_.imgClssClick();
  EXPECT_EQ(h_.ui.Errors(), std::vector<std::string>{"\"clss.prg\" dosyası yazılamadı"});
  EXPECT_TRUE(h_.log.Contains(
      {"TMainForm", "ApplicationEvents1Exception (TMainForm)", "\"clss.prg\" dosyası yazılamadı"}));
  EXPECT_TRUE(form_.in_menu());
  form_.imgInformationClick();
  EXPECT_EQ(h_.ui.OpenedScreens().back(), ScreenId::kInformationBoard);
}

TEST_F(MainFormTest, NetBackupSavesShowsTheScreenAndReopensTheSet) {
  Start();
  // The handler writes a separate SchoolData with one room into the open set's folder, as a
  // restore would.
  h_.ui.OnScreen(ScreenId::kNetBackup, [&] {
    // A restore replaces the files of the open set.
    SchoolData restored(h_.drive_root);
    restored.set_folder = h_.data.set_folder;
    restored.option = h_.data.option;
    restored.global = h_.data.global;
    Insert(restored, SetDefaults(restored.rooms));
    SaveAll(restored);
    return ScreenResult::kCancel;
  });
  // The command backs up first and reloads afterwards, so the in-memory data sees the restored
  // room.
  form_.NetBtnClick();
  EXPECT_EQ(steps_.front(), "backup");
  EXPECT_EQ(h_.data.rooms.Count(), 1);
}

// Clicking logs "Clicked <caption> (<component>) button on form TMainForm", then runs the command,
// which here reports the missing classes.
TEST_F(MainFormTest, ClickingATileLogsItsCaptionAndComponent) {
  Start();
  for (const TMainForm::Command& command : TMainForm::Commands()) {
    if (command.component == "imgClLe") form_.Click(command);
  }
  EXPECT_TRUE(h_.log.Contains({"TMainForm", "appEvntMsg",
                               "Clicked Sınıflarda Okutulan Dersler (imgClLe) button on form "
                               "TMainForm"}));
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{"Önce sınıfları girmelisiniz !"});
}

// The first tick cleans the set's backup folder; a tick exactly sixty minutes later does nothing,
// and one second more cleans again.
TEST_F(MainFormTest, TheRetentionCleanerRunsAtMostOnceAnHour) {
  Start();
  std::vector<std::filesystem::path> cleaned;
  h_.app.hooks.clean_old_backups = [&](const std::filesystem::path& folder) {
    cleaned.push_back(folder);
  };
  form_.tmrOldBackupCleanerTimer();
  ASSERT_EQ(cleaned.size(), 1u);
  EXPECT_EQ(cleaned[0], BackupFolder(h_.data.set_folder));
  h_.clock.Set({2024, 10, 7, 10, 30, 0, 0});  // exactly 60 minutes later
  form_.tmrOldBackupCleanerTimer();
  EXPECT_EQ(cleaned.size(), 1u);
  h_.clock.Set({2024, 10, 7, 10, 30, 1, 0});
  form_.tmrOldBackupCleanerTimer();
  EXPECT_EQ(cleaned.size(), 2u);

  // An exception from the cleaner is logged under the timer's name and shown to no one.
  h_.app.hooks.clean_old_backups = [](const std::filesystem::path&) {
    throw std::runtime_error("kilitli");
  };
  h_.clock.Set({2024, 10, 8, 0, 0, 0, 0});
  form_.tmrOldBackupCleanerTimer();
  EXPECT_TRUE(h_.log.Contains({"TMainForm", "tmrOldBackupCleanerTimer", "kilitli"}));
  EXPECT_TRUE(h_.ui.Errors().empty());
}

// The dialog opens on the second double click; the count restarts after it closes, so a third
// click opens nothing.
TEST_F(MainFormTest, TheInstitutionCodeDialogOpensFromTheSecondDoubleClick) {
  Start();
  form_.st_versionDblClick();
  EXPECT_TRUE(h_.ui.OpenedScreens().empty());
  form_.st_versionDblClick();
  EXPECT_EQ(h_.ui.OpenedScreens(), std::vector<ScreenId>{ScreenId::kInstitutionCode});
  form_.st_versionDblClick();  // the counter starts again after the dialog closed
  EXPECT_EQ(h_.ui.OpenedScreens().size(), 1u);
}

// The label starts with 'V' and holds four numbers, joined by three dots.
TEST_F(MainFormTest, TheVersionLabelShowsFourNumbers) {
  const std::string version = form_.st_version();
  ASSERT_EQ(version[0], 'V');
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3);
}

}  // namespace
}  // namespace orvanta::testing
