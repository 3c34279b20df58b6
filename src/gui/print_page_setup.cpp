/*
 * Keeps one high-resolution printer object for the whole session and uses it both for the printer
 * setup dialog and for sizing the preview page. With no printer installed, the preview falls back
 * to an A4 page and the setup dialog is not shown.
 */
#include "gui/print_page_setup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace orvanta::gui {

QPrinter& SessionPrinter() {
  // The function-local static is created on first use, so setup changes made in the dialog persist
  // for the session.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QSize PreviewPageSize(int orientation, double screen_dpi) {
  // Any orientation value other than 1 is treated as portrait.
  const auto direction = orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
  QSizeF inches;
  if (PrinterInstalled()) {
    QPrinter& printer = SessionPrinter();
    // The orientation is set on the shared printer itself and stays set after this call returns.
    printer.setPageOrientation(direction);
    const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
    // Page pixels divided by the printer's logical DPI give the page size in inches.
    inches = QSizeF(page.width() / double(printer.logicalDpiX()),
                    page.height() / double(printer.logicalDpiY()));
  } else {
    inches = QPageLayout(QPageSize(QPageSize::A4), direction, QMarginsF())
                 .fullRect(QPageLayout::Inch)
                 .size();
  }
  // For A4 portrait at 96 dpi: width 8.27 in × 96 rounds to 794, and height 11.69 in × 96 × 1.15 ≈
  // 1290.9, which rounds to 1291.
  return {static_cast<int>(std::lround(inches.width() * screen_dpi)),
          static_cast<int>(std::lround(inches.height() * screen_dpi * 1.15))};
}

bool ShowPrinterSetup(QWidget* parent) {
  if (!PrinterInstalled()) return false;
  QPrintDialog dialog(&SessionPrinter(), parent);
  dialog.setWindowTitle("Yazıcı Özellikleri");
  // Printing to a file is switched off in this dialog.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.exec();
  // The result is true whether the user accepted or cancelled the dialog.
  return true;
}

}  // namespace orvanta::gui
