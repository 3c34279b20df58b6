// The duty screens through their real windows: from the roster a user defines a duty place,
// puts a teacher on duty with a double click, and the record files hold both once the program
// has closed.

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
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

class DutyWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void PutsATeacherOnDutyAtANewPlace() {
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
    std::map<std::string, std::function<void(QDialog&)>> answers;
    answers["TEnPassForm"] = [](QDialog& dialog) { Click(dialog, "OkBtn"); };
    answers["TDutyForm"] = [](QDialog& dialog) {
      Type(dialog, "Edit1", "bahçe");
      Type(dialog, "Edit2", "bhç");
      Click(dialog, "SaveBtn");
      Click(dialog, "CloseBtn");
    };
    answers["TTeDuForm"] = [](QDialog& dialog) {
      Click(dialog, "DutyPrn");
      auto* roster = Find<orvanta::gui::ModelGridWidget>(dialog, "Grid2");
      const QPoint monday = roster->CellRect({1, 3}).center();
      QTest::mouseDClick(roster->viewport(), Qt::LeftButton, {}, monday);
      Click(dialog, "CloseBtn");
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
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgTeDu"),
                        Qt::LeftButton);
    }
    orvanta::gui::SetModalHook({});
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TTeDuForm", "TDutyForm"}));

    const std::filesystem::path set =
        std::filesystem::path(root.path().toStdString()) / "Quillen" / "Orvanta" / "01";
    QCOMPARE(ShortStringAt(ReadFile(set / "duty.prg"), 8), orvanta::ShortStringRaw("BAHÇE"));
    // The week shown starts on Monday 30 September 2024, day 64 of the calendar that starts on
    // 29 July; dt[shift 1, day 64] holds the place's No.
    QCOMPARE(Int32At(ReadFile(set / "teacher.prg"), 2860 + 63 * 4), 1);
  }
};

ORVANTA_GUI_TEST(DutyWindowsTest);

#include "duty_windows_test.moc"
