// The definitions screens through their real windows: a user enters two lessons and a class from
// the main screen, and the record files hold them once the screens have closed.

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/event_log.h"
#include "base/clock.h"
#include "data/record_types.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui_test_registry.h"
#include "window_test_helpers.h"

using namespace orvanta::gui_test;

class DefinitionWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void EntersTwoLessonsAndAClassAndTheFilesHoldThem() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    std::map<std::string, std::function<void(QDialog&)>> answers;
    std::vector<std::string> shown;
    answers["TEnPassForm"] = [](QDialog& dialog) {
      QTest::mouseClick(Find<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
    };
    answers["TLessonForm"] = [](QDialog& dialog) {
      Type(dialog, "Edit1", "matematik");
      Type(dialog, "Edit2", "mat");
      Type(dialog, "Edit3", "4");
      Type(dialog, "Edit4", "2+2");
      QTest::mouseClick(Find<QPushButton>(dialog, "SaveBtn"), Qt::LeftButton);
      // Saving empties the fields for the next lesson.
      QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString());
      Type(dialog, "Edit1", "fizik");
      Type(dialog, "Edit2", "fiz");
      Type(dialog, "Edit3", "3");
      Type(dialog, "Edit4", "1+2");  // increasing: "Kaydet" stays disabled
      QVERIFY(!Find<QPushButton>(dialog, "SaveBtn")->isEnabled());
      Find<QLineEdit>(dialog, "Edit4")->clear();
      // The non-increasing form 2+1 enables SaveBtn again, and Return in the form field saves the
      // lesson.
      Type(dialog, "Edit4", "2+1");
      QVERIFY(Find<QPushButton>(dialog, "SaveBtn")->isEnabled());
      QTest::keyClick(Find<QLineEdit>(dialog, "Edit4"), Qt::Key_Return);
      QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
    };
    answers["TClssForm"] = [](QDialog& dialog) {
      Type(dialog, "Edit1", "9a");
      QTest::keyClick(Find<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
      QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
    };
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      const auto answer = answers.find(form);
      if (answer != answers.end()) answer->second(dialog);
      // A dialog still open after its steps is rejected, so it is closed before the hook returns.
      if (dialog.isVisible()) dialog.reject();
    });

    {
      // The program is destroyed at the end of this scope, before the record files are read below.
      orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
      program.main_window().show();
      // Waits until the startup password form has come through the hook before any tile is
      // clicked.
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      for (const char* tile : {"imgLesson", "imgClss"}) {
        QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), tile),
                          Qt::LeftButton);
      }
    }
    orvanta::gui::SetModalHook({});
    // The password form appears before any click, and each tile then adds exactly one form.
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TLessonForm", "TClssForm"}));

    const std::filesystem::path set = std::filesystem::path(root.path().toStdString()) /
                                      "Quillen" / "Orvanta" / "01";
    const std::string lessons = ReadFile(set / "lesson.prg");
    // lesson.prg is a flat run of 292-byte records, two of them here, so the second record starts
    // at byte 292.
    QCOMPARE(lessons.size(), size_t{2 * 292});
    // Sorted by name: FİZİK before MATEMATİK; "İ" is 0xDD in Windows-1254.
    QCOMPARE(ShortStringAt(lessons, 29), orvanta::ShortStringRaw("FİZİK"));
    QCOMPARE(ShortStringAt(lessons, 60), orvanta::ShortStringRaw("FİZ"));
    QCOMPARE(Int32At(lessons, 76), 3);
    QCOMPARE(Int32At(lessons, 116), 2);
    QCOMPARE(Int32At(lessons, 120), 1);
    QCOMPARE(ShortStringAt(lessons, 292 + 29), orvanta::ShortStringRaw("MATEMATİK"));
    QCOMPARE(Int32At(lessons, 292 + 76), 4);
    QCOMPARE(Int32At(lessons, 292 + 0), 1);  // No
    // FİZİK was entered second and keeps No 2 though it is stored first, so sorting by name does
    // not renumber records.
    QCOMPARE(Int32At(lessons, 0), 2);

    const std::string classes = ReadFile(set / "clss.prg");
    // Typed lower-case text is stored upper-cased with Turkish rules: "fizik" becomes "FİZİK" and
    // "9a" becomes "9A".
    QCOMPARE(ShortStringAt(classes, 29), std::string("9A"));
  }
};

ORVANTA_GUI_TEST(DefinitionWindowsTest);

#include "definition_windows_test.moc"
