/*
 * Runs the Python reader script on a saved workbook and parses the JSON it prints, so tests see
 * the file through a reader other than the writer.
 */
#include "output/workbook_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace orvanta::testing {

nlohmann::json ReadWorkbookBack(const std::filesystem::path& file) {
  const std::string command = std::string(ORVANTA_PYTHON) + " " + ORVANTA_OUTPUT_TEST_DIR +
                              "/read_workbook.py '" + file.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << text;
  // On failure the result is null, so callers that index into it find no sheets.
  if (status != 0) return nullptr;
  return nlohmann::json::parse(text);
}

// The pointer points into book and stays valid only while book lives. When two sheets share a
// name, the first one is returned.
const nlohmann::json* SheetNamed(const nlohmann::json& book, const std::string& name) {
  for (const nlohmann::json& sheet : book["sheets"]) {
    if (sheet["name"] == name) return &sheet;
  }
  return nullptr;
}

}  // namespace orvanta::testing
