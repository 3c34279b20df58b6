/*
 * Writes error-log lines without ever throwing. ErrorLine composes the text, AppendErrorLine
 * converts it to Windows-1254 with CR LF and appends it, and ReplaceFileContent overwrites a whole
 * file. Both writers go through WriteBytes, which swallows every failure.
 */
#include "log/error_log_file.h"

#include <fstream>

#include "base/cp1254.h"
#include "log/log_time_text.h"

namespace orvanta::log {
namespace {

void WriteBytes(const std::filesystem::path& file, std::ios::openmode mode,
                std::string_view bytes) noexcept {
  try {
    // Binary mode writes "\r\n" unchanged. Opening with app creates a missing file, and trunc
    // empties an existing one.
    std::ofstream out(file, std::ios::binary | std::ios::out | mode);
    // A failed open or write only leaves the stream in a failed state; the catch covers anything
    // that does throw.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  } catch (...) {
  }
}

}  // namespace

std::string ErrorLine(const LocalDateTime& now, std::string_view source, std::string_view file_name,
                      std::string_view error) {
  // For example: "DateTime:<time>; Source:FileWrite; FileName:x.log; Error:5;".
  std::string line = "DateTime:" + ErrorLineTime(now);
  line.append("; Source:").append(source);
  line.append("; FileName:").append(file_name);
  line.append("; Error:").append(error).append(";");
  return line;
}

void AppendErrorLine(const std::filesystem::path& error_file, const LocalDateTime& now,
                     std::string_view source, std::string_view file_name,
                     std::string_view error) noexcept {
  try {
    // The catch here also covers the string building and the Windows-1254 conversion, which run
    // before WriteBytes.
    WriteBytes(error_file, std::ios::app,
               Utf8ToCp1254(ErrorLine(now, source, file_name, error)) + "\r\n");
  } catch (...) {
  }
}

void ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes) noexcept {
  WriteBytes(file, std::ios::trunc, bytes);
}

}  // namespace orvanta::log
