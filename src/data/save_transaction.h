#pragma once

// A save of several files that lands whole or not at all, while every file keeps its own format
// (the record files carry no header that could say which save they belong to):
//
//   1. every new file is written as its name + ".tmp" and flushed to the disk;
//   2. the commit marker "save.commit" in the data root is written (through a temporary name, so
//      it exists whole or not at all); from here on the save counts as done;
//   3. each temporary file is renamed over its file, and the folders are flushed;
//   4. the marker is removed.
//
// A save cut off before step 2 leaves only temporary files, which the next open removes: the old
// files stand. One cut off after step 2 is finished by the next open (RecoverInterruptedSave),
// which renames whatever temporary files the marker names and are still there.
//
// The marker is text: the line "ORVANTA-SAVE 1", then one line per file with its path relative
// to the drive root ("/"-separated, UTF-8), then the line "END".

#include <filesystem>
#include <span>
#include <string>

#include "base/file_system.h"
#include "data/paths.h"

namespace orvanta {

inline constexpr const char* kCommitMarkerFile = "save.commit";

struct PendingFile {
  std::filesystem::path target;  // below paths.drive_root
  std::string bytes;
};

// Writes the files as described above. Throws IoError; the files are then wholly the old ones,
// or (when the failure came after the marker) wholly the new ones once the set is opened again.
void CommitFiles(const DataPaths& paths, std::span<const PendingFile> files,
                 FileSystem& file_system = RealFileSystem());

// Finishes a save whose marker is in the data root, then removes the marker; without a marker,
// removes the temporary files of prog.prg and global.prg a cut-off save left. Throws IoError.
void RecoverInterruptedSave(const DataPaths& paths, FileSystem& file_system = RealFileSystem());

// Removes the temporary files of the named files of folder that a cut-off save left behind.
// REQUIRES: no marker is pending (RecoverInterruptedSave ran first).
void RemoveLeftTemporaries(const std::filesystem::path& folder, std::span<const char* const> names,
                           FileSystem& file_system = RealFileSystem());

}  // namespace orvanta
