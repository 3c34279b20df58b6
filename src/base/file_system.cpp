/*
 * Puts the platform's durable write and folder sync, and the standard rename and remove, behind
 * FileSystem, turning each error text or error code into an IoError named after the file.
 */
#include "base/file_system.h"

#include <system_error>

#include "base/io_error.h"
#include "base/platform_durable_file.h"

namespace orvanta {
namespace {

[[noreturn]] void Throw(const char* what, const std::filesystem::path& file,
                        const std::string& system_text) {
  throw IoError(std::string(what) + ": " + PathText(file) + " (" + system_text + ")", file);
}

class OsFileSystem : public FileSystem {
 public:
  void WriteDurably(const std::filesystem::path& file, std::string_view bytes) override {
    const std::string error = platform::WriteAndSync(file, bytes);
    if (!error.empty()) Throw("Dosya yazılamadı", file, error);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    // A failed rename names the destination in its message.
    if (error) Throw("Dosya yazılamadı", to, error.message());
  }
  void Remove(const std::filesystem::path& file) override {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) Throw("Dosya silinemedi", file, error.message());
  }
  // On Windows the platform call does nothing, so this cannot throw there.
  void SyncFolder(const std::filesystem::path& folder) override {
    const std::string error = platform::SyncFolder(folder);
    if (!error.empty()) Throw("Klasör diske yazılamadı", folder, error);
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  // A function-local static, built once on first call in a thread-safe way, so every caller shares
  // one object.
  static OsFileSystem file_system;
  return file_system;
}

}  // namespace orvanta
