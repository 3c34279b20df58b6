// After the first open failed, no screen that can still be opened writes anything: every file
// below the drive root, and the desktop, stay byte-identical whatever the user does. The screens
// are driven the way their dialogs drive them: each step's error is reported and the next runs.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/backup_form.h"
#include "app/main_form.h"
#include "app/maintenance_form.h"
#include "app/n_kurum_form.h"
#include "app/option_form.h"
#include "app/prog_form.h"
#include "app/program_hooks.h"
#include "app/screen_events.h"
#include "archive/make_archive.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "data/write_guard.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// Maps each regular file under root, searched recursively, to its bytes. Comparing two such maps
// catches any file added, removed or changed.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
  }
  return files;
}

class FailedOpenTest : public ::testing::Test {
 public:
  void SetUp() override {
    h_.RegisterAllScreens();
    // The hooks are set before the set is made and saved.
    h_.app.hooks = ProgramHooks(h_.clock, h_.log);
    // A saved set with a lesson and a teacher, then one repeated record number in lesson.prg.
    h_.OpenSet();
    Insert(h_.data, SetDefaults(h_.data.lessons));
    Insert(h_.data, SetDefaults(h_.data.teachers));
    h_.data.global.run_flag = 1;  // no password dialog at the next start
    h_.app.SaveAll();
    fs::create_directories(desktop_);
    // The intact archive is made before the damage, so the restore test below has a good set to
    // bring back.
    MakeArchive(h_.data.set_folder, desktop_ / "iyi.zip");
    const fs::path lesson = h_.data.set_folder / "lesson.prg";
    // lesson.prg, written for its one lesson, is appended to itself, so that lesson's record
    // appears twice.
    WriteBytes(lesson, ReadBytes(lesson) + ReadBytes(lesson));
    // A fresh SchoolData drops the set held in memory, so the activation below must read the
    // damaged files.
    h_.data = SchoolData(h_.drive_root);

    main_.FormActivate();  // the start: the open fails and says so
    ASSERT_EQ(h_.ui.Errors().size(), 1u);
    ASSERT_FALSE(SetIsOpen(h_.data));
    // Only the start's open error is cleared; each case then collects its own errors.
    h_.ui.ClearCalls();
  }

  // Runs the model's steps as its dialog does: an error is reported and the next step runs.
  template <typename Screen>
  ScreenResult Drive(Screen& screen, std::initializer_list<std::function<void(Screen&)>> steps) {
    for (const auto& step : steps) {
      try {
        // Catching each step separately lets the later steps run after a failure, as in the real
        // dialog; ReportUnhandledError records and shows each error.
        step(screen);
      } catch (const std::exception& error) {
        ReportUnhandledError(h_.log, h_.ui, screen.form_name(), error);
      }
    }
    return screen.result();
  }

  bool RefusalShown() const {
    for (const std::string& error : h_.ui.Errors()) {
      // The message is searched for inside each error, since the reported text may carry more than
      // kNoOpenSetMessage.
      if (error.find(kNoOpenSetMessage) != std::string::npos) return true;
    }
    return false;
  }

  AppHarness h_;
  fs::path desktop_ = h_.drive_root / "Masaustu";
  TMainForm main_{h_.app};
};

struct Case {
  const char* screen_and_command;
  bool refusal_shown;  // false where the screen's first step already reported the open error
  // run gets the fixture so it can call Drive, along with the harness, the shared main form and
  // the desktop folder.
  std::function<void(FailedOpenTest&, AppHarness&, TMainForm&, const fs::path& desktop)> run;
};

const Case kCases[] = {
    {"Programlar: open and close", true,
     [](FailedOpenTest& t, AppHarness& h, TMainForm& main, const fs::path&) {
       // OnScreen sets what runs when the main form opens that screen; the lambda's result is
       // returned to the main form.
       h.ui.OnScreen(ScreenId::kProgramSets, [&] {
         TProgForm form(h.app);
         return t.Drive<TProgForm>(
             form, {[](TProgForm& f) { f.FormActivate(); }, [](TProgForm& f) { f.btnCloseClick(); },
                    [](TProgForm& f) { f.FormClose(); }});
       });
       main.ProgBtnClick();
     }},
    {"Programlar: add a set and open it", true,
     [](FailedOpenTest& t, AppHarness& h, TMainForm& main, const fs::path&) {
       h.ui.OnScreen(ScreenId::kProgramSets, [&] {
         TProgForm form(h.app);
         return t.Drive<TProgForm>(
             form,
             {[](TProgForm& f) { f.FormActivate(); }, [](TProgForm& f) { f.btnInsertClick(); },
              [](TProgForm& f) { f.AddFieldChange(0, "YENİ"); },
              [](TProgForm& f) { f.btnSaveClick(); }, [](TProgForm& f) { f.btnOpenClick(); },
              [](TProgForm& f) { f.FormClose(); }});
       });
       main.ProgBtnClick();
     }},
    {"Ayarlar: Tamam", true,
     [](FailedOpenTest& t, AppHarness& h, TMainForm& main, const fs::path&) {
       h.ui.OnScreen(ScreenId::kOptions, [&] {
         TOptionForm form(h.app);
         return t.Drive<TOptionForm>(
             form, {[](TOptionForm& f) { f.FormActivate(); },
                    [](TOptionForm& f) { f.SetText(TOptionForm::edtKurumKodu, "123"); },
                    [](TOptionForm& f) { f.OkBtnClick(); }, [](TOptionForm& f) { f.FormClose(); }});
       });
       main.OptionBtnClick();
     }},
    {"Dosya Bakımı: every choice but full maintenance", true,
     [](FailedOpenTest& t, AppHarness& h, TMainForm& main, const fs::path&) {
       for (MaintenanceChoice choice : TMaintenanceForm::kChoices) {
         // Full maintenance is left out because it is the choice meant to write; a separate test
         // covers it.
         if (choice == MaintenanceChoice::kFull) continue;
         h.ui.OnScreen(ScreenId::kMaintenance, [&] {
           TMaintenanceForm form(h.app);
           return t.Drive<TMaintenanceForm>(
               form, {[](TMaintenanceForm& f) { f.FormActivate(); },
                      [&](TMaintenanceForm& f) { f.RadioGroup1Click(choice); },
                      [](TMaintenanceForm& f) { f.OkBtnClick(); },
                      [](TMaintenanceForm& f) { f.FormClose(); }});
         });
         main.MaintenanceBtnClick();
       }
     }},
    {"Yedekleme: Kaydet and Masaüstüne Yedek Al", true,
     [](FailedOpenTest& t, AppHarness& h, TMainForm& main, const fs::path& desktop) {
       h.ui.OnScreen(ScreenId::kBackup, [&] {
         TBackupForm form(h.app, desktop);
         return t.Drive<TBackupForm>(form, {[](TBackupForm& f) { f.FormActivate(); },
                                            [](TBackupForm& f) { f.Edit1Change("elle"); },
                                            [](TBackupForm& f) { f.btnSaveClick(); },
                                            [](TBackupForm& f) { f.btnBackupDesktopClick(); },
                                            [](TBackupForm& f) { f.FormClose(); }});
       });
       main.imgBackupClick();
     }},
    {"Kurum kodu: Tamam", true,
     [](FailedOpenTest& t, AppHarness& h, TMainForm& main, const fs::path&) {
       h.ui.OnScreen(ScreenId::kInstitutionCode, [&] {
         TNKurumForm form(h.app);
         return t.Drive<TNKurumForm>(form, {[](TNKurumForm& f) { f.kr_edChange("999"); },
                                            [](TNKurumForm& f) { f.OkBtnClick(); }});
       });
       main.st_versionDblClick();
       main.st_versionDblClick();
     }},
    {"Dersler, Sınıflar, Günlük Ders Sayıları, Ders Programı: close", true,
     [](FailedOpenTest&, AppHarness& h, TMainForm& main, const fs::path&) {
       h.ui.OnScreen(ScreenId::kLessons, [&] {
         Insert(h.data, SetDefaults(h.data.lessons));  // typed into the empty screen
         return ScreenResult::kOk;
       });
       main.imgLessonClick();
       main.imgClssClick();
       main.imgDLCClick();
       main.imgTeDisClick();
     }},
    {"Programdan Çıkış", false,
     [](FailedOpenTest&, AppHarness&, TMainForm& main, const fs::path&) {
       // The exit case expects no refusal text, as its flag says.
       main.ExitBtnClick();
       main.FormClose();
     }},
};

TEST_F(FailedOpenTest, NoScreenWritesAnyFile) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.screen_and_command);
    // The snapshot is retaken for each case, so each case is compared with the state the previous
    // case left.
    const auto before = FilesBelow(h_.drive_root);
    c.run(*this, h_, main_, desktop_);
    EXPECT_EQ(FilesBelow(h_.drive_root), before);
    if (c.refusal_shown) {
      EXPECT_TRUE(RefusalShown());
    }
    // Besides writing nothing, no case may leave a set open.
    EXPECT_FALSE(SetIsOpen(h_.data));
    h_.ui.ClearCalls();
  }
}

TEST_F(FailedOpenTest, RestoringABackupWritesIntoTheSetsFolderAndOpensIt) {
  h_.ui.OnScreen(ScreenId::kBackup, [&] {
    TBackupForm form(h_.app, desktop_);
    return Drive<TBackupForm>(
        form,
        {[](TBackupForm& f) { f.FormActivate(); }, [](TBackupForm& f) { f.Edit1Change("iyi"); },
         [](TBackupForm& f) { f.btnUndoDesktopClick(); }, [](TBackupForm& f) { f.FormClose(); }});
  });
  main_.imgBackupClick();

  // Restoring the good desktop archive reports no error and opens the set with its one lesson and
  // one teacher.
  EXPECT_EQ(h_.ui.Errors(), std::vector<std::string>());
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kRestoreDoneMessage});
  ASSERT_TRUE(SetIsOpen(h_.data));
  // The restored set is the one in set folder 1.
  EXPECT_EQ(h_.data.set_folder, h_.data.paths.SetFolder(1));
  EXPECT_EQ(h_.data.lessons.Count(), 1);
  EXPECT_EQ(h_.data.teachers.Count(), 1);
}

TEST_F(FailedOpenTest, FullMaintenanceRepairsTheSetSaysWhatItDidAndOpensIt) {
  h_.ui.OnScreen(ScreenId::kMaintenance, [&] {
    TMaintenanceForm form(h_.app);
    return Drive<TMaintenanceForm>(
        form,
        {[](TMaintenanceForm& f) { f.FormActivate(); },
         [](TMaintenanceForm& f) { f.RadioGroup1Click(MaintenanceChoice::kFull); },
         [](TMaintenanceForm& f) { f.OkBtnClick(); }, [](TMaintenanceForm& f) { f.FormClose(); }});
  });
  main_.MaintenanceBtnClick();

  EXPECT_EQ(h_.ui.Errors(), std::vector<std::string>());
  ASSERT_EQ(h_.ui.Messages().size(), 1u);
  const std::string message = h_.ui.Messages()[0];
  // rfind with position 0 only checks a match at the start, so this tests that the message begins
  // with the prefix.
  EXPECT_EQ(message.rfind("Dosya bakımı tamamlandı. Bozuk dosyalar \"bozuk-", 0), 0u) << message;
  // The repair notes name the repeated record number that the doubled lesson.prg produced.
  EXPECT_NE(message.find("tekrar eden kayıt numarası (1)"), std::string::npos) << message;
  ASSERT_TRUE(SetIsOpen(h_.data));
  EXPECT_EQ(h_.data.lessons.Count(), 1);
  EXPECT_EQ(h_.data.teachers.Count(), 1);
}

}  // namespace
}  // namespace orvanta::testing
