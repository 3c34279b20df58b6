#pragma once

// The page canvas on a QPainter: the screen preview paints on an image, the printer and the PDF
// writer on their paged devices. Coordinates and pen widths are the painter device's units, so a
// layout measured here fits the device it is drawn on.

#include <QFont>
#include <QPainter>

#include "output/page_canvas.h"

class QPagedPaintDevice;

namespace orvanta::gui {

// The font a print font name resolves to: the face itself when the system has it, else its
// metric-compatible replacement ("Arial" -> "Liberation Sans", "Times New Roman" -> "Liberation
// Serif", "Courier New" -> "Liberation Mono"), so texts keep the widths they were made for.
QFont PrintFont(const QString& name, int point_size, bool bold);

class QtPageCanvas : public PageCanvas {
 public:
  // painter must be active on its device and outlive the canvas. pages is the paged device
  // new pages are started on (printer, PDF writer), nullptr for the screen, where NewPage does
  // nothing. The page is width x height device units.
  QtPageCanvas(QPainter& painter, QPagedPaintDevice* pages, int width, int height, bool printing);

  void SetFont(std::string_view name, int size, bool bold) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void DrawText(int x, int y, std::string_view text) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void SetPenWidth(int width) override;
  void NewPage() override;
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  bool Printing() const override { return printing_; }

  int page_count() const { return page_count_; }

 private:
  QPainter& painter_;
  QPagedPaintDevice* pages_;
  int width_;
  int height_;
  bool printing_;
  int page_count_ = 1;
};

}  // namespace orvanta::gui
