// The print dialog and the preview through their real windows: on the demo school a secretary
// opens the teacher timetable, presses "Yazdır", looks at the preview, mistypes a margin, and
// saves the hand program and the teachers' list sheet as PDF files that a PDF reader can read.

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "base/clock.h"
#include "data/program_set_io.h"
#include "demo/demo_school.h"
#include "gui/desktop_program.h"
#include "gui/main_window.h"
#include "gui/menu_tile.h"
#include "gui/modal_runner.h"
#include "gui/print_page_widget.h"
#include "gui_test_registry.h"
#include "window_test_helpers.h"

namespace {

using orvanta::gui_test::Click;
using orvanta::gui_test::ClickShown;
using orvanta::gui_test::Find;
using orvanta::gui_test::Type;

// The text pdftotext reads from a PDF file; empty when it cannot.
QString PdfText(const QString& path) {
  // The "-layout" flag keeps the page's columns in place, and "-" sends the text to standard
  // output, which is read whole after the process ends. A run longer than 30 seconds counts as a
  // failure, like a nonzero exit.
  QProcess reader;
  reader.start("pdftotext", {"-layout", path, "-"});
  if (!reader.waitForFinished(30000) || reader.exitCode() != 0) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// Pixels of the page image that are darker than the silver surround: the drawn text and lines.
int InkPixels(const QImage& image) {
  // Counts every pixel whose gray value is below 100 of 255. The preview test asks for more than
  // 500, so a blank or nearly blank page fails.
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) ++ink;
    }
  }
  return ink;
}

// The demo school opened in the desktop program on a temporary drive.
struct DemoProgram {
  // Members are built in declaration order, so root, clock and log exist before program receives
  // the temporary path. The demo school is generated only after the set is open, with six classes
  // and the default seed.
  DemoProgram() : program(root.path().toStdString(), clock, log) {
    // This hook answers only the password form shown at startup. Each test replaces it with its
    // own hook before opening a tile.
    orvanta::gui::SetModalHook([](QDialog& dialog) {
      if (dialog.objectName() == "TEnPassForm") Click(dialog, "OkBtn");
    });
    program.main_window().show();
    // The demo school is written into the open data, so generating it before the set opens would
    // have nothing to fill.
    QVERIFY(QTest::qWaitFor([&] { return orvanta::SetIsOpen(program.data()); }));
    orvanta::demo::GenerateDemoSchool(program.data(), 6, orvanta::demo::kDefaultDemoSeed);
  }
  // The click runs the whole chain of modal dialogs through the current hook. When it returns,
  // every dialog has closed and the captured values are final.
  void OpenTeacherTimetable() {
    QTest::mouseClick(Find<orvanta::gui::MenuTile>(program.main_window(), "imgTeDis"),
                      Qt::LeftButton);
  }
  std::string FirstTeacher() { return program.data().teachers.begin()->Name.Text(); }

  QTemporaryDir root;
  orvanta::FixedClock clock{orvanta::LocalDateTime{2024, 10, 7, 9, 0, 0, 0}};
  orvanta::gui_test::SilentLog log;
  orvanta::gui::DesktopProgram program;
};

// Clicks each radio in the group whose text matches caption exactly. When no caption matches,
// nothing is clicked and no error is raised.
void ChooseRadio(QDialog& dialog, const char* group, const char* caption) {
  for (auto* button : Find<QGroupBox>(dialog, group)->findChildren<QRadioButton*>()) {
    if (button->text() == caption) QTest::mouseClick(button, Qt::LeftButton);
  }
}

}  // namespace

class PrintWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The hook walks the timetable frame, then the print dialog, then the preview. In the preview it
  // reads the caption, grid and page ink, then applies a bad margin and records the error box
  // text.
  void YazdirOnTheTeacherTimetableShowsThePreview() {
    DemoProgram demo;
    QString caption;
    bool list_visible = false;
    int ink = 0;
    QString error;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const QString form = dialog.objectName();
      if (form == "TfrmCommon") {
        ClickShown(dialog, "PrintBtn");
        ClickShown(dialog, "CloseBtn");
      } else if (form == "TProgPrnForm") {
        // With the default choice (the hand program), the second radio group must be shown; the
        // PDF test checks that the list sheet hides it.
        QVERIFY(Find<QGroupBox>(dialog, "RadioGroup2")->isVisible());
        Click(dialog, "PrintBtn");
        Click(dialog, "CloseBtn");
      } else if (form == "TPreviewForm") {
        caption = dialog.windowTitle();
        list_visible = Find<QWidget>(dialog, "Grid1")->isVisible();
        ink = InkPixels(Find<orvanta::gui::PrintPageWidget>(dialog, "PrintPage")->image());
        // Clearing first makes the typed text replace the shown margin instead of being appended
        // to it.
        Find<QLineEdit>(dialog, "Edit1")->clear();
        // The second character is the letter O, so the field holds no integer and "Uygula" must
        // raise the error box.
        Type(dialog, "Edit1", "1O");
        Click(dialog, "ApplyBtn");
        Click(dialog, "CloseBtn");
      } else if (form == "ErrorBox") {
        error = static_cast<QMessageBox&>(dialog).text();
        dialog.accept();
      }
      // Any dialog still open after its branch, including forms with no branch, is rejected so its
      // modal call returns and the click cannot hang.
      if (dialog.isVisible()) dialog.reject();
    });
    demo.OpenTeacherTimetable();
    // Clearing the hook keeps later dialogs from running a lambda that refers to this test's
    // locals.
    orvanta::gui::SetModalHook({});
    QCOMPARE(caption, QString("BASKI ÖN İZLEME"));
    QVERIFY(list_visible);
    QVERIFY2(ink > 500, qPrintable(QString::number(ink)));
    QCOMPARE(error, QString("'1O' geçerli bir tam sayı değil."));
    // Nothing of the refused "Uygula" was stored.
    QCOMPARE(demo.program.data().option.left_margin(1), 10);
  }

  // The print dialog prints twice, first the hand program and then the list sheet. Before each
  // press, next_pdf is set so the nested file dialog saves each print to its own file.
  void PdfWritesTheHandProgramAndTheListSheet() {
    DemoProgram demo;
    QTemporaryDir out;
    const QString hand_pdf = out.filePath("el.pdf");
    const QString sheet_pdf = out.filePath("carsaf.pdf");
    QString next_pdf;
    std::vector<QString> forms;
    orvanta::gui::SetModalHook([&](QDialog& dialog) {
      const QString form = dialog.objectName();
      forms.push_back(form);
      if (form == "TfrmCommon") {
        ClickShown(dialog, "PrintBtn");
        ClickShown(dialog, "CloseBtn");
      } else if (form == "TProgPrnForm") {
        // The file dialog opens inside the PrintBtn click, so the target must be chosen before
        // pressing.
        next_pdf = hand_pdf;
        Click(dialog, "PrintBtn");
        ChooseRadio(dialog, "RadioGroup1", "Çarşaf Liste");
        QVERIFY(!Find<QGroupBox>(dialog, "RadioGroup2")->isVisible());
        next_pdf = sheet_pdf;
        Click(dialog, "PrintBtn");
        Click(dialog, "CloseBtn");
      } else if (form == "TPreviewForm") {
        Click(dialog, "btnPDF");
        Click(dialog, "CloseBtn");
      } else if (form == "TPrnChForm") {
        ChooseRadio(dialog, "RadioGroup1", "Seçim");
        Click(dialog, "OkBtn");
      } else if (form == "PdfFileDialog") {
        static_cast<QFileDialog&>(dialog).selectFile(next_pdf);
        dialog.accept();
      }
      if (dialog.isVisible()) dialog.reject();
    });
    demo.OpenTeacherTimetable();
    orvanta::gui::SetModalHook({});

    // An empty result from PdfText fails the check, which prints the first 400 characters of what
    // was read.
    const QString hand = PdfText(hand_pdf);
    QVERIFY2(hand.contains("Haftalık Ders Programı"), qPrintable(hand.left(400)));
    QVERIFY2(hand.contains(QString::fromStdString(demo.FirstTeacher())), qPrintable(hand.left(800)));
    const QString sheet = PdfText(sheet_pdf);
    QVERIFY2(sheet.contains("ÖĞRETMENLERİN HAFTALIK DERS"), qPrintable(sheet.left(400)));
    // The list sheet asks no range question; the hand program asked one.
    QCOMPARE(std::count(forms.begin(), forms.end(), QString("TPrnChForm")), 1);
  }
};

ORVANTA_GUI_TEST(PrintWindowsTest);

#include "print_windows_test.moc"
