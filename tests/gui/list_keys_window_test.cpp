// The keys of a list screen through its real window: a key typed into the grid opens the search
// box, which selects the first record the text begins; Escape closes it and keeps the selection;
// F7 deletes the selected record after the confirmation.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/list_screen.h"
#include "base/clock.h"
#include "data/record_types.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui/model_grid_widget.h"
#include "gui_test_registry.h"
#include "window_test_helpers.h"

using namespace orvanta::gui_test;

class ListKeysWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Three lessons are typed in, one is found through the search box and deleted with F7, and the
  // lesson file on disk must then hold the other two.
  void TheSearchBoxSelectsAndF7DeletesTheSelectedLesson() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    std::vector<std::string> questions;
    bool search_shown = false;
    QString search_text;
    bool search_closed = false;
    // Every dialog the program opens runs through this hook, so all the key presses below happen
    // inside the tile click that opens the lesson screen.
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      if (form == "TEnPassForm") return Click(dialog, "OkBtn");
      if (form == "TWarningForm") {
        questions.push_back(dialog.findChild<QPlainTextEdit*>()->toPlainText().toStdString());
        return Click(dialog, "OkBtn");
      }
      if (form != "TLessonForm") return dialog.reject();
      // Return in Edit4 is what adds each lesson, so the loop leaves three records in the grid.
      for (const char* name : {"matematik", "fizik", "kimya"}) {
        Type(dialog, "Edit1", name);
        Type(dialog, "Edit2", QString(name).left(3));
        Type(dialog, "Edit3", "4");
        Type(dialog, "Edit4", "2+2");
        QTest::keyClick(Find<QLineEdit>(dialog, "Edit4"), Qt::Key_Return);
      }
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      auto* grid = Find<orvanta::gui::ModelGridWidget>(dialog, "LessonGrid");
      grid->setFocus();
      // A plain letter typed into the grid opens the search box, which shows it as the capital K;
      // KIMYA is the only one of the three lessons that begins with it.
      Type(grid, "k");
      auto* search = Find<QLineEdit>(dialog, "SearchBox");
      search_shown = search->isVisible();
      search_text = search->text();
      QTest::keyClick(search, Qt::Key_Escape);
      search_closed = !search->isVisible() && grid->hasFocus();
      // F7 raises a TWarningForm with the delete question, which the hook records and answers with
      // OkBtn.
      QTest::keyClick(grid, Qt::Key_F7);
      Click(dialog, "CloseBtn");
    });
    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
      program.main_window().show();
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgLesson"),
                        Qt::LeftButton);
    }
    // The hook captures this function's locals by reference, so it is cleared before they go out
    // of scope.
    orvanta::gui::SetModalHook({});

    QVERIFY(search_shown);
    QCOMPARE(search_text, QString("K"));
    QVERIFY(search_closed);
    QCOMPARE(questions, std::vector<std::string>{orvanta::kDeleteRecordQuestion});
    const std::string lessons =
        ReadFile(std::filesystem::path(root.path().toStdString()) / "Quillen" / "Orvanta" / "01" /
                 "lesson.prg");
    // Two records of 292 bytes remain, FİZİK first and MATEMATİK second, each compared at offset
    // 29 of its record.
    QCOMPARE(lessons.size(), size_t{2 * 292});
    QCOMPARE(ShortStringAt(lessons, 29), orvanta::ShortStringRaw("FİZİK"));
    QCOMPARE(ShortStringAt(lessons, 292 + 29), orvanta::ShortStringRaw("MATEMATİK"));
  }
};

ORVANTA_GUI_TEST(ListKeysWindowTest);

#include "list_keys_window_test.moc"
