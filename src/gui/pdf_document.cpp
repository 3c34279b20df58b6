/*
 * Writes the document through a QPdfWriter set to an A4 page with no margins. The page is painted
 * by the same LayOutEntities routine through a QtPageCanvas sized to the whole page in device
 * pixels, and the pages written and any error are reported back.
 */
#include "gui/pdf_document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "gui/qt_page_canvas.h"

namespace orvanta::gui {

PdfResult WritePdfDocument(const std::string& path, const PrintRequest& request,
                           const std::vector<int>& entity_nos) {
  PdfResult result;
  // A print type without a layout fails before any file is opened.
  if (!HasLayout(request.print_type)) {
    result.error = PrintTypeMissingMessage(request.print_type);
    return result;
  }
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(kPdfDotsPerInch);
  writer.setCreator("Orvanta");
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4),
      request.settings.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&writer)) {
    result.error = "PDF dosyası yazılamadı: " + path;
    return result;
  }
  // fullRectPixels at kPdfDotsPerInch gives the whole page in the same units the writer's
  // resolution was set to.
  const QRect page = writer.pageLayout().fullRectPixels(kPdfDotsPerInch);
  QtPageCanvas canvas(painter, &writer, page.width(), page.height(), true);
  LayOutEntities(canvas, request, entity_nos);
  // The page count is read from the canvas after painting ends, and a failed end reports the same
  // message as a failed begin.
  result.written = painter.end();
  result.pages = canvas.page_count();
  if (!result.written) result.error = "PDF dosyası yazılamadı: " + path;
  return result;
}

}  // namespace orvanta::gui
