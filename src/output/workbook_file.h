#pragma once

// Saving a workbook as a file. A file appears under its name only when it is complete: it is
// written under a temporary name in the same folder and then renamed, so a failure leaves the
// folder as it was (an earlier file of that name included).

#include <filesystem>
#include <stdexcept>
#include <string>

#include "output/workbook.h"
#include "output/xls_converter.h"

namespace orvanta::output {

// A workbook could not be saved. The message is Turkish, names the file and says why.
class WorkbookError : public std::runtime_error {
 public:
  WorkbookError(const std::string& message, std::filesystem::path file)
      : std::runtime_error(message), file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

inline constexpr const char* kXlsNeedsOfficeMessage =
    "Excel 2003 (*.xls) biçiminde kaydetmek için bilgisayarda LibreOffice kurulu olmalıdır. "
    "LibreOffice'i kurun ya da \"Excel 2007 ve sonrası\" (*.xlsx) biçimini seçin.";

enum class WorkbookFormat { kXlsx, kXls };

// The format a file name asks for: .xls (in any case) the older one, any other name .xlsx.
WorkbookFormat FormatOfName(const std::filesystem::path& file);

// Saves workbook in the format its name asks for. The older format is written as .xlsx and
// converted by converter; when it is not available, throws WorkbookError with
// kXlsNeedsOfficeMessage before anything is written. Throws WorkbookError.
// REQUIRES: the workbook has at least one sheet.
void SaveWorkbook(const Workbook& workbook, const std::filesystem::path& file,
                  XlsConverter& converter = SystemXlsConverter());

// Writes workbook as an Office Open XML workbook (.xlsx) to file, whatever its extension.
// Throws WorkbookError. REQUIRES: the workbook has at least one sheet.
void SaveXlsx(const Workbook& workbook, const std::filesystem::path& file);

// A name beside file for writing before the rename: same folder, starts with "~", unique within
// this process.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file);

}  // namespace orvanta::output
