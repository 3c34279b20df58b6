// Teacher assignment through its real window: from the main screen's tile, a double click on the
// class lesson gives it the selected teacher, a second teacher follows an "E" in "BİRDEN FAZLA
// ÖĞRETMEN", and the class-lesson file holds both once the screen has closed.

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/event_log.h"
#include "base/clock.h"
#include "data/list_operations.h"
#include "data/recount.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui/model_grid_widget.h"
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

// One lesson given to one class, and two teachers: the smallest school to assign in.
void EnterSchool(orvanta::SchoolData& data) {
  using namespace orvanta;
  LessonType lesson = SetDefaults(data.lessons);
  lesson.Lesson.SetText("MATEMATİK");
  lesson.SLesson.SetText("MAT");
  lesson.Wl = 2;
  lesson.Lf(1) = 2;
  Insert(data, lesson);
  ClssType clss = SetDefaults(data.classes);
  clss.Clss.SetText("9A");
  Insert(data, clss);
  for (const char* name : {"AYŞE KAYA", "MEHMET ÖZ"}) {
    TeacherType teacher = SetDefaults(data.teachers);
    teacher.Name.SetText(name);
    Insert(data, teacher);
  }
  CommonType common = SetDefaults(data.commons);
  common.Le = lesson.No;
  common.Wl = 2;
  common.LF = lesson.Lf;
  common.CX = 1;
  common.CN(1) = clss.No;
  Insert(data, common);
  RecountAll(data);
}

void DoubleClickRow(orvanta::gui::ModelGridWidget& grid, int row) {
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect({row, 1}).center());
}

}  // namespace

class AssignmentWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void AssignsATeacherAndTheFileHoldsIt() {
    QTemporaryDir root;
    orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
    SilentLog log;
    std::vector<std::string> shown;
    int listed_for_teacher = -1;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const std::string form = dialog.objectName().toStdString();
      shown.push_back(form);
      if (form == "TTeLeForm") {
        auto* teachers = Find<orvanta::gui::ModelGridWidget>(dialog, "TeacherGrid");
        auto* commons = Find<orvanta::gui::ModelGridWidget>(dialog, "CommonGrid");
        // The second teacher, then a double click on the class lesson of 9A.
        QTest::mouseClick(teachers->viewport(), Qt::LeftButton, {},
                          teachers->CellRect({2, 1}).center());
        DoubleClickRow(*commons, 1);
        listed_for_teacher =
            Find<orvanta::gui::ModelGridWidget>(dialog, "TeLeGrid")->model()->RowCount();
        // The first teacher as well, after "E" in "BİRDEN FAZLA ÖĞRETMEN".
        QTest::mouseClick(teachers->viewport(), Qt::LeftButton, {},
                          teachers->CellRect({1, 1}).center());
        DoubleClickRow(*commons, 1);
        QVERIFY(Find<QPushButton>(dialog, "DelBtn")->isEnabled());
        QTest::mouseClick(Find<QPushButton>(dialog, "CloseBtn"), Qt::LeftButton);
      }
      if (form == "TOnePlusForm") {
        auto* answer = Find<QLineEdit>(dialog, "Edit1");
        QCOMPARE(answer->text(), QString("H"));
        QVERIFY(!Find<QPushButton>(dialog, "OkBtn")->isEnabled());
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_E);  // a lower-case "e" replaces the "H"
        QCOMPARE(answer->text(), QString("E"));
        QTest::mouseClick(Find<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
      }
      if (dialog.isVisible()) dialog.accept();
    });

    {
      orvanta::gui::DesktopProgram program(root.path().toStdString(), clock, log);
      program.main_window().show();
      QVERIFY(QTest::qWaitFor([&] { return !shown.empty(); }));
      EnterSchool(program.data());
      QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgTeLe"),
                        Qt::LeftButton);
    }
    orvanta::gui::SetModalHook({});
    QCOMPARE(shown, (std::vector<std::string>{"TEnPassForm", "TTeLeForm", "TOnePlusForm"}));
    QCOMPARE(listed_for_teacher, 2);  // the title row and the class lesson

    const std::filesystem::path set =
        std::filesystem::path(root.path().toStdString()) / "Quillen" / "Orvanta" / "01";
    std::ifstream in(set / "common.prg", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    QCOMPARE(bytes.size(), sizeof(orvanta::CommonType));
    orvanta::CommonType common;
    std::memcpy(&common, bytes.data(), sizeof common);
    QCOMPARE(common.TX, 2);
    QCOMPARE(common.TN(1), 2);  // MEHMET ÖZ
    QCOMPARE(common.TN(2), 1);  // AYŞE KAYA
  }
};

ORVANTA_GUI_TEST(AssignmentWindowTest);

#include "assignment_window_test.moc"
