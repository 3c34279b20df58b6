#include "base/file_access.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/io_error.h"

namespace orvanta {
namespace {

std::string SystemText() { return std::strerror(errno); }

[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& file,
                          const std::string& system_text) {
  throw IoError(what + ": " + PathText(file) + " (" + system_text + ")", file);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    const std::string system_text = SystemText();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    ThrowIo("Dosya açılamadı", file, system_text);
  }
  std::string bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) ThrowIo("Dosya okunamadı", file, SystemText());
  bytes.resize(static_cast<size_t>(size));
  in.seekg(0, std::ios::beg);
  if (size > 0 && !in.read(bytes.data(), size)) ThrowIo("Dosya okunamadı", file, SystemText());
  return bytes;
}

std::filesystem::path TemporaryFileOf(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileSystem& file_system) {
  const std::filesystem::path temporary = TemporaryFileOf(file);
  try {
    file_system.WriteDurably(temporary, bytes);
    file_system.Rename(temporary, file);
  } catch (const IoError&) {
    try {
      file_system.Remove(temporary);
    } catch (const IoError&) {  // the next open of the set removes it
    }
    throw;
  }
  const std::filesystem::path folder = file.parent_path();
  file_system.SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

std::string WithStartReplaced(const std::filesystem::path& file, std::string_view bytes) {
  std::string content = ReadFileIfPresent(file).value_or(std::string());
  if (content.size() < bytes.size()) content.resize(bytes.size());
  content.replace(0, bytes.size(), bytes);
  return content;
}

void OverwriteFileStart(const std::filesystem::path& file, std::string_view bytes) {
  WriteFileAtomically(file, WithStartReplaced(file, bytes));
}

void CreateEmptyFileIfMissing(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) return;
  std::ofstream out(file, std::ios::binary);
  if (!out) ThrowIo("Dosya oluşturulamadı", file, SystemText());
}

std::filesystem::path ResolveFileName(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path exact = folder / std::filesystem::u8path(name);
  std::error_code error;
  if (std::filesystem::exists(exact, error)) return exact;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::u8string candidate = it->path().filename().u8string();
    if (SameIgnoringCase(std::string_view(reinterpret_cast<const char*>(candidate.data()),
                                          candidate.size()),
                         name)) {
      return it->path();
    }
  }
  return exact;
}

}  // namespace orvanta
