/*
 * Repairs a program set that failed to open. KeepDamagedFiles runs first and archives the set
 * folder as it stands, with prog.prg copied beside the archive, so the damaged bytes are kept
 * before anything reads or changes them. RepairUnopenedSet then reads the set with the tolerant
 * reader and runs full file maintenance. It collects the reader's notes, plus a count of class
 * lessons that maintenance dropped, into a SetRepairReport. RepairMessage turns that report into
 * one Turkish text.
 */
#include "workflows/set_repair.h"

#include <system_error>

#include "archive/archive_format.h"
#include "archive/archive_name.h"
#include "archive/make_archive.h"
#include "base/file_access.h"
#include "data/paths.h"
#include "data/write_guard.h"
#include "workflows/file_maintenance.h"

namespace orvanta {
namespace {

// The archive of the damaged files; named so that it sorts after the automatic archives of its
// day, which the retention cleaner keeps.
std::filesystem::path KeepDamagedFiles(const DataPaths& paths, const LocalDateTime& now) {
  const std::filesystem::path folder = CurrentSetFolderFromFile(paths);
  std::filesystem::create_directories(BackupFolder(folder));
  // Starting at 1 skips the first name in kSetArchiveFiles. Each other set file that is missing
  // from the folder is created empty before the folder is archived.
  for (size_t i = 1; i < kSetArchiveFiles.size(); ++i) {
    CreateEmptyFileIfMissing(ResolveFileName(folder, kSetArchiveFiles[i]));
  }
  // The prog.prg copy below reuses this path with a .prg extension, so the copy sits next to the
  // archive in the same backup folder.
  const std::string stem = "bozuk-" + AutomaticArchiveName(now);
  const std::filesystem::path archive = BackupFolder(folder) / stem;
  MakeArchive(folder, archive);
  const std::filesystem::path prog = ResolveFileName(paths.data_root, kProgFile);
  std::error_code error;
  // The error_code overload makes an unreadable data root count as "no prog.prg" rather than
  // throw. copy_file has no error_code here, so a failed copy still throws.
  if (std::filesystem::exists(prog, error)) {
    std::filesystem::copy_file(prog, std::filesystem::path(archive).replace_extension(".prg"));
  }
  return archive;
}

}  // namespace

SetRepairReport RepairUnopenedSet(SchoolData& data, const Clock& clock, const SaveStep& backup_step,
                                  const ProcessEvents& process_events) {
  // The refusal comes before any file is touched, so a read-only session leaves neither an archive
  // nor a repair behind.
  RefuseWhileReadOnly(data);
  SetRepairReport report;
  report.archive = KeepDamagedFiles(data.paths, clock.Now());
  // The tolerant reader's notes start the report, and the maintenance count is appended after
  // them.
  report.notes = OpenProgramSetTolerantly(data, clock);
  // This count is taken before maintenance and compared after it. For example, 120 before and 117
  // after gives removed = 3 and the note "3 sınıf dersi ...".
  const int class_lessons = data.commons.Count();
  FullFileMaintenance(data, backup_step, process_events);
  if (const int removed = class_lessons - data.commons.Count(); removed > 0) {
    report.notes.push_back(std::to_string(removed) +
                           " sınıf dersi, dersi ya da sınıfları artık olmadığı için silindi.");
  }
  return report;
}

std::string RepairMessage(const SetRepairReport& report) {
  std::string text = "Dosya bakımı tamamlandı. Bozuk dosyalar \"" +
                     PathText(report.archive.filename()) + "\" yedeğinde saklandı.";
  // Even with no notes the message still names the archive; a fixed "nothing to repair" line
  // replaces the list.
  if (report.notes.empty()) return text + "\nOnarılacak kayıt bulunmadı.";
  text += "\nYapılan onarımlar:";
  for (const std::string& note : report.notes) text += "\n- " + note;
  return text;
}

}  // namespace orvanta
