/*
 * Packs a program set into one compressed archive. SetFiles lists the set's files from
 * kSetArchiveFiles, skipping its first entry, and HeaderOf measures them into a size header.
 * MakeArchive stores that header to the sizes file, then streams the header and each file's bytes
 * through a ZlibFileWriter into a temporary file. That file is renamed onto the archive name at
 * the end. Any failure on the way removes the temporary file and rethrows, so the archive name
 * only receives data through that final rename.
 */
#include "archive/make_archive.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive_format.h"
#include "archive/zlib_file_writer.h"
#include "base/file_access.h"
#include "base/io_error.h"

namespace orvanta {
namespace {

// Files are copied through one buffer of this many bytes (64 KiB), so memory does not grow with
// file size.
constexpr size_t kCopyPiece = 64 * 1024;

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& file,
                                 const std::string& system_text) {
  throw IoError(std::string(what) + ": " + PathText(file) + " (" + system_text + ")", file);
}

std::vector<std::filesystem::path> SetFiles(const std::filesystem::path& set_folder) {
  std::vector<std::filesystem::path> files;
  // Starts at 1 because entry 0 of kSetArchiveFiles is the file that receives the header itself,
  // not a file to pack.
  for (size_t i = 1; i < kSetArchiveFiles.size(); ++i) {
    files.push_back(ResolveFileName(set_folder, kSetArchiveFiles[i]));
  }
  return files;
}

ArchiveHeader HeaderOf(const std::vector<std::filesystem::path>& files) {
  ArchiveHeader header{};
  // Slot 1 holds the header's own byte count and slot i + 2 the size of files[i]; the unpacker
  // refuses an archive whose slot 1 differs from kArchiveHeaderBytes.
  header.sizes(1) = kArchiveHeaderBytes;
  for (size_t i = 0; i < files.size(); ++i) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(files[i], error);
    if (error) ThrowFileError("Yedeklenecek dosya okunamadı", files[i], error.message());
    // Sizes are stored as int32_t, so a larger file cannot be described; it is refused before the
    // sizes file or the archive is touched.
    if (size > INT32_MAX) ThrowFileError("Yedeklenecek dosya çok büyük", files[i], "2 GB üstü");
    header.sizes(static_cast<int>(i) + 2) = static_cast<int32_t>(size);
  }
  return header;
}

// Copies exactly size bytes of the file into the stream: the header promised that many.
void CopyInto(ZlibFileWriter& writer, const std::filesystem::path& file, std::uintmax_t size) {
  std::ifstream in(file, std::ios::binary);
  if (!in) ThrowFileError("Yedeklenecek dosya açılamadı", file, std::strerror(errno));
  std::vector<char> piece(kCopyPiece);
  while (size > 0) {
    const size_t want = static_cast<size_t>(std::min<std::uintmax_t>(size, piece.size()));
    if (!in.read(piece.data(), static_cast<std::streamsize>(want))) {
      ThrowFileError("Yedeklenecek dosya okunamadı", file, "dosya yedekleme sırasında değişti");
    }
    writer.Write({piece.data(), want});
    size -= want;
  }
}

}  // namespace

void MakeArchive(const std::filesystem::path& set_folder, const std::filesystem::path& archive) {
  const std::vector<std::filesystem::path> files = SetFiles(set_folder);
  const ArchiveHeader header = HeaderOf(files);
  const std::string header_bytes(reinterpret_cast<const char*>(&header), sizeof(header));
  // The sizes file is rewritten before the archive is made.
  WriteFileAtomically(ResolveFileName(set_folder, kSizesFile), header_bytes);

  // The archive is built next to its final name under ".tmp", so a reader never sees a
  // half-written archive at that name.
  std::filesystem::path temporary = archive;
  temporary += ".tmp";
  try {
    ZlibFileWriter writer(temporary);
    writer.Write(header_bytes);
    for (size_t i = 0; i < files.size(); ++i) {
      // Each file is copied by the size the header recorded, not its size now. CopyInto throws if
      // the file has become shorter; bytes added since the measurement are left out.
      CopyInto(writer, files[i],
               static_cast<std::uintmax_t>(header.sizes(static_cast<int>(i) + 2)));
    }
    writer.Finish();
    std::error_code error;
    std::filesystem::rename(temporary, archive, error);
    if (error) ThrowFileError("Yedek dosyası yazılamadı", archive, error.message());
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

}  // namespace orvanta
