#pragma once

// Reads a PDF the program wrote with an independent reader, poppler's pdftotext.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace orvanta::testing {

// The text of a PDF as pdftotext reads it, page breaks as form feeds; empty when the reader
// fails.
inline std::string PdfToText(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string text;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
  return text;
}

}  // namespace orvanta::testing
