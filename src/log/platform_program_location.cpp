/*
 * Finds the running program's file, from the module name on Windows and from /proc/self/exe
 * elsewhere, and returns its folder and its name without extension as UTF-8.
 */
#include <system_error>
#include <vector>

#include "log/program_location.h"
#include "base/utf8_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvanta::log {
namespace {

std::optional<std::filesystem::path> ProgramFile() {
#ifdef _WIN32
  // The buffer grows until the whole name fits; names may be longer than MAX_PATH.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length of 0 means the call failed.
    if (length == 0) return std::nullopt;
    // A length equal to the buffer size means the name was cut off; for example, a 300-character
    // name in a 260-character buffer retries with 520.
    if (length < buffer.size()) return std::filesystem::path(buffer.data(), buffer.data() + length);
    buffer.resize(buffer.size() * 2);
  }
#else
  std::error_code error;
  std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return file;
#endif
}

}  // namespace

std::optional<ProgramLocation> CurrentProgramLocation() {
  const std::optional<std::filesystem::path> file = ProgramFile();
  // A path without a file name gives no location.
  if (!file || !file->has_filename()) return std::nullopt;
  return ProgramLocation{file->parent_path(), PathToUtf8(file->stem())};
}

}  // namespace orvanta::log
