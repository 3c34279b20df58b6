/*
 * Carries out the marker-based multi-file save and finishes a save that a crash cut off.
 * CommitFiles and RecoverInterruptedSave meet at the marker in the data root. Its lines hold
 * target paths relative to the drive root, and MarkedFiles accepts a marker only when both its
 * header and END line are present. Parent folders are collected into a set, so each one is synced
 * once per step. Temporary files are removed quietly where a second failure must not replace the
 * first error.
 */
#include "data/save_transaction.h"

#include <set>
#include <sstream>
#include <vector>

#include "base/file_access.h"
#include "base/io_error.h"

namespace orvanta {
namespace {

constexpr const char* kMarkerHeader = "ORVANTA-SAVE 1";
constexpr const char* kMarkerEnd = "END";

std::filesystem::path MarkerFile(const DataPaths& paths) {
  return paths.data_root / kCommitMarkerFile;
}

std::string RelativeText(const DataPaths& paths, const std::filesystem::path& file) {
  // The generic form uses "/" separators, and its UTF-8 bytes are copied one by one: a drive root
  // /d and target /d/data/prog.prg give "data/prog.prg".
  const std::u8string text = file.lexically_relative(paths.drive_root).generic_u8string();
  return std::string(text.begin(), text.end());
}

std::string MarkerText(const DataPaths& paths, std::span<const PendingFile> files) {
  std::string text = std::string(kMarkerHeader) + "\n";
  for (const PendingFile& file : files) text += RelativeText(paths, file.target) + "\n";
  return text + kMarkerEnd + "\n";
}

// The files a marker names; empty when the marker is not whole (it then never took effect).
std::vector<std::filesystem::path> MarkedFiles(const DataPaths& paths, const std::string& text) {
  std::istringstream in(text);
  std::string line;
  // A text without the exact header line names no files.
  if (!std::getline(in, line) || line != kMarkerHeader) return {};
  std::vector<std::filesystem::path> files;
  while (std::getline(in, line)) {
    if (line == kMarkerEnd) return files;
    // Each line is joined back onto the drive root, reversing RelativeText.
    files.push_back(paths.drive_root / std::filesystem::u8path(line));
  }
  // Reaching the end without END means the list is incomplete, so nothing from it is renamed.
  return {};
}

std::set<std::filesystem::path> FoldersOf(std::span<const PendingFile> files) {
  std::set<std::filesystem::path> folders;
  for (const PendingFile& file : files) folders.insert(file.target.parent_path());
  return folders;
}

void SyncFolders(const std::set<std::filesystem::path>& folders, FileSystem& file_system) {
  for (const auto& folder : folders) file_system.SyncFolder(folder);
}

void RemoveQuietly(const std::filesystem::path& file, FileSystem& file_system) {
  // Only IoError is swallowed; any other exception still propagates.
  try {
    file_system.Remove(file);
  } catch (const IoError&) {  // left for the next open
  }
}

void WriteTemporaries(std::span<const PendingFile> files, FileSystem& file_system) {
  try {
    for (const PendingFile& file : files) {
      file_system.WriteDurably(TemporaryFileOf(file.target), file.bytes);
    }
  } catch (const IoError&) {
    // On the first failure every temporary of the set is removed, then the original error is
    // rethrown; the target files were never touched.
    for (const PendingFile& file : files) RemoveQuietly(TemporaryFileOf(file.target), file_system);
    throw;
  }
}

void RenameIfPresent(const std::filesystem::path& target, FileSystem& file_system) {
  const std::filesystem::path temporary = TemporaryFileOf(target);
  std::error_code error;
  // A failed existence check counts as absent. A recovery that was itself cut off may already have
  // renamed some temporaries, so those are skipped.
  if (std::filesystem::exists(temporary, error)) file_system.Rename(temporary, target);
}

}  // namespace

void CommitFiles(const DataPaths& paths, std::span<const PendingFile> files,
                 FileSystem& file_system) {
  // Taken before writing so that the same folder set is synced after the temporaries and again
  // after the renames.
  const std::set<std::filesystem::path> folders = FoldersOf(files);
  WriteTemporaries(files, file_system);
  // The temporaries' folder entries must be on disk before the marker makes the save count as
  // done.
  SyncFolders(folders, file_system);
  WriteFileAtomically(MarkerFile(paths), MarkerText(paths, files), file_system);
  // A failure from here on leaves the marker in place, so the next open finishes the remaining
  // renames.
  for (const PendingFile& file : files)
    file_system.Rename(TemporaryFileOf(file.target), file.target);
  SyncFolders(folders, file_system);
  // The marker goes only after the renames are synced; removing it earlier could lose renames
  // while nothing would redo them.
  file_system.Remove(MarkerFile(paths));
  file_system.SyncFolder(paths.data_root);
}

void RecoverInterruptedSave(const DataPaths& paths, FileSystem& file_system) {
  const std::filesystem::path marker = MarkerFile(paths);
  // A marker temporary means the atomic marker write never completed, so the save never took
  // effect and the file is dropped.
  RemoveQuietly(TemporaryFileOf(marker), file_system);
  if (const std::optional<std::string> text = ReadFileIfPresent(marker)) {
    std::set<std::filesystem::path> folders;
    // An incomplete marker yields no files; it is then simply removed.
    for (const auto& file : MarkedFiles(paths, *text)) {
      RenameIfPresent(file, file_system);
      folders.insert(file.parent_path());
    }
    SyncFolders(folders, file_system);
    file_system.Remove(marker);
    file_system.SyncFolder(paths.data_root);
  }
  static constexpr const char* kProg[] = {"prog.prg"};
  static constexpr const char* kGlobal[] = {"global.prg"};
  // Runs after any marker is handled, as RemoveLeftTemporaries requires.
  RemoveLeftTemporaries(paths.data_root, kProg, file_system);
  RemoveLeftTemporaries(paths.maker_folder, kGlobal, file_system);
}

void RemoveLeftTemporaries(const std::filesystem::path& folder, std::span<const char* const> names,
                           FileSystem& file_system) {
  for (const char* name : names) {
    const std::filesystem::path temporary = TemporaryFileOf(folder / name);
    std::error_code error;
    // Unlike RemoveQuietly, a failed removal here throws IoError to the caller.
    if (std::filesystem::exists(temporary, error)) file_system.Remove(temporary);
  }
}

}  // namespace orvanta
