/*
 * Inspects the files of a backup folder: it lists the ".zip" archives with their local
 * modification times, finds the newest file, and compares two files byte by byte. The listing
 * loops use error codes, so they stop at the first folder error but skip any entry whose type or
 * time cannot be read.
 */
#include "archive/archive_folder.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/file_local_time.h"
#include "base/io_error.h"
#include "base/turkish_text.h"

namespace orvanta {
namespace {

// Both files are read in pieces of 65536 bytes, so memory use stays the same whatever their size.
constexpr size_t kComparePiece = 64 * 1024;

bool HasArchiveExtension(const std::string& name) {
  constexpr std::string_view kExtension = ".zip";
  // Matches "backup.ZIP" as well as "backup.zip"; a name shorter than four bytes never matches.
  return name.size() >= kExtension.size() &&
         EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - kExtension.size()),
                                 kExtension);
}

std::ifstream OpenForCompare(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw IoError("Dosya açılamadı: " + PathText(file) + " (" + std::strerror(errno) + ")", file);
  }
  return in;
}

}  // namespace

std::vector<ArchiveFile> ListArchives(const std::filesystem::path& folder) {
  std::vector<ArchiveFile> archives;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entry_error;
    // An entry whose type cannot be read counts as not a regular file and is skipped.
    if (!it->is_regular_file(entry_error)) continue;
    const std::string name = PathText(it->path().filename());
    if (!HasArchiveExtension(name)) continue;
    const auto time = it->last_write_time(entry_error);
    if (entry_error) continue;  // gone since it was listed
    archives.push_back({it->path(), name, LocalTimeOf(time)});
  }
  // A listing failure ends the loop and is thrown here, so a partly built list is never returned.
  if (error) {
    throw IoError("Klasör okunamadı: " + PathText(folder) + " (" + error.message() + ")", folder);
  }
  return archives;
}

std::optional<std::filesystem::path> NewestFile(const std::filesystem::path& folder) {
  std::optional<std::filesystem::path> newest;
  std::filesystem::file_time_type newest_time{};
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entry_error;
    if (!it->is_regular_file(entry_error)) continue;
    const auto time = it->last_write_time(entry_error);
    if (entry_error) continue;
    // The first readable file is taken whatever newest_time holds; when times are equal, the file
    // met first in listing order stays.
    if (!newest || time > newest_time) {
      newest = it->path();
      newest_time = time;
    }
  }
  // A failed listing returns nothing, even when some files were already seen.
  if (error) return std::nullopt;
  return newest;
}

bool FilesIdentical(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error_a, error_b;
  const auto size_a = std::filesystem::file_size(a, error_a);
  const auto size_b = std::filesystem::file_size(b, error_b);
  // Different sizes answer false without opening either file; when a size cannot be read, the
  // contents decide.
  if (!error_a && !error_b && size_a != size_b) return false;
  std::ifstream in_a = OpenForCompare(a);
  std::ifstream in_b = OpenForCompare(b);
  std::vector<char> piece_a(kComparePiece), piece_b(kComparePiece);
  while (true) {
    in_a.read(piece_a.data(), static_cast<std::streamsize>(piece_a.size()));
    in_b.read(piece_b.data(), static_cast<std::streamsize>(piece_b.size()));
    const std::streamsize got_a = in_a.gcount(), got_b = in_b.gcount();
    if (in_a.bad() || in_b.bad()) {
      throw IoError("Dosya okunamadı: " + PathText(in_a.bad() ? a : b), in_a.bad() ? a : b);
    }
    // A count that differs means one file ended first; memcmp covers only the bytes this pass
    // read.
    if (got_a != got_b ||
        std::memcmp(piece_a.data(), piece_b.data(), static_cast<size_t>(got_a)) != 0) {
      return false;
    }
    // Both files ran out together and every piece was equal, so two empty files match on the first
    // pass.
    if (got_a == 0) return true;
  }
}

}  // namespace orvanta
