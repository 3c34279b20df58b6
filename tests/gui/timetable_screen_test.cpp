// The teacher timetable screen through its real window: on the demo school a user opens the
// timetable tile, runs "Otomat" to the end, reads the result message and sees the totals follow.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "app/event_log.h"
#include "base/clock.h"
#include "data/hour_totals.h"
#include "data/program_set_io.h"
#include "demo/demo_school.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui_test_registry.h"

namespace {

class SilentLog : public orvanta::EventLog {
 public:
  void Write(std::string_view, std::string_view, std::string_view) override {}
};

template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s on %s", name, qPrintable(window.objectName()));
  return widget;
}

}  // namespace

class TimetableScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void OtomatPlacesTheDemoSchoolAndShowsTheResult() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    std::vector<std::string> messages;
    QString remaining_shown;
    QString placed_shown;
    bool otomat_enabled_after = false;
    orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      if (form == "TEnPassForm") {
        QTest::mouseClick(Find<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
      } else if (form == "TWarningForm") {
        messages.push_back(Find<QPlainTextEdit>(dialog, "Memo1")->toPlainText().toStdString());
        dialog.accept();
      } else if (form == "TfrmCommon") {
        QCOMPARE(Find<QLabel>(dialog, "TimeLabel")->text(), QString("00:00:00"));
        QTest::mouseClick(Find<QPushButton>(dialog, "OtoBtn"), Qt::LeftButton);
        remaining_shown = Find<QLabel>(dialog, "RemainingLabel")->text();
        placed_shown = Find<QLabel>(dialog, "PlacedLabel")->text();
        otomat_enabled_after = Find<QPushButton>(dialog, "OtoBtn")->isEnabled();
        QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
      }
      if (dialog.isVisible()) dialog.reject();
    });
    program.main_window().show();
    QVERIFY(QTest::qWaitFor([&] { return orvanta::SetIsOpen(program.data()); }));
    orvanta::demo::GenerateDemoSchool(program.data(), 6, orvanta::demo::kDefaultDemoSeed);
    const int total = orvanta::ComputeHourTotals(program.data()).total;

    QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgTeDis"),
                      Qt::LeftButton);
    orvanta::gui::SetModalHook({});

    const orvanta::HourTotals after = orvanta::ComputeHourTotals(program.data());
    QCOMPARE(after.total, total);
    QVERIFY(after.placed > 0);
    QCOMPARE(messages.size(), size_t{1});
    const std::string expected =
        after.remaining() == 0 ? std::string("Yerleşmeyen Ders Kalmadı !")
                               : "Yerleşmeyen  " + std::to_string(after.remaining()) + "  Kaldı";
    QCOMPARE(messages[0], expected);
    QCOMPARE(remaining_shown, QString::number(after.remaining()));
    QCOMPARE(placed_shown, QString::number(after.placed));
    QVERIFY(otomat_enabled_after);
  }
};

ORVANTA_GUI_TEST(TimetableScreenTest);

#include "timetable_screen_test.moc"
