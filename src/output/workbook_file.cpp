/*
 * Saves a workbook so that its final name only ever points at a finished file. SaveXlsx checks the
 * folder, has WriteXlsxFile write a temporary sibling, and renames that onto the target.
 * SaveWorkbook picks the format from the extension; for .xls it saves a temporary .xlsx through
 * SaveXlsx, has the converter turn it into a temporary .xls, deletes the .xlsx and renames the
 * .xls into place. Every failure path removes the temporaries it made and throws WorkbookError
 * carrying the target path.
 */
#include "output/workbook_file.h"

#include <atomic>
#include <cctype>
#include <system_error>

#include "base/io_error.h"
#include "base/platform_process.h"
#include "output/xlsx_writer.h"

namespace orvanta::output {

namespace {

void RemoveWorkbookQuietly(const std::filesystem::path& file) {
  // Errors are ignored because this only runs as cleanup, and the file may not exist.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

// Gives the finished temporary file its name; on failure the temporary file goes.
void MoveWorkbookInPlace(const std::filesystem::path& temporary,
                         const std::filesystem::path& file) {
  std::error_code error;
  // Both paths are in the same folder; std::filesystem::rename replaces an earlier file of the
  // target name.
  std::filesystem::rename(temporary, file, error);
  if (!error) return;
  RemoveWorkbookQuietly(temporary);
  throw WorkbookError(
      "Çalışma kitabı kaydedilemedi: " + PathText(file) + " (" + error.message() + ")", file);
}

// The most common failure, said in the user's words before the writer is started.
void RequireWorkbookFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  // An empty parent means a bare name in the current directory. The error-code overload returns
  // false on failure, so an unreadable folder is reported as not found.
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
  throw WorkbookError("Çalışma kitabı yazılamadı: " + PathText(file) +
                          " (klasör bulunamadı: " + PathText(folder) + ")",
                      file);
}

}  // namespace

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file) {
  // Shared by all calls in the process and atomic, so concurrent saves get distinct numbers; the
  // process id keeps them apart across processes.
  static std::atomic<int> counter = 0;
  const std::string tag =
      std::to_string(platform::CurrentProcessId()) + "-" + std::to_string(counter.fetch_add(1));
  std::filesystem::path name = file;
  // For example, "/a/Okul.xlsx" on the first call in process 42 gives "/a/~Okul.42-0.tmp".
  name.replace_filename("~" + file.stem().string() + "." + tag + ".tmp");
  return name;
}

WorkbookFormat FormatOfName(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // ".XLS" and ".Xls" give kXls; a name without an extension gives kXlsx.
  return extension == ".xls" ? WorkbookFormat::kXls : WorkbookFormat::kXlsx;
}

void SaveWorkbook(const Workbook& workbook, const std::filesystem::path& file,
                  XlsConverter& converter) {
  RequireWorkbookFolder(file);
  if (FormatOfName(file) == WorkbookFormat::kXlsx) return SaveXlsx(workbook, file);
  // Refused before any file is written.
  if (!converter.Available()) throw WorkbookError(kXlsNeedsOfficeMessage, file);
  // Each call takes a new counter value, so the two names differ, e.g. "~Okul.42-3.xlsx" and
  // "~Okul.42-4.xls".
  const std::filesystem::path xlsx = TemporaryNameBeside(file).replace_extension(".xlsx");
  const std::filesystem::path xls = TemporaryNameBeside(file).replace_extension(".xls");
  SaveXlsx(workbook, xlsx);
  const std::string failure = converter.Convert(xlsx, xls);
  // The intermediate .xlsx goes whether or not the conversion succeeded.
  RemoveWorkbookQuietly(xlsx);
  if (!failure.empty()) {
    RemoveWorkbookQuietly(xls);
    throw WorkbookError("Çalışma kitabı Excel 2003 biçimine dönüştürülemedi: " + PathText(file) +
                            " (" + failure + ")",
                        file);
  }
  MoveWorkbookInPlace(xls, file);
}

void SaveXlsx(const Workbook& workbook, const std::filesystem::path& file) {
  RequireWorkbookFolder(file);
  const std::filesystem::path temporary = TemporaryNameBeside(file);
  const std::string failure = WriteXlsxFile(workbook, temporary);
  if (!failure.empty()) {
    RemoveWorkbookQuietly(temporary);
    throw WorkbookError("Çalışma kitabı yazılamadı: " + PathText(file) + " (" + failure + ")",
                        file);
  }
  MoveWorkbookInPlace(temporary, file);
}

}  // namespace orvanta::output
