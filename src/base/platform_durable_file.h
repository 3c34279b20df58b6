#pragma once

// The operating-system calls that make a write durable. Everything else about files is standard
// C++; these are the only calls that differ between Windows and POSIX.

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta::platform {

// Creates or truncates file, writes bytes and flushes them to the disk (fsync / _commit).
// Returns an empty string on success, else the operating system's text.
std::string WriteAndSync(const std::filesystem::path& file, std::string_view bytes);

// Flushes the folder's entries to the disk. Returns an empty string on success, else the
// operating system's text. On Windows the file system journals names itself: nothing to do.
std::string SyncFolder(const std::filesystem::path& folder);

}  // namespace orvanta::platform
