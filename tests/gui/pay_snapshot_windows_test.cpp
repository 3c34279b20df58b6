// Pay snapshots, their marks and the pay link through the real windows: the pay sheet's
// "Ek Ders için Yedek Al" and pop-up "YEDEKTEN EK DERS AL", the backup screen's
// "Program Al'a Gönder" and the lesson screen's "Ek Ders Bağlantısı".

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui/model_grid_widget.h"
#include "gui_test_registry.h"
#include "window_test_helpers.h"

namespace {

using orvanta::gui_test::Click;
using orvanta::gui_test::Find;
using orvanta::gui_test::SilentLog;

// Shared by the school builder and each program, so both see 07.10.2024.
const orvanta::FixedClock kSnapshotClock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};

// A set with one teacher and one lesson, saved in root.
void MakeSnapshotSchool(const QTemporaryDir& root) {
  // The teacher and lesson are saved before any program is built on the same root, so each test
  // starts from this set.
  orvanta::SchoolData data(root.path().toStdString());
  orvanta::OpenProgramSet(data, kSnapshotClock);
  orvanta::TeacherType teacher = orvanta::SetDefaults(data.teachers);
  teacher.Name.SetText("AYŞE KAYA");
  orvanta::Insert(data, teacher);
  orvanta::LessonType lesson = orvanta::SetDefaults(data.lessons);
  lesson.Lesson.SetText("MATEMATİK");
  lesson.SLesson.SetText("MAT");
  lesson.Wl = 2;
  lesson.Lf(1) = 2;
  orvanta::Insert(data, lesson);
  orvanta::SaveAll(data);
}

// Reads the message from the first plain text editor in a warning dialog.
std::string WarningText(QDialog& dialog) {
  return dialog.findChild<QPlainTextEdit*>()->toPlainText().toStdString();
}

// The calendar of "PROGRAMLAR" answered with date, then "Kaydet".
void SaveSnapshotOn(QDialog& dialog, const QString& date) {
  // The hook stays replaced after this returns, so a caller that expects more dialogs must
  // reinstall its own, as both callers do.
  orvanta::gui::SetModalHook([date](QDialog& asked) {
    Find<QLineEdit>(asked, "TextEdit")->setText(date);
    Click(asked, "OkBtn");
  });
  // SpeedButton1 opens the calendar, which the hook above answers before the click returns.
  Click(dialog, "SpeedButton1");
}

}  // namespace

class PaySnapshotWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // One pay sheet opening saves a snapshot through the snapshot window and then takes its marks
  // back through the pop-up item.
  void ThePaySheetSavesASnapshotAndTakesItsMarks() {
    QTemporaryDir root;
    MakeSnapshotSchool(root);
    SilentLog log;
    std::vector<std::string> shown;
    std::vector<std::string> messages;
    QString date_field;
    QString last_snapshot;
    int listed = 0;
    // Held in a std::function captured by reference, so the TEkProgForm branch can put this same
    // hook back after SaveSnapshotOn has replaced it.
    std::function<void(QDialog&)> hook = [&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TEnPassForm") return Click(dialog, "OkBtn");
      if (form == "TWarningForm") {
        messages.push_back(WarningText(dialog));
        return Click(dialog, "OkBtn");
      }
      if (form == "TEkProgForm") {
        // SaveBtn starts disabled and is clicked only after the calendar step.
        QVERIFY(!Find<QPushButton>(dialog, "SaveBtn")->isEnabled());
        SaveSnapshotOn(dialog, "10.10.2024");
        orvanta::gui::SetModalHook(hook);
        // The date field is read after the calendar step; the test expects 07.10.2024, the clock's
        // date, which also names the saved .rar file.
        date_field = Find<QLineEdit>(dialog, "Edit1")->text();
        Click(dialog, "SaveBtn");
        // Rows past the first are counted as listed snapshots, and one is expected after the save.
        listed = Find<orvanta::gui::ModelGridWidget>(dialog, "Grid")->model()->RowCount() - 1;
        return Click(dialog, "CloseBtn");
      }
      // TAyarAlForm appears after the pop-up item below and is accepted with OkBtn.
      if (form == "TAyarAlForm") return Click(dialog, "OkBtn");
      if (form == "TPlDisForm") {
        Click(dialog, "EkProgBtn");
        // Label4 is read after the snapshot window has closed, and it names the snapshot just
        // saved.
        last_snapshot = Find<QLabel>(dialog, "Label4")->text();
        auto* grid = Find<orvanta::gui::ModelGridWidget>(dialog, "PuanGrid");
        // The pop-up item is triggered directly rather than through a right click; it leads to
        // TAyarAlForm and then to the warning with the taken message.
        Find<QAction>(*grid, "YEDEKTENEKDERSAL1")->trigger();
        return Click(dialog, "CloseBtn");
      }
      dialog.reject();
    };
    orvanta::gui::SetModalHook(hook);
    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), kSnapshotClock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgAdditionalCourses"),
                        Qt::LeftButton);
      // The snapshot lands in the pay folder for 2024 under the clock's date.
      QVERIFY(std::filesystem::is_regular_file(program.data().paths.PayFolder(2024) /
                                               "07.10.2024.rar"));
      program.main_window().close();
    }
    orvanta::gui::SetModalHook({});
    // The warning comes last, after TAyarAlForm, so its message belongs to the pop-up item.
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TPlDisForm", "TEkProgForm",
                                              "TAyarAlForm", "TWarningForm"}));
    QCOMPARE(date_field, QString("07.10.2024"));
    QCOMPARE(listed, 1);
    QCOMPARE(last_snapshot, QString("Son ek ders yedeği: 07.10.2024.rar"));
    QCOMPARE(messages,
             std::vector<std::string>{"Ek dersler \"07.10.2024.rar\" yedeğinden alındı."});
  }

  // The class teacher item is enabled while the teacher is selected and disabled once triggered,
  // and the summary then reads 30 Ders.
  void TheClassTeacherItemFollowsTheSelectedTeacher() {
    QTemporaryDir root;
    MakeSnapshotSchool(root);
    SilentLog log;
    bool enabled_before = false;
    bool enabled_after = true;
    QString summary;
    std::vector<std::string> shown;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TEnPassForm") return Click(dialog, "OkBtn");
      if (form != "TPlDisForm") return dialog.reject();
      auto* grid = Find<orvanta::gui::ModelGridWidget>(dialog, "PuanGrid");
      QAction* item = Find<QAction>(*grid, "SINIFRETMEN1");
      enabled_before = item->isEnabled();
      item->trigger();
      enabled_after = item->isEnabled();
      summary = Find<QLabel>(dialog, "StaticText5")->text();
      Click(dialog, "CloseBtn");
    });
    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), kSnapshotClock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgAdditionalCourses"),
                        Qt::LeftButton);
      program.main_window().close();
    }
    orvanta::gui::SetModalHook({});
    QVERIFY(enabled_before);
    QVERIFY(!enabled_after);
    QCOMPARE(summary, QString("30 Ders"));
  }

  // The backup screen saves ekim.zip, PlBtn hands it to the snapshot window, and the snapshot
  // saved on 14.10.2024 must match that archive byte for byte.
  void TheBackupScreenSendsItsArchiveToThePaySnapshots() {
    QTemporaryDir root;
    MakeSnapshotSchool(root);
    SilentLog log;
    std::vector<std::string> shown;
    QString caption;
    std::function<void(QDialog&)> hook = [&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TEnPassForm") return Click(dialog, "OkBtn");
      if (form == "TBackupForm") {
        // ekim is typed letter by letter as the backup name, and it becomes ekim.zip in the set
        // folder.
        QTest::keyClicks(Find<QLineEdit>(dialog, "Edit1"), "ekim");
        Click(dialog, "btnSave");
        Click(dialog, "PlBtn");
        return Click(dialog, "btnClose");
      }
      if (form == "TEkProgForm") {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
          // The caption starting with Gönderilecek names the archive to be sent, and it is checked
          // below to end with ekim.zip.
          if (label->text().startsWith("Gönderilecek")) caption = label->text();
        }
        SaveSnapshotOn(dialog, "14.10.2024");
        // Reinstalling this hook after the calendar step lets any later dialog still be recorded.
        orvanta::gui::SetModalHook(hook);
        Click(dialog, "SaveBtn");
        return Click(dialog, "CloseBtn");
      }
      dialog.reject();
    };
    orvanta::gui::SetModalHook(hook);
    std::filesystem::path sent;
    std::filesystem::path backup;
    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), kSnapshotClock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgBackup"),
                        Qt::LeftButton);
      // Both paths are taken while the program still owns its data; the files are compared after
      // the program is gone.
      sent = program.data().paths.PayFolder(2024) / "14.10.2024.rar";
      backup = program.data().set_folder / "ekim.zip";
      program.main_window().close();
    }
    orvanta::gui::SetModalHook({});
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TBackupForm", "TEkProgForm"}));
    QVERIFY(caption.endsWith("ekim.zip"));
    QVERIFY(std::filesystem::is_regular_file(sent));
    QCOMPARE(orvanta::gui_test::ReadFile(sent), orvanta::gui_test::ReadFile(backup));
  }

  // SpeedButton1 on the lesson screen opens TLinkForm, and double-clicking row 12 of its grid
  // links the lesson, leaving Sınav in Edit1 and 13 in the lesson's Pl.
  void TheLessonScreenOpensThePayLink() {
    QTemporaryDir root;
    MakeSnapshotSchool(root);
    SilentLog log;
    std::vector<std::string> shown;
    QString linked;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TEnPassForm") return Click(dialog, "OkBtn");
      if (form == "TLessonForm") {
        Click(dialog, "SpeedButton1");
        return Click(dialog, "CloseBtn");
      }
      if (form == "TLinkForm") {
        auto* grid = Find<orvanta::gui::ModelGridWidget>(dialog, "Grid");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({12, 1}).center());
        linked = Find<QLineEdit>(dialog, "Edit1")->text();
        return Click(dialog, "OkBtn");
      }
      dialog.reject();
    });
    int pl = 0;
    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), kSnapshotClock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgLesson"),
                        Qt::LeftButton);
      // Pl is read from the first lesson before the program and its data are destroyed.
      pl = program.data().lessons.At(0).Pl;
      program.main_window().close();
    }
    orvanta::gui::SetModalHook({});
    // Three dialogs appear in this order, so the link form was reached through the lesson screen's
    // button.
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TLessonForm", "TLinkForm"}));
    QCOMPARE(linked, QString("Sınav"));  // row 12: the composite category 10 is not listed
    QCOMPARE(pl, 13);
  }
};

ORVANTA_GUI_TEST(PaySnapshotWindowsTest);

#include "pay_snapshot_windows_test.moc"
