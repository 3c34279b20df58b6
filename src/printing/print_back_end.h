#pragma once

// Where the preview sends a document to paper or to a PDF file. The desktop program implements
// it with the system's printers and a PDF writer; tests record what would have been printed.

#include <string>
#include <vector>

#include "output/print_document.h"

namespace orvanta {

class PrintBackEnd {
 public:
  virtual ~PrintBackEnd() = default;

  // Prints on the current printer. Hand programs: one printer document per entity of
  // entity_nos, in order; other print types: their whole document as one printer document.
  // Returns an empty text on success, else the Turkish reason nothing (more) was printed.
  virtual std::string Print(const PrintRequest& request, const std::vector<int>& entity_nos) = 0;

  // Asks where to save the PDF; empty when the user cancelled. suggested is a file name.
  virtual std::string ChoosePdfFile(const std::string& suggested) = 0;
  // Writes the document as one PDF file (a new page before every entity but the first). Returns
  // an empty text on success, else the Turkish reason.
  virtual std::string WritePdf(const std::string& path, const PrintRequest& request,
                               const std::vector<int>& entity_nos) = 0;
};

}  // namespace orvanta
