// The attendance and duty-print windows through their real windows, opened as a user opens them
// on the demo school: the date is set (typed, or chosen from the calendar), "Excel'e Aktar" asks
// for the file in the one workbook save dialog, and the workbook an independent reader finds
// under that name is the one the window promised: its date, its layout, its lessons and duties.

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "base/clock.h"
#include "data/program_set_io.h"
#include "demo/demo_school.h"
#include "duty/day_calendar.h"
#include "duty/duty_assignments.h"
#include "engine/auto_placement.h"
#include "engine/run_control.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui_test_registry.h"
#include "output/lesson_texts.h"
#include "window_test_helpers.h"
#include "workbook_read_back.h"

namespace {

using orvanta::gui_test::CellsHolding;
using orvanta::gui_test::CellText;
using orvanta::gui_test::Click;
using orvanta::gui_test::ClickShown;
using orvanta::gui_test::Find;
using orvanta::gui_test::Type;

class UnwatchedRun : public orvanta::RunControl {
 public:
  orvanta::RunCommand ProcessPendingInput() override { return orvanta::RunCommand::kNone; }
};

// The demo school of six classes open in the desktop program on a temporary drive, on Monday
// 7 October 2024.
struct WorkbookDemo {
  WorkbookDemo() : program(root.path().toStdString(), clock, log) {
    orvanta::gui::SetModalHook([](QDialog& dialog) {
      if (dialog.objectName() == "TEnPassForm") Click(dialog, "OkBtn");
    });
    program.main_window().show();
    QVERIFY(QTest::qWaitFor([&] { return orvanta::SetIsOpen(program.data()); }));
    orvanta::demo::GenerateDemoSchool(program.data(), 6, orvanta::demo::kDefaultDemoSeed);
  }
  orvanta::SchoolData& data() { return program.data(); }
  void PlaceAutomatically() {
    UnwatchedRun run;
    orvanta::AutoPlacement(data(), run).RunAll(0);
  }
  void ClickTile(const char* tile) {
    QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), tile), Qt::LeftButton);
  }
  // The short lesson names of the class's forms on a weekday, hour by hour from its first lesson.
  QStringList LessonsOf(const orvanta::ClssType& clss, int weekday) {
    QStringList names;
    for (int h = clss.LC1(weekday); h >= 1 && h <= clss.LC2(weekday); ++h) {
      const orvanta::CommonType* common = data().commons.Find(clss.Cm(weekday, h));
      names << (common ? QString::fromStdString(
                             orvanta::LessonTexts(data(), *common).lesson_short_name)
                       : QString());
    }
    return names;
  }

  QTemporaryDir root;
  QTemporaryDir out;
  orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
  orvanta::gui_test::SilentLog log;
  orvanta::gui::DesktopProgram program;
};

// Answers the workbook save dialog with file, as a user typing its name would.
void SaveAs(QDialog& dialog, const QString& file) {
  static_cast<QFileDialog&>(dialog).selectFile(file);
  dialog.accept();
}

QString Message(QDialog& dialog) { return Find<QPlainTextEdit>(dialog, "Memo1")->toPlainText(); }

}  // namespace

class WorkbookWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // From the class timetable's "Yoklama Fişi": a typed Tuesday, "Çift Yazdır", six classes.
  void AttendanceSheetsOfTheTypedDateTwoByTwo() {
    WorkbookDemo demo;
    demo.PlaceAutomatically();
    const orvanta::ClssType first = *demo.data().classes.begin();
    const QStringList tuesday = demo.LessonsOf(first, 2);
    QVERIFY(tuesday != demo.LessonsOf(first, 1));  // so the date typed is what decides
    const QString file = demo.out.filePath("yoklama.xlsx");
    std::vector<QString> forms;
    QString offered;
    QString day_shown;
    QString message;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const QString form = dialog.objectName();
      forms.push_back(form);
      if (form == "TfrmCommon") {
        ClickShown(dialog, "YoklamaBtn");
        ClickShown(dialog, "CloseBtn");
      } else if (form == "TYoklamaForm") {
        QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString("07.10.2024"));
        Find<QLineEdit>(dialog, "Edit1")->clear();
        Type(dialog, "Edit1", "08.10.2024");
        day_shown = Find<QLabel>(dialog, "DayLabel")->text();
        Find<QCheckBox>(dialog, "CheckBox1")->click();
        Click(dialog, "PrintBtn");
        Click(dialog, "CloseBtn");
      } else if (form == "WorkbookFileDialog") {
        offered = static_cast<QFileDialog&>(dialog).selectedFiles().value(0);
        SaveAs(dialog, file);
      } else if (form == "TWarningForm") {
        message = Message(dialog);
        dialog.accept();
      }
      if (dialog.isVisible()) dialog.reject();
    });
    demo.ClickTile("imgClDis");
    orvanta::gui::SetModalHook({});
    QCOMPARE(forms, (std::vector<QString>{"TfrmCommon", "TYoklamaForm", "WorkbookFileDialog",
                                          "TWarningForm"}));
    QCOMPARE(day_shown, QString("Salı"));
    QVERIFY2(offered.endsWith("/Yoklama Fişi.xlsx"), qPrintable(offered));
    QCOMPARE(message, QString("Aktarma tamamlandı."));

    const QJsonObject book = orvanta::gui_test::ReadWorkbookBack(file);
    QCOMPARE(orvanta::gui_test::SheetNames(book), QStringList{"YOKLAMA FİŞİ"});
    const QJsonObject sheet = orvanta::gui_test::SheetNamed(book, "YOKLAMA FİŞİ");
    QVERIFY(sheet["landscape"].toBool());
    // Six forms two by two: three blocks of 32 rows, the second form of a block to the right.
    const QStringList titles = CellsHolding(sheet, "ÖĞRENCİ GÜNLÜK YOKLAMA FİŞİ");
    QCOMPARE(titles.size(), 6);
    QVERIFY2(titles.contains("A1") && titles.contains("A33") && titles.contains("A65"),
             qPrintable(titles.join(' ')));
    QCOMPARE(CellsHolding(sheet, ": 08.10.2024").size(), 6);
    QCOMPARE(CellText(sheet, "B2"), ": " + QString::fromStdString(first.Clss.Text()));
    QStringList shown;
    for (int k = 0; k < tuesday.size(); ++k) {
      shown << CellText(sheet, QChar('B' + k) + QString("4"));
    }
    QCOMPARE(shown, tuesday);
  }

  // From the duty roster's "Yazdır": the calendar picks a later week, which holds a morning
  // duty on Tuesday for two teachers and an afternoon duty on Wednesday for one.
  void DutyWeekChosenFromTheCalendar() {
    WorkbookDemo demo;
    const orvanta::DayCalendar calendar(orvanta::CalendarDate{2024, 10, 7});
    const int tuesday = calendar.IndexOf(orvanta::CalendarDate{2024, 10, 15});
    auto teacher = demo.data().teachers.begin();
    const orvanta::TeacherType& ayse = *teacher;
    orvanta::ToggleAssignment(*teacher++, orvanta::kMorningShift, tuesday, 1);
    const orvanta::TeacherType& second = *teacher;
    orvanta::ToggleAssignment(*teacher++, orvanta::kMorningShift, tuesday, 2);
    const orvanta::TeacherType& third = *teacher;
    orvanta::ToggleAssignment(*teacher, orvanta::kAfternoonShift, tuesday + 1, 3);
    const QString file = demo.out.filePath("nobet.xlsx");
    std::vector<QString> forms;
    QString week;
    QString message;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const QString form = dialog.objectName();
      forms.push_back(form);
      if (form == "TTeDuForm") {
        Click(dialog, "PrintBtn");
        Click(dialog, "CloseBtn");
      } else if (form == "TDutyPrnForm") {
        // The roster opens on the week of the month's first day.
        QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QString("30.09.2024"));
        QTest::mouseClick(Find<QWidget>(dialog, "SpeedButton1"), Qt::LeftButton);
        week = Find<QLineEdit>(dialog, "Edit1")->text() + " - " +
               Find<QLineEdit>(dialog, "Edit2")->text();
        Click(dialog, "PrintBtn");
        Click(dialog, "CloseBtn");
      } else if (form == "TDateChoiceForm") {
        Find<QCalendarWidget>(dialog, "Calendar")->setSelectedDate(QDate(2024, 10, 16));
        dialog.accept();
      } else if (form == "WorkbookFileDialog") {
        SaveAs(dialog, file);
      } else if (form == "TWarningForm") {
        message = Message(dialog);
        dialog.accept();
      }
      if (dialog.isVisible()) dialog.reject();
    });
    demo.ClickTile("imgTeDu");
    orvanta::gui::SetModalHook({});
    QCOMPARE(forms, (std::vector<QString>{"TTeDuForm", "TDutyPrnForm", "TDateChoiceForm",
                                          "WorkbookFileDialog", "TWarningForm"}));
    QCOMPARE(week, QString("14.10.2024 - 20.10.2024"));
    QCOMPARE(message, QString("Aktarma tamamlandı."));

    const QJsonObject book = orvanta::gui_test::ReadWorkbookBack(file);
    QCOMPARE(orvanta::gui_test::SheetNames(book), (QStringList{"SABAH", "ÖĞLE"}));
    const auto name = [](const orvanta::TeacherType& t) {
      return QString::fromStdString(t.Name.Text());
    };
    const auto place = [&demo](int no) {
      return QString::fromStdString(demo.data().duties.Find(no)->Duty.Text());
    };
    const QJsonObject morning = orvanta::gui_test::SheetNamed(book, "SABAH");
    QCOMPARE(CellText(morning, "A1"), QString("NÖBET ÇİZELGESİ"));
    QCOMPARE(CellText(morning, "A3"), QString("SABAH"));
    QCOMPARE(CellText(morning, "A5"), QString("Salı"));
    QCOMPARE(CellText(morning, "C5"), name(ayse));
    QCOMPARE(CellText(morning, "D5"), place(1));
    QCOMPARE(CellText(morning, "C6"), name(second));
    QCOMPARE(CellText(morning, "D6"), place(2));
    QCOMPARE(CellText(morning, "C7"), QString());
    const QJsonObject afternoon = orvanta::gui_test::SheetNamed(book, "ÖĞLE");
    QCOMPARE(CellText(afternoon, "A3"), QString("ÖĞLE"));
    QCOMPARE(CellText(afternoon, "A5"), QString("Çarşamba"));
    QCOMPARE(CellText(afternoon, "C5"), name(third));
    QCOMPARE(CellText(afternoon, "D5"), place(3));
  }
};

ORVANTA_GUI_TEST(WorkbookWindowsTest);

#include "workbook_windows_test.moc"
