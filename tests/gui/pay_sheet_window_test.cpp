// The pay sheet through its real window: the main screen's "Ek Ders Hesaplama" tile opens it, and
// a digit typed into the week grid marks a free slot and updates the summary text.

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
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

class PaySheetWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Typing 1 into a free slot of the week grid must turn the empty summary into 1 Ders.
  void MarksAFreeSlotByDigit() {
    using namespace orvanta::gui_test;
    QTemporaryDir root;
    const orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    {
      orvanta::SchoolData data(root.path().toStdString());
      orvanta::OpenProgramSet(data, clock);
      orvanta::TeacherType teacher = orvanta::SetDefaults(data.teachers);
      teacher.Name.SetText("AYŞE KAYA");
      orvanta::Insert(data, teacher);
      orvanta::SaveAll(data);
    }
    SilentLog log;
    std::vector<std::string> shown;
    QString summary_before;
    QString summary_after;
    QString week_cell;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      // There is no return here: after OkBtn the dialog is hidden, so the check at the end leaves
      // it alone.
      if (form == "TEnPassForm") Click(dialog, "OkBtn");
      if (form == "TPlDisForm") {
        auto* summary = Find<QLabel>(dialog, "StaticText5");
        summary_before = summary->text();
        auto* week = Find<orvanta::gui::ModelGridWidget>(dialog, "Grid1");
        // Cell (1, 1) is clicked so that the digit typed next goes to it.
        QTest::mouseClick(week->viewport(), Qt::LeftButton, {}, week->CellRect({1, 1}).center());
        QTest::keyClicks(week, "1");
        // The label is read again from the same widget, so the change comes from the key press
        // alone.
        summary_after = summary->text();
        Click(dialog, "CloseBtn");
      }
      // Any other dialog, or one still open after its branch, is rejected so that the tile click
      // can return.
      if (dialog.isVisible()) dialog.reject();
    });
    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      QTest::mouseClick(
          Find<orvanta::gui::MenuTile>(program.main_window(), "imgAdditionalCourses"),
          Qt::LeftButton);
    }
    orvanta::gui::SetModalHook({});
    // Only these two dialogs may have appeared, and in this order.
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TPlDisForm"}));
    QCOMPARE(summary_before, QString());
    QCOMPARE(summary_after, QString("1 Ders"));
  }
};

ORVANTA_GUI_TEST(PaySheetWindowTest);

#include "pay_sheet_window_test.moc"
