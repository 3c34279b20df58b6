#pragma once

// Writes a printed document straight into a PDF file, without a printer: A4 in the print type's
// orientation, at a printer's resolution, laid out by the same routines as the preview and the
// printer. Needs a QGuiApplication. The header is free of Qt, so the command-line tool can
// include it beside its own libraries.

#include <string>
#include <vector>

#include "output/print_document.h"

namespace orvanta::gui {

// The resolution of the PDF page, the device units the layout measures in.
inline constexpr int kPdfDotsPerInch = 600;

struct PdfResult {
  bool written = false;
  int pages = 0;
  std::string error;  // Turkish, when not written
};

// Hand programs: one entity after the other in one file, a new page before every entity but the
// first. Other print types: their whole document, entity_nos ignored. An existing file is
// replaced. path is UTF-8.
PdfResult WritePdfDocument(const std::string& path, const PrintRequest& request,
                           const std::vector<int>& entity_nos);

}  // namespace orvanta::gui
