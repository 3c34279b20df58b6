/*
 * Sends print jobs to the system printer and writes PDF files for the preview. Print makes one
 * printer document per entity for a hand program, or a single document otherwise, and each
 * document lays its pages out through QtPageCanvas on the session printer. ChoosePdfFile asks for
 * a file name through the chooser, the save dialog unless a test passes its own, and starts in the
 * desktop folder. WritePdf hands the file to WritePdfDocument and passes back its error text.
 */
#include "gui/qt_print_back_end.h"

#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>

#include "gui/desktop_folder.h"
#include "gui/modal_runner.h"
#include "gui/pdf_document.h"
#include "gui/print_page_setup.h"
#include "gui/qt_page_canvas.h"

namespace orvanta::gui {
namespace {

// One printer document: orientation first, then the fonts once the document has started.
bool PrintDocument(QPrinter& printer, const PrintRequest& request,
                   const std::vector<int>& entity_nos) {
  // The orientation must be set before painter.begin, because the document's page size is fixed
  // once painting starts. Any value other than 1 gives portrait.
  printer.setPageOrientation(request.settings.orientation == 1 ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
  // With the full page on, coordinates start at the paper's edge, so fullRectPixels below is the
  // whole sheet in printer pixels and not the printable area inside the margins.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
  QtPageCanvas canvas(painter, &printer, page.width(), page.height(), true);
  LayOutEntities(canvas, request, entity_nos);
  // The result of end() is the job's result, so a document that could not be finished counts as a
  // failed send.
  return painter.end();
}

// For example, "rapor" becomes "rapor.pdf", while "a.PDF" stays as it is because the check ignores
// case.
QString WithPdfSuffix(const QString& path) {
  return path.endsWith(".pdf", Qt::CaseInsensitive) ? path : path + ".pdf";
}

}  // namespace

QtPrintBackEnd::QtPrintBackEnd(QWidget* parent, FileChooser choose)
    : parent_(parent), choose_(std::move(choose)) {
  // A chooser passed in, as tests do, is kept and the save dialog is never built.
  if (choose_) return;
  // The lambda captures this, so it reads parent_ at the time it is called. An empty result means
  // the dialog was cancelled or returned no file.
  choose_ = [this](const QString& suggested) {
    QFileDialog dialog(parent_, "PDF Olarak Kaydet", suggested, "PDF dosyaları (*.pdf)");
    dialog.setObjectName("PdfFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(suggested);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
  };
}

std::string QtPrintBackEnd::Print(const PrintRequest& request,
                                  const std::vector<int>& entity_nos) {
  if (!PrinterInstalled()) return kNoPrinterMessage;
  QPrinter& printer = SessionPrinter();
  // Each entity of a hand program is its own printer document.
  std::vector<std::vector<int>> jobs;
  // For example, entity_nos {4, 9} gives the jobs {4} and {9}. Any other print type gives a single
  // job with an empty entity list instead of entity_nos.
  if (IsHandProgram(request.print_type)) {
    for (int no : entity_nos) jobs.push_back({no});
  } else {
    jobs.push_back({});
  }
  for (const std::vector<int>& job : jobs) {
    // The first failed document stops the loop, so later documents are not sent, while documents
    // already sent remain sent.
    if (!PrintDocument(printer, request, job)) {
      return "Yazıcıya gönderilemedi: " + printer.printerName().toStdString();
    }
  }
  return {};
}

std::string QtPrintBackEnd::ChoosePdfFile(const std::string& suggested) {
  const QString folder = QString::fromStdString(DesktopFolder().string());
  const QString chosen =
      choose_(QDir(folder).filePath(QString::fromStdString(suggested)));
  // An empty choice is passed on unchanged, as the sign of cancelling. A chosen name without the
  // extension gets ".pdf" added.
  return chosen.isEmpty() ? std::string() : WithPdfSuffix(chosen).toStdString();
}

std::string QtPrintBackEnd::WritePdf(const std::string& path, const PrintRequest& request,
                                     const std::vector<int>& entity_nos) {
  return WritePdfDocument(path, request, entity_nos).error;
}

}  // namespace orvanta::gui
