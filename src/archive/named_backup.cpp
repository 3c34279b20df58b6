/*
 * Checks backup names and makes a named archive. The chosen file name goes into the option record,
 * and that record is written before MakeArchive packs the set from the files on disk.
 */
#include "archive/named_backup.h"

#include <string>

#include "archive/make_archive.h"
#include "data/program_set_io.h"

namespace orvanta {

bool IsValidBackupName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos;
}

std::filesystem::path MakeNamedArchive(SchoolData& data, const std::filesystem::path& folder,
                                       std::string_view name) {
  const std::string file_name = std::string(name) + ".zip";
  data.option.last_backup_name().SetText(file_name);
  WriteOptionRecord(data);
  // u8path reads the name as UTF-8, so non-ASCII names map onto the file system path unchanged.
  const std::filesystem::path archive = folder / std::filesystem::u8path(file_name);
  MakeArchive(data.set_folder, archive);
  return archive;
}

}  // namespace orvanta
