// The new-table window opened from the main window's "Yeni Tablo" tile: its boxes start clear at
// every opening, and "Kapalı Alanları Sil" with "Tamam" opens a teacher's closed slot.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "data/list_operations.h"
#include "gui/desktop_program.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui_test_registry.h"
#include "tables/dump_form.h"

namespace {

// Discards every log line.
class SilentLog : public orvanta::EventLog {
 public:
  void Write(std::string_view, std::string_view, std::string_view) override {}
};

// Ends the whole run through qFatal, naming the control and its window, when no child of that type
// and name exists, so callers never get null.
template <typename Widget>
Widget* Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s on %s", name, qPrintable(window.objectName()));
  return widget;
}

void Click(QWidget& window, const char* button) {
  QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

}  // namespace

class NewTableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The dump form is opened twice: the first time CheckBox2 is ticked and OkBtn opens a closed
  // teacher slot, the second time the boxes are only checked and the form is cancelled.
  void BoxesStartClearAndClosedSlotsOpen() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    std::vector<std::string> shown;
    std::vector<bool> boxes_clear;
    bool tick = true;
    bool checked = false;

    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TEnPassForm" || form == "TWarningForm") return Click(dialog, "OkBtn");
      if (form != orvanta::TDumpForm::kFormName) return dialog.reject();
      bool clear = true;
      // Records for each opening whether every box listed in kBoxes is unchecked.
      for (const auto& box : orvanta::TDumpForm::kBoxes) {
        clear = clear && !Find<QCheckBox>(dialog, box.component)->isChecked();
      }
      boxes_clear.push_back(clear);
      if (!tick) return Click(dialog, "CancelBtn");
      auto* box = Find<QCheckBox>(dialog, "CheckBox2");
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // the indicator
      checked = box->isChecked();
      Click(dialog, "OkBtn");
    });
    orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
    program.main_window().show();
    QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));

    // The teacher is inserted after startup with slot (2, 3) closed, so the dump form has a closed
    // slot to open.
    orvanta::SchoolData& data = program.data();
    orvanta::TeacherType teacher = orvanta::SetDefaults(data.teachers);
    teacher.Name.SetText("AYŞE DEMİR");
    teacher.Mv(2, 3) = false;
    orvanta::Insert(data, teacher);

    auto* tile = Find<orvanta::gui::MenuTile>(program.main_window(), "imgDump");
    QTest::mouseClick(tile, Qt::LeftButton);
    // The first opening has finished inside the click, and slot (2, 3) must be open again.
    QVERIFY(data.teachers.Find(teacher.No)->Mv(2, 3));
    tick = false;
    // The second opening must show the boxes clear even though CheckBox2 was ticked the time
    // before.
    QTest::mouseClick(tile, Qt::LeftButton);
    orvanta::gui::SetModalHook({});

    QVERIFY(checked);
    QCOMPARE(boxes_clear, (std::vector<bool>{true, true}));
    // Each opening reaches the hook once, so the form name appears exactly twice.
    QCOMPARE(std::count(shown.begin(), shown.end(), std::string("TDumpForm")), 2);
    program.main_window().close();
  }
};

ORVANTA_GUI_TEST(NewTableWindowTest);

#include "new_table_window_test.moc"
