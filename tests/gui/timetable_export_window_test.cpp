// The timetable export window opened through its screen id, as the print dialog opens it: the
// list-sheet radio follows the hand-over, a layout setting typed into its field reaches the
// option record, and "Kapat" closes.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "gui/desktop_program.h"
#include "gui/modal_runner.h"
#include "gui_test_registry.h"
#include "output/timetable_export_form.h"
#include "window_test_helpers.h"

using orvanta::gui_test::Click;
using orvanta::gui_test::Find;
using orvanta::gui_test::Type;

// Opens the export window directly through the UI's screen id rather than a menu tile, then checks
// what its controls stored.
class TimetableExportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void SettingsReachTheOptionRecordAndKapatCloses() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    orvanta::gui_test::SilentLog log;
    std::vector<std::string> shown;
    bool days_down = false;
    bool lists_ticked = false;
    QString counter;

    // The hook is set before the program is built, so the startup form is answered with OkBtn, as
    // is every form other than the export window. The shown list records each form's name.
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form != orvanta::TProgExcForm::kFormName) return Click(dialog, "OkBtn");
      QCOMPARE(dialog.windowTitle(), QString("EXCEL'E AKTAR"));
      const auto radios = Find<QWidget>(dialog, "RadioGroup2")->findChildren<QRadioButton*>();
      // True only when the group holds exactly two radios and the second one is checked.
      days_down = radios.size() == 2 && radios[1]->isChecked();
      // Selecting all makes the typed 7 replace the field's content.
      Find<QLineEdit>(dialog, "Edit4")->selectAll();
      Type(dialog, "Edit4", "7");
      auto* lists = Find<QCheckBox>(dialog, "CheckBox1");
      // Clicks near the left edge at half height, on the box itself.
      QTest::mouseClick(lists, Qt::LeftButton, {}, QPoint(6, lists->height() / 2));
      lists_ticked = lists->isChecked();
      counter = Find<QLabel>(dialog, "StaticText1")->text();
      Click(dialog, "CloseBtn");
    });
    orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
    program.main_window().show();
    // Waits until the startup dialog has been answered before opening the screen.
    QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));

    // Pressing CloseBtn ends the screen with kCancel.
    QCOMPARE(program.ui().OpenScreen(orvanta::ScreenId::kTimetableExport),
             orvanta::ScreenResult::kCancel);
    orvanta::gui::SetModalHook({});
    QCOMPARE(shown.back(), std::string(orvanta::TProgExcForm::kFormName));
    QVERIFY(days_down);
    QVERIFY(lists_ticked);
    QCOMPARE(counter, QString("0"));
    // The typed 7 must arrive as the top margin of the workbook export slot.
    QCOMPARE(program.data().option.top_margin(orvanta::kWorkbookExportSlot), 7);
    program.main_window().close();
  }
};

ORVANTA_GUI_TEST(TimetableExportWindowTest);

#include "timetable_export_window_test.moc"
