// The Qt page canvas draws where the layout measured: text boxes hold their ink, thick lines are
// thick, and the print font resolves to a face with Arial's widths where Arial is missing.

#include "gui/qt_page_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QtTest>

#include "gui_test_registry.h"

namespace {

using orvanta::gui::PrintFont;
using orvanta::gui::QtPageCanvas;

// The bounding box of the non-white pixels; null when the image is blank.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QImage BlankPage() {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

class QtPageCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void ArialResolvesToAFaceWithArialsWidths() {
    const QFont font = PrintFont("Arial", 10, false);
    const QString family = QFontInfo(font).family();
    QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));
    QFont liberation("Liberation Sans");
    liberation.setPointSize(10);
    if (family == "Liberation Sans") {
      QCOMPARE(QFontMetrics(font).horizontalAdvance("Haftalık Ders Programı"),
               QFontMetrics(liberation).horizontalAdvance("Haftalık Ders Programı"));
    }
    QVERIFY(PrintFont("Arial", 10, true).bold());
    QCOMPARE(PrintFont("Arial", 0, false).pointSize(), 8);
  }

  void TextInkStaysInsideItsMeasuredBox() {
    QImage image = BlankPage();
    QPainter painter(&image);
    QtPageCanvas canvas(painter, nullptr, image.width(), image.height(), false);
    canvas.SetFont("Arial", 12, true);
    const int width = canvas.TextWidth("ÖĞRETMEN Şİ");
    const int height = canvas.TextHeight("O");
    canvas.DrawText(50, 40, "ÖĞRETMEN Şİ");
    painter.end();
    const QRect ink = InkBox(image);
    QVERIFY(!ink.isNull());
    const QRect box(50, 40, width, height);
    // The dots of capital Ö, Ğ and İ may reach a pixel or two above the font's ascent.
    QVERIFY2(box.adjusted(-1, -2, 1, 0).contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                                     .arg(ink.x())
                                                                     .arg(ink.y())
                                                                     .arg(ink.width())
                                                                     .arg(ink.height())));
    QVERIFY(ink.width() > width / 2);
  }

  void PenWidthIsInDeviceUnitsAndTheScreenHasOnePage() {
    QImage image = BlankPage();
    QPainter painter(&image);
    QtPageCanvas canvas(painter, nullptr, image.width(), image.height(), false);
    canvas.SetPenWidth(3);
    canvas.DrawLine(100, 100, 300, 100);
    canvas.SetPenWidth(1);
    canvas.DrawLine(100, 200, 300, 200);
    canvas.NewPage();
    painter.end();
    QCOMPARE(canvas.page_count(), 1);
    int thick = 0, thin = 0;
    for (int y = 90; y < 110; ++y) thick += image.pixelColor(200, y) != Qt::white;
    for (int y = 190; y < 210; ++y) thin += image.pixelColor(200, y) != Qt::white;
    QCOMPARE(thick, 3);
    QCOMPARE(thin, 1);
    QVERIFY(!canvas.Printing());
    QCOMPARE(canvas.PageWidth(), 400);
  }
};

}  // namespace

ORVANTA_GUI_TEST(QtPageCanvasTest);

#include "qt_page_canvas_test.moc"
