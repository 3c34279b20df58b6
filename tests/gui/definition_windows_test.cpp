// The definitions screens through their real windows: a user enters two lessons, a class and a
// teacher from the main screen, and the record files hold them once the screens have closed.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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
#include "data/teacher_record.h"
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
  void EntersTwoLessonsAClassAndATeacherAndTheFilesHoldThem() {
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
      QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString());
      Type(dialog, "Edit1", "fizik");
      Type(dialog, "Edit2", "fiz");
      Type(dialog, "Edit3", "3");
      Type(dialog, "Edit4", "1+2");  // increasing: "Kaydet" stays disabled
      QVERIFY(!Find<QPushButton>(dialog, "SaveBtn")->isEnabled());
      Find<QLineEdit>(dialog, "Edit4")->clear();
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
    answers["TTeacherForm"] = [](QDialog& dialog) {
      QVERIFY(!Find<QPushButton>(dialog, "SaveBtn")->isEnabled());
      Type(dialog, "Edit1", "ahmet yılmaz");
      Type(dialog, "Edit3", "matematik");
      // The class is taken from the combo box's list, with the arrow key.
      auto* clss = Find<QComboBox>(dialog, "ComboBox1");
      QCOMPARE(clss->count(), 1);
      clss->setFocus();
      QTest::keyClick(clss, Qt::Key_Down);
      QCOMPARE(clss->currentText(), QString("9A"));
      Type(dialog, "Edit4", "satranç");
      Type(dialog, "Edit5", "Ahmet@Okul");
      QTest::mouseClick(Find<QPushButton>(dialog, "SaveBtn"), Qt::LeftButton);
      QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString());
      QCOMPARE(clss->currentText(), QString());
      QCOMPARE(Find<QLineEdit>(dialog, "Edit4")->text(), QString("SATRANÇ"));
      // Enter on the grid opens the edit dialog for the new teacher.
      QTest::keyClick(Find<QWidget>(dialog, "TeacherGrid"), Qt::Key_Return);
      QTest::mouseClick(Find<QPushButton>(dialog, "PrintBtn"), Qt::LeftButton);
      Find<QAction>(dialog, "ZELAYARLAR1")->trigger();  // the grid's pop-up "ÖZEL AYARLAR"
      QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
    };
    answers["TSpecialForm"] = [](QDialog& dialog) {
      QCOMPARE(Find<QLineEdit>(dialog, "TeacherName")->text(), QString("AHMET YILMAZ"));
      QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString("H"));
      Type(dialog, "Edit1", "e");  // replaces the answer
      QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString("E"));
      Find<QLineEdit>(dialog, "Edit3")->selectAll();
      Type(dialog, "Edit3", "6");
      // Enter is "Tamam"'s key; window shortcuts need the dialog to be the active window.
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      QTest::keyClick(Find<QLineEdit>(dialog, "Edit3"), Qt::Key_Return);
    };
    answers["TTeacherEditForm"] = [](QDialog& dialog) {
      QCOMPARE(Find<QComboBox>(dialog, "ComboBox1")->currentText(), QString("9A"));
      Type(dialog, "Edit5", "12345678901");
      QTest::mouseClick(Find<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
    };
    answers["TTePrintForm"] = [](QDialog& dialog) {
      QTest::mouseClick(Find<QCheckBox>(dialog, "CheckBox1"), Qt::LeftButton);
      QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
    };
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      const auto answer = answers.find(form);
      if (answer != answers.end()) answer->second(dialog);
      if (dialog.isVisible()) dialog.reject();
    });

    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      for (const char* tile : {"imgLesson", "imgClss", "imgTeacher"}) {
        QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), tile),
                          Qt::LeftButton);
      }
    }
    orvanta::gui::SetModalHook({});
    QCOMPARE(shown,
             (std::vector<std::string>{"TEnPassForm", "TLessonForm", "TClssForm", "TTeacherForm",
                                       "TTeacherEditForm", "TTePrintForm", "TSpecialForm"}));

    const std::filesystem::path set =
        std::filesystem::path(root.path().toStdString()) / "Quillen" / "Orvanta" / "01";
    const std::string lessons = ReadFile(set / "lesson.prg");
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
    QCOMPARE(Int32At(lessons, 0), 2);

    const std::string classes = ReadFile(set / "clss.prg");
    QCOMPARE(ShortStringAt(classes, 29), std::string("9A"));

    using orvanta::TeacherType;
    const std::string teachers = ReadFile(set / "teacher.prg");
    QCOMPARE(teachers.size(), sizeof(TeacherType));
    QCOMPARE(ShortStringAt(teachers, offsetof(TeacherType, Name)),
             orvanta::ShortStringRaw("AHMET YILMAZ"));
    QCOMPARE(ShortStringAt(teachers, offsetof(TeacherType, SName)), std::string("A.YIL"));
    QCOMPARE(ShortStringAt(teachers, offsetof(TeacherType, Branch)),
             orvanta::ShortStringRaw("MATEMATİK"));
    QCOMPARE(Int32At(teachers, offsetof(TeacherType, Clss)), 1);
    QCOMPARE(ShortStringAt(teachers, offsetof(TeacherType, Edu)),
             orvanta::ShortStringRaw("SATRANÇ"));
    QCOMPARE(ShortStringAt(teachers, offsetof(TeacherType, email)), std::string("Ahmet@Okul"));
    QCOMPARE(ShortStringAt(teachers, offsetof(TeacherType, Id)), std::string("12345678901"));
    const size_t special = offsetof(TeacherType, sp_cn);
    QCOMPARE(Int32At(teachers, special), 1);          // entry 1: gaps between lessons
    QCOMPARE(Int32At(teachers, special + 3 * 4), 1);  // entry 4: unchanged
    QCOMPARE(Int32At(teachers, special + 5 * 4), 6);  // entry 6: at most 6 hours a day
  }
};

ORVANTA_GUI_TEST(DefinitionWindowsTest);

#include "definition_windows_test.moc"
