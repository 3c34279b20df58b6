/*
 * Draws layout output with a QPainter, either on the preview's image or on a printer's pages.
 * PrintFont picks its fonts and substitutes a metric-compatible Liberation face when the requested
 * family is not installed, so text measures close to the original font. Callers give the top of a
 * text line, and the canvas counts the pages it starts on a paged device.
 */
#include "gui/qt_page_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>

#include "gui/qt_text.h"

namespace orvanta::gui {
namespace {

// The match is case-insensitive; a name with no pair yields an empty string.
QString MetricCompatibleFace(const QString& name) {
  static const std::pair<const char*, const char*> kFaces[] = {
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Arial Narrow", "Liberation Sans Narrow"}};
  for (const auto& [face, replacement] : kFaces) {
    if (name.compare(QLatin1String(face), Qt::CaseInsensitive) == 0) return replacement;
  }
  return {};
}

}  // namespace

QFont PrintFont(const QString& name, int point_size, bool bold) {
  QFont font(name);
  // A size of zero or less becomes 8 points.
  font.setPointSize(point_size > 0 ? point_size : 8);
  font.setBold(bold);
  // QFontInfo reports the family actually matched; if it equals the requested name, the font is
  // used as it is. If Arial is not installed, for example, the reported family differs and
  // Liberation Sans is tried.
  if (QFontInfo(font).family().compare(name, Qt::CaseInsensitive) == 0) return font;
  const QString replacement = MetricCompatibleFace(name);
  // Names without a pair are left to Qt's own font substitution.
  if (!replacement.isEmpty()) font.setFamily(replacement);
  return font;
}

QtPageCanvas::QtPageCanvas(QPainter& painter, QPagedPaintDevice* pages, int width, int height,
                           bool printing)
    : painter_(painter), pages_(pages), width_(width), height_(height), printing_(printing) {
  // Every canvas starts with a black pen one unit wide.
  SetPenWidth(1);
}

void QtPageCanvas::SetFont(std::string_view name, int size, bool bold) {
  painter_.setFont(PrintFont(ToQString(name), size, bold));
}

int QtPageCanvas::TextWidth(std::string_view text) {
  return painter_.fontMetrics().horizontalAdvance(ToQString(text));
}

// The height depends only on the current font, not on the text.
int QtPageCanvas::TextHeight(std::string_view) { return painter_.fontMetrics().height(); }

void QtPageCanvas::DrawText(int x, int y, std::string_view text) {
  // y is the top of the line, so the ascent is added to reach the baseline: ascent 13 at y = 100
  // draws on baseline 113.
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQString(text));
}

void QtPageCanvas::DrawLine(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void QtPageCanvas::SetPenWidth(int width) {
  QPen pen(Qt::black);
  pen.setWidth(width);
  painter_.setPen(pen);
}

void QtPageCanvas::NewPage() {
  // Without a paged device, no page is started and page_count_ stays unchanged.
  if (pages_ == nullptr) return;
  pages_->newPage();
  ++page_count_;
}

}  // namespace orvanta::gui
