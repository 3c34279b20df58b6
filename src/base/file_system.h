#pragma once

// The file operations a save is built from, behind an interface so that tests can make them fail
// after a given number of operations (a power cut or a killed process between two steps). Each
// operation either completes or throws IoError; the real one makes what it wrote durable before
// it returns.

#include <filesystem>
#include <string_view>

namespace orvanta {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates or truncates file, writes bytes and flushes them to the disk. Throws IoError; the
  // file may then hold part of the bytes.
  virtual void WriteDurably(const std::filesystem::path& file, std::string_view bytes) = 0;
  // Replaces to by from in one step. Throws IoError.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes file; a missing file is no error. Throws IoError.
  virtual void Remove(const std::filesystem::path& file) = 0;
  // Makes the folder's entries (new names, renames) durable. Throws IoError.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The operating system's file system. Thread-safe.
FileSystem& RealFileSystem();

}  // namespace orvanta
