// The pay settings dialogs through their real windows, opened from the pay sheet: what is typed
// reaches the teacher, what is clicked reaches option.ts2.

#include <QCheckBox>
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

namespace {

using orvanta::gui::ModelGridWidget;
using namespace orvanta::gui_test;

// One clock serves both the school built on disk and the program that later opens it.
const orvanta::FixedClock kPayClock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};

// Writes a set with one teacher to disk before any program runs, so the pay sheet has a teacher to
// show.
void MakeSchoolWithOneTeacher(const QString& root) {
  orvanta::SchoolData data(root.toStdString());
  orvanta::OpenProgramSet(data, kPayClock);
  orvanta::TeacherType teacher = orvanta::SetDefaults(data.teachers);
  teacher.Name.SetText("AYŞE KAYA");
  orvanta::Insert(data, teacher);
  orvanta::SaveAll(data);
}

// Opens the pay sheet from the main screen's tile; on_dialog answers every window shown and
// returns whether it handled it (the others are closed). inspect sees the program's data once
// the pay sheet has closed.
std::vector<std::string> RunPaySheet(const QString& root,
                                     const std::function<bool(QDialog&)>& on_dialog,
                                     const std::function<void(orvanta::SchoolData&)>& inspect) {
  SilentLog log;
  std::vector<std::string> shown;
  // The password dialog is answered here before on_dialog is asked, so on_dialog only needs to
  // return false for it; OkBtn has already hidden it, so it is not rejected.
  orvanta::gui::SetModalHook([&](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    if (shown.back() == "TEnPassForm") Click(dialog, "OkBtn");
    if (!on_dialog(dialog) && dialog.isVisible()) dialog.reject();
  });
  {
    orvanta::gui::DesktopProgram program(root.toStdString(), kPayClock, log);
    program.main_window().show();
    // The tile is clicked only if the password dialog appeared, which marks the end of startup.
    if (QTest::qWaitFor([&] { return !shown.empty(); })) {
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgAdditionalCourses"),
                        Qt::LeftButton);
    }
    // inspect runs while the program still owns its data, right after the tile click has returned
    // with every dialog closed.
    inspect(program.data());
  }
  orvanta::gui::SetModalHook({});
  return shown;
}

// A single click first makes the cell current, then the double click acts on it.
void DoubleClickCell(QDialog& dialog, const char* grid_name, int row, int column) {
  auto* grid = Find<ModelGridWidget>(dialog, grid_name);
  const QPoint at = grid->CellRect({row, column}).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Selecting the old text first makes the typed text replace it instead of adding to it.
void Retype(QDialog& dialog, const char* field, const QString& text) {
  Find<QLineEdit>(dialog, field)->selectAll();
  Type(dialog, field, text);
}

}  // namespace

class PaySettingsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialogs open inside each other: HesapBtn runs THesapForm, whose FieldsBtn runs TFieldForm,
  // so each branch below runs while the one before it waits in its click.
  void TeacherSettingsReachTheTeacher() {
    QTemporaryDir root;
    MakeSchoolWithOneTeacher(root.path());
    const auto answer = [](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      if (form == "TPlDisForm") Click(dialog, "HesapBtn");
      if (form == "THesapForm") {
        Retype(dialog, "Edit1", "18");
        Click(dialog, "FieldsBtn");
        Click(dialog, "CloseBtn");
      }
      if (form == "TFieldForm") {
        DoubleClickCell(dialog, "Grid", 5, 1);  // "X Hesap Alan", category 21
        Click(dialog, "CloseBtn");
      }
      // This second TPlDisForm check runs only after THesapForm has closed, and it closes the pay
      // sheet.
      if (form == "TPlDisForm") Click(dialog, "CloseBtn");
      return form != "TEnPassForm";
    };
    int32_t quota = 0;
    int32_t extra_lesson_category = 0;
    const auto shown = RunPaySheet(root.path(), answer, [&](orvanta::SchoolData& data) {
      // The typed 18 lands in the teacher's PX1(1), and the chosen category 21 lands in PX2(1).
      quota = data.teachers.At(0).PX1(1);
      extra_lesson_category = data.teachers.At(0).PX2(1);
    });
    QCOMPARE(shown,
             (std::vector<std::string>{"TEnPassForm", "TPlDisForm", "THesapForm", "TFieldForm"}));
    QCOMPARE(quota, 18);
    QCOMPARE(extra_lesson_category, 21);
  }

  // PuanBtn opens TPlPuanForm, whose PropertiesBtn opens TPlDefEditForm, and GlbBtn then opens
  // TGlbOptionForm; their choices must be found in the pay settings file after the program is
  // gone.
  void SheetViewAndOptionsReachOptionTs2() {
    QTemporaryDir root;
    MakeSchoolWithOneTeacher(root.path());
    const auto shown = RunPaySheet(
        root.path(),
        [](QDialog& dialog) {
          const std::string form = dialog.objectName().toStdString();
          if (form == "TPlDisForm") {
            Click(dialog, "PuanBtn");
            Click(dialog, "GlbBtn");
            Click(dialog, "CloseBtn");
          }
          if (form == "TPlPuanForm") {
            DoubleClickCell(dialog, "RowGrid", 12, 3);  // "Belletmenlik" leaves the program columns
            Click(dialog, "PropertiesBtn");
            Click(dialog, "CloseBtn");
          }
          if (form == "TPlDefEditForm") {
            Retype(dialog, "Edit3", "Blt");
            Click(dialog, "OkBtn");
          }
          if (form == "TGlbOptionForm") {
            QTest::mouseClick(Find<QCheckBox>(dialog, "RadioGroup1_1"), Qt::LeftButton);
            Click(dialog, "OkBtn");
          }
          return form != "TEnPassForm";
        },
        [](orvanta::SchoolData&) {});
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TPlDisForm", "TPlPuanForm",
                                              "TPlDefEditForm", "TGlbOptionForm"}));
    // A fresh SchoolData on the same root is opened only to learn where the pay settings file
    // lies.
    orvanta::SchoolData data(root.path().toStdString());
    orvanta::OpenProgramSet(data, kPayClock);
    const std::string bytes = ReadFile(data.PaySettingsFile());
    // 560 + 136 × 12 = 2192 is where the record of row 12 starts, the row double-clicked above;
    // byte 3 of it is read after the double click in column 3, and offset 121 holds the Edit3
    // text.
    constexpr size_t kBelletmenlik = 560 + 136 * 12;
    QCOMPARE(int(static_cast<unsigned char>(bytes[kBelletmenlik + 3])), 0);
    QCOMPARE(ShortStringAt(bytes, kBelletmenlik + 121), std::string("Blt"));
    // Clicking RadioGroup1_1 leaves 1 in the 32-bit value at byte 444.
    QCOMPARE(Int32At(bytes, 444), 1);
  }
};

ORVANTA_GUI_TEST(PaySettingsWindowsTest);

#include "pay_settings_windows_test.moc"
