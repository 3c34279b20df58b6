// The class-lesson and joint-lesson screens through their real windows: a user enters two lessons
// and two classes, gives lessons to the classes by double click and by Enter, joins the two
// classes' MATEMATİK into a joint lesson, and the record file holds the outcome once the screen
// has closed.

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
#include "data/common_record.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui/model_grid_widget.h"
#include "gui_test_registry.h"
#include "window_test_helpers.h"

namespace {

using orvanta::gui::ModelGridWidget;

using orvanta::gui_test::Click;
using orvanta::gui_test::Find;
using orvanta::gui_test::SilentLog;
using orvanta::gui_test::Type;

// Clicks (or double clicks) the cell of a grid at row, column.
void ClickCell(QWidget& window, const char* grid_name, int row, int column, bool twice = false) {
  ModelGridWidget* grid = Find<ModelGridWidget>(window, grid_name);
  const QPoint at = grid->CellRect({row, column}).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  // The double click follows a single click at the same point, so the cell is selected first.
  if (twice) QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Reads the whole file and copies it, byte for byte, into CommonType records. The integer division
// drops a trailing partial record, and an unreadable file gives an empty list.
std::vector<orvanta::CommonType> ReadCommons(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<orvanta::CommonType> records(bytes.size() / sizeof(orvanta::CommonType));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(orvanta::CommonType));
  return records;
}

// CN is read from 1 to CX, so a CX of 0 gives an empty list.
std::vector<int> Classes(const orvanta::CommonType& common) {
  std::vector<int> classes;
  for (int i = 1; i <= common.CX; ++i) classes.push_back(common.CN(i));
  return classes;
}

}  // namespace

class ClassLessonWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void GivesLessonsToClassesAndJoinsThem() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    // Maps a dialog's object name to the steps taken in it; a form without an entry is only
    // recorded and rejected.
    std::map<std::string, std::function<void(QDialog&)>> answers;
    std::vector<std::string> shown;
    answers["TEnPassForm"] = [](QDialog& dialog) { Click(dialog, "OkBtn"); };
    answers["TLessonForm"] = [](QDialog& dialog) {  // MATEMATİK is No 1, FİZİK No 2
      for (const auto& [name, short_name, hours, form] :
           {std::tuple{"matematik", "mat", "4", "2+2"}, std::tuple{"fizik", "fiz", "3", "2+1"}}) {
        Type(dialog, "Edit1", name);
        Type(dialog, "Edit2", short_name);
        Type(dialog, "Edit3", hours);
        Type(dialog, "Edit4", form);
        Click(dialog, "SaveBtn");
      }
      Click(dialog, "CloseBtn");
    };
    answers["TClssForm"] = [](QDialog& dialog) {  // 9A is No 1, 9B No 2
      for (const char* name : {"9a", "9b"}) {
        Type(dialog, "Edit1", name);
        // Return in the name field saves each class, so no save button is clicked.
        QTest::keyClick(Find<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
      }
      Click(dialog, "CloseBtn");
    };
    answers["TCommonForm"] = [](QDialog& dialog) {
      // The lessons are listed by name: FİZİK in row 1, MATEMATİK in row 2.
      ClickCell(dialog, "ClssGrid", 1, 0);
      QVERIFY(Find<QPushButton>(dialog, "CopyBtn")->isEnabled());
      // A double click on row 2 gives MATEMATİK to 9A. FİZİK in row 1 is then given by selecting
      // it and pressing Return.
      ClickCell(dialog, "LessonGrid", 2, 0, true);
      ClickCell(dialog, "LessonGrid", 1, 0);
      QTest::keyClick(Find<ModelGridWidget>(dialog, "LessonGrid"), Qt::Key_Return);
      QVERIFY(!Find<QPushButton>(dialog, "CopyBtn")->isEnabled());
      // Three rows: the title row and the two lessons of 9A.
      QCOMPARE(Find<ModelGridWidget>(dialog, "CommonGrid")->model()->RowCount(), 3);
      ClickCell(dialog, "ClssGrid", 2, 0);
      QCOMPARE(Find<ModelGridWidget>(dialog, "CommonGrid")->model()->RowCount(), 2);  // empty
      ClickCell(dialog, "LessonGrid", 2, 0, true);
      Click(dialog, "CommonBtn");
      QCOMPARE(Find<ModelGridWidget>(dialog, "CommonGrid")->model()->RowLines(1), 2);
      Click(dialog, "CloseBtn");
    };
    answers["TDoCommonForm"] = [](QDialog& dialog) {
      ClickCell(dialog, "LessonGrid", 2, 1);  // MATEMATİK: its lessons of 9A and 9B below
      // After both class lessons of MATEMATİK are double clicked, MergeBtn is enabled; after the
      // merge, DoGrid's row 1 takes two lines.
      ClickCell(dialog, "CommonGrid", 1, 0, true);
      ClickCell(dialog, "CommonGrid", 2, 0, true);
      QVERIFY(Find<QPushButton>(dialog, "MergeBtn")->isEnabled());
      Click(dialog, "MergeBtn");
      QCOMPARE(Find<ModelGridWidget>(dialog, "DoGrid")->model()->RowLines(1), 2);
      Click(dialog, "CloseBtn");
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
      // The program is destroyed at the end of this scope, before the record file is read below.
      orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      // Three tile clicks open four screens after the password form. TDoCommonForm has no tile
      // here and follows TCommonForm in the shown list.
      for (const char* tile : {"imgLesson", "imgClss", "imgClLe"}) {
        QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), tile),
                          Qt::LeftButton);
      }
    }
    orvanta::gui::SetModalHook({});
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TLessonForm", "TClssForm",
                                              "TCommonForm", "TDoCommonForm"}));

    const std::filesystem::path set =
        std::filesystem::path(root.path().toStdString()) / "Quillen" / "Orvanta" / "01";
    const std::vector<orvanta::CommonType> commons = ReadCommons(set / "common.prg");
    // Two records remain: the joint MATEMATİK of classes 1 and 2, and FİZİK of class 1 only.
    QCOMPARE(commons.size(), size_t{2});
    std::map<int, const orvanta::CommonType*> by_lesson;
    // Records are keyed by lesson No, 1 for MATEMATİK and 2 for FİZİK, so the checks do not depend
    // on their order in the file.
    for (const orvanta::CommonType& common : commons) by_lesson[common.Le] = &common;
    QVERIFY(by_lesson.contains(1) && by_lesson.contains(2));
    const orvanta::CommonType& math = *by_lesson[1];
    // The joint lesson keeps the 4 hours and the 2+2 form entered for MATEMATİK, and it has no
    // teacher.
    QCOMPARE(Classes(math), (std::vector<int>{1, 2}));
    QCOMPARE(math.Wl, 4);
    QCOMPARE(math.LF(1), 2);
    QCOMPARE(math.LF(2), 2);
    QCOMPARE(math.TX, 0);
    const orvanta::CommonType& physics = *by_lesson[2];
    // FİZİK stays with 9A alone, with its 3 hours in form 2+1.
    QCOMPARE(Classes(physics), (std::vector<int>{1}));
    QCOMPARE(physics.Wl, 3);
    QCOMPARE(physics.LF(1), 2);
    QCOMPARE(physics.LF(2), 1);
  }
};

ORVANTA_GUI_TEST(ClassLessonWindowsTest);

#include "class_lesson_windows_test.moc"
