/*
 * Renders a preview page once into an image and paints that image on every repaint. ShowDocument
 * sizes the page from the session printer through PreviewPageSize and adds a silver border. It
 * lays out either the document or the missing-layout text with a QtPageCanvas that has no page
 * device, then fixes the widget to the image's size so the surrounding scroll area can scroll it.
 */
#include "gui/print_page_widget.h"

#include <QPainter>

#include "gui/print_page_setup.h"
#include "gui/qt_page_canvas.h"

namespace orvanta::gui {
namespace {

constexpr int kSurround = 16;  // pixels of silver around the page

}  // namespace

PrintPageWidget::PrintPageWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("PrintPage");
}

void PrintPageWidget::ShowDocument(const PrintRequest& request, const std::string& missing_text) {
  const double dpi = logicalDpiX();
  const QSize page = PreviewPageSize(request.settings.orientation, dpi);
  // The image is the page plus kSurround on each side; for example, a 794×1291 page gives an
  // 826×1323 image.
  image_ = QImage(page + QSize(2 * kSurround, 2 * kSurround), QImage::Format_RGB32);
  // The image measures fonts at the screen's resolution, as the window would.
  const int dots_per_metre = static_cast<int>(dpi / 0.0254 + 0.5);
  image_.setDotsPerMeterX(dots_per_metre);
  image_.setDotsPerMeterY(dots_per_metre);
  image_.fill(QColor(192, 192, 192));
  QPainter painter(&image_);
  // After the translation, the page's top-left corner is (0, 0) for everything drawn afterwards.
  painter.translate(kSurround, kSurround);
  painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // With no paged device, the layout's NewPage calls return without doing anything, so all drawing
  // lands on this one image.
  QtPageCanvas canvas(painter, nullptr, page.width(), page.height(), false);
  if (missing_text.empty()) {
    LayOutDocument(canvas, request);
  } else {
    canvas.SetFont("Arial", 12, true);
    // The text is centred across the full page width at one third of the page height.
    canvas.DrawCentredText(0, page.width(), page.height() / 3, missing_text);
  }
  // Painting is ended before the widget takes the image's size and schedules a repaint.
  painter.end();
  setFixedSize(image_.size());
  update();
}

void PrintPageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The image is drawn unscaled from the widget's top-left corner.
  painter.drawImage(0, 0, image_);
}

}  // namespace orvanta::gui
