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

// Discards every log write.
class SilentLog : public orvanta::EventLog {
 public:
  void Write(std::string_view, std::string_view, std::string_view) override {}
};

// A missing control stops the whole process with qFatal, naming the control and its window.
template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s on %s", name, qPrintable(window.objectName()));
  return widget;
}

// What a user saw after pressing one run button of the teacher timetable screen on a new demo
// school of six classes.
struct SeenAfterRun {
  int total = 0;
  orvanta::HourTotals after;
  std::vector<std::string> messages;
  QString remaining_shown;
  QString placed_shown;
  bool button_enabled_after = false;
};

// Runs one button press on a fresh demo school and records what the user saw. If the set does not
// open in time, it returns with total 0, so the caller's total check fails.
SeenAfterRun PressOnTheTimetableScreen(const char* button) {
  QTemporaryDir root;
  orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
  SilentLog log;
  SeenAfterRun seen;
  orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
  // The hook is set before the window is shown, so the password form at startup is answered.
  orvanta::gui::SetModalHook([&](QDialog& dialog) {
    const std::string form = dialog.objectName().toStdString();
    if (form == "TEnPassForm") {
      QTest::mouseClick(Find<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
    } else if (form == "TWarningForm") {
      // Each warning shown during the run adds its memo text; the caller expects exactly one.
      seen.messages.push_back(Find<QPlainTextEdit>(dialog, "Memo1")->toPlainText().toStdString());
      dialog.accept();
    } else if (form == "TfrmCommon") {
      // A timer that does not start at zero only logs a warning; it does not fail the test.
      if (Find<QLabel>(dialog, "TimeLabel")->text() != QString("00:00:00")) {
        qWarning("the timer does not start at 00:00:00");
      }
      // The run ends inside this click, so the labels read next show the final counts.
      QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
      seen.remaining_shown = Find<QLabel>(dialog, "RemainingLabel")->text();
      seen.placed_shown = Find<QLabel>(dialog, "PlacedLabel")->text();
      seen.button_enabled_after = Find<QPushButton>(dialog, button)->isEnabled();
      QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
    }
    if (dialog.isVisible()) dialog.reject();
  });
  program.main_window().show();
  if (!QTest::qWaitFor([&] { return orvanta::SetIsOpen(program.data()); })) return seen;
  orvanta::demo::GenerateDemoSchool(program.data(), 6, orvanta::demo::kDefaultDemoSeed);
  // The total is taken before the run. The caller compares it with the total after the run, so
  // placing must change what is placed, never the number of hours.
  seen.total = orvanta::ComputeHourTotals(program.data()).total;

  QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgTeDis"),
                    Qt::LeftButton);
  // Cleared before seen and button go out of scope; a later dialog would otherwise call a lambda
  // that refers to them.
  orvanta::gui::SetModalHook({});
  seen.after = orvanta::ComputeHourTotals(program.data());
  return seen;
}

// With remaining 0 this gives "Yerleşmeyen Ders Kalmadı !". With remaining 16 it gives
// "Yerleşmeyen  16  Kaldı", with two spaces on each side of the number.
std::string ResultMessage(const orvanta::HourTotals& totals) {
  return totals.remaining() == 0 ? std::string("Yerleşmeyen Ders Kalmadı !")
                                 : "Yerleşmeyen  " + std::to_string(totals.remaining()) + "  Kaldı";
}

}  // namespace

class TimetableScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void OtomatPlacesTheDemoSchoolAndShowsTheResult() { RunsAndShowsTheResult("OtoBtn"); }
  // The completion search works on the program as it stands, here on a school with nothing
  // placed but its fixed lesson.
  void TamamlaPlacesTheDemoSchoolAndShowsTheResult() { RunsAndShowsTheResult("CompleteBtn"); }

 private:
  void RunsAndShowsTheResult(const char* button) {
    const SeenAfterRun seen = PressOnTheTimetableScreen(button);
    QVERIFY(seen.total > 0);
    QCOMPARE(seen.after.total, seen.total);
    QVERIFY(seen.after.placed > 0);
    QCOMPARE(seen.messages.size(), size_t{1});
    QCOMPARE(seen.messages[0], ResultMessage(seen.after));
    QCOMPARE(seen.remaining_shown, QString::number(seen.after.remaining()));
    QCOMPARE(seen.placed_shown, QString::number(seen.after.placed));
    // The run button must be usable again once the run has finished.
    QVERIFY(seen.button_enabled_after);
  }
};

ORVANTA_GUI_TEST(TimetableScreenTest);

#include "timetable_screen_test.moc"
