#include "output/workbook_file.h"

#include <atomic>
#include <system_error>

#include "base/io_error.h"
#include "base/platform_process.h"
#include "output/xlsx_writer.h"

namespace orvanta::output {

namespace {

void RemoveQuietly(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file) {
  static std::atomic<int> counter = 0;
  const std::string tag =
      std::to_string(platform::CurrentProcessId()) + "-" + std::to_string(counter.fetch_add(1));
  std::filesystem::path name = file;
  name.replace_filename("~" + file.stem().string() + "." + tag + ".tmp");
  return name;
}

void SaveXlsx(const Workbook& workbook, const std::filesystem::path& file) {
  const std::filesystem::path temporary = TemporaryNameBeside(file);
  const std::string failure = WriteXlsxFile(workbook, temporary);
  if (!failure.empty()) {
    RemoveQuietly(temporary);
    throw WorkbookError("Çalışma kitabı yazılamadı: " + PathText(file) + " (" + failure + ")",
                        file);
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    RemoveQuietly(temporary);
    throw WorkbookError(
        "Çalışma kitabı kaydedilemedi: " + PathText(file) + " (" + error.message() + ")", file);
  }
}

}  // namespace orvanta::output
