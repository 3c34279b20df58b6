/*
 * Builds, lists, checks and copies pay snapshots: archives of the set's files named
 * "DD.MM.YYYY.rar" after a date text, kept in one folder. The date is read back from the fixed
 * places before the extension, and the listing sorts by it. Saving first refuses a read-only set,
 * then stores the name in the option record, runs the caller's save and packs the set folder.
 * Sending a ready archive first unpacks it into a scratch folder and reads every list there. Only
 * then is it copied in through a temporary file, and its name is remembered and written.
 */
#include "paysheet/pay_snapshots.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "archive/make_archive.h"
#include "archive/restore_archive.h"
#include "base/file_local_time.h"
#include "base/io_error.h"
#include "base/turkish_text.h"
#include "base/utf8_path.h"
#include "data/program_set_io.h"
#include "data/record_file.h"
#include "data/write_guard.h"
#include "duty/duty_assignments.h"

namespace orvanta {
namespace {

// Compared without regard to ASCII case, so ".RAR" files are listed too.
constexpr std::string_view kSnapshotExtension = ".rar";
constexpr size_t kDateTextLength = 10;  // "DD.MM.YYYY"

// The name must be longer than the extension, so a file named only ".rar" is not a snapshot.
bool HasSnapshotExtension(std::string_view name) {
  return name.size() > kSnapshotExtension.size() &&
         EqualsIgnoringAsciiCase(name.substr(name.size() - kSnapshotExtension.size()),
                                 kSnapshotExtension);
}

// An existing folder is not an error: create_directories then reports no error and nothing
// happens.
void CreatePaySnapshotFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw IoError("Klasör oluşturulamadı: " + PathText(folder) + " (" + error.message() + ")",
                  folder);
  }
}

// Newest date first; names without a date after all dated ones, by name.
bool PaySnapshotListedBefore(const ArchiveFile& a, const ArchiveFile& b) {
  // Parsed once per side; a name without a readable date gives nullopt and takes the later
  // branches.
  const auto date_a = PaySnapshotDate(a.name);
  const auto date_b = PaySnapshotDate(b.name);
  // Both dated on different days: the larger day serial sorts first, so the newest comes first.
  if (date_a && date_b && DaySerial(*date_a) != DaySerial(*date_b)) {
    return DaySerial(*date_a) > DaySerial(*date_b);
  }
  // Exactly one side dated: the dated one sorts first. Both undated, or both on the same day, fall
  // through to plain byte order of the names.
  if (date_a.has_value() != date_b.has_value()) return date_a.has_value();
  return a.name < b.name;
}

// Changes only the in-memory option record; the callers decide when it is written.
void RememberPaySnapshot(SchoolData& data, const std::string& name) {
  data.option.last_backup_name().SetText(name);
}

// Copies source to target through a temporary name, so that target is whole or untouched.
void CopyPaySnapshotWhole(const std::filesystem::path& source,
                          const std::filesystem::path& target) {
  // The partial copy lies beside the target, so the rename stays in one folder and replaces the
  // target in one step.
  std::filesystem::path partial = target;
  partial += ".tmp";
  std::error_code error;
  std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing,
                             error);
  // The rename runs only after a complete copy. On either failure the partial file is removed
  // before throwing, so no ".tmp" is left behind.
  if (!error) std::filesystem::rename(partial, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw IoError("Dosya kopyalanamadı: " + PathText(source) + " -> " + PathText(target) + " (" +
                      error.message() + ")",
                  target);
  }
}

}  // namespace

std::string PayDateText(const CalendarDate& date) {
  char text[16];
  // Each valid date part fills its width, giving 10 characters. The 16-byte buffer gives room to
  // spare, and snprintf cuts longer text instead of writing past the end.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

std::string MondayDateText(const CalendarDate& date) {
  // Steps back Weekday(date) - 1 days on the day serial. A date whose Weekday is 4 moves back 3
  // days, to the day whose Weekday is 1.
  return PayDateText(DateOfSerial(DaySerial(date) - (Weekday(date) - 1)));
}

std::string PaySnapshotName(std::string_view date_text) {
  return std::string(date_text) + std::string(kSnapshotExtension);
}

std::optional<CalendarDate> PaySnapshotDate(std::string_view file_name) {
  const size_t dot = file_name.rfind('.');
  // The last dot ends the date text, so at least 10 characters must precede it. For
  // "DD.MM.YYYY.rar" the dot sits at 10 and the text starts at 0.
  if (dot == std::string_view::npos || dot < kDateTextLength) return std::nullopt;
  const std::string text(file_name.substr(dot - kDateTextLength, kDateTextLength));
  // The fixed places: DD at 0, MM at 3, YYYY at 6, dots between.
  if (text[2] != '.' || text[5] != '.') return std::nullopt;
  CalendarDate date;
  // The dot checks only fix the layout; ParseDateText still decides whether the numbers form a
  // real date.
  if (!ParseDateText(text, date)) return std::nullopt;
  return date;
}

std::vector<ArchiveFile> ListPaySnapshots(const std::filesystem::path& folder) {
  std::vector<ArchiveFile> files;
  std::error_code error;
  // A missing folder yields an empty list, not an error.
  if (!std::filesystem::exists(folder, error)) return files;
  // The loop stops as soon as construction or increment sets error. The throw after the loop then
  // reports it, and a partly gathered list is discarded.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entry_error;
    // Entry-level failures only skip that entry; they never stop the listing.
    if (!it->is_regular_file(entry_error)) continue;
    const std::string name = PathText(it->path().filename());
    if (!HasSnapshotExtension(name)) continue;
    const auto time = it->last_write_time(entry_error);
    if (entry_error) continue;  // gone since it was listed
    files.push_back({it->path(), name, LocalTimeOf(time)});
  }
  if (error) {
    throw IoError("Klasör okunamadı: " + PathText(folder) + " (" + error.message() + ")", folder);
  }
  // Sorted once after collecting, with PaySnapshotListedBefore.
  std::sort(files.begin(), files.end(), PaySnapshotListedBefore);
  return files;
}

std::filesystem::path SavePaySnapshot(SchoolData& data, const std::filesystem::path& folder,
                                      std::string_view date_text,
                                      const std::function<void()>& save_all) {
  // Checked first, so a refused set has nothing created, remembered or saved.
  RequireWritableSet(data);
  const std::string name = PaySnapshotName(date_text);
  const std::filesystem::path snapshot = folder / log::PathFromUtf8(name);
  CreatePaySnapshotFolder(folder);
  // Remembered before save_all, so the option record that save_all writes, and that then gets
  // packed, already carries this snapshot's name.
  RememberPaySnapshot(data, name);
  save_all();
  MakeArchive(data.set_folder, snapshot);
  return snapshot;
}

std::filesystem::path SendArchiveAsPaySnapshot(SchoolData& data,
                                               const std::filesystem::path& archive,
                                               const std::filesystem::path& scratch_folder,
                                               const std::filesystem::path& folder,
                                               std::string_view date_text) {
  RequireWritableSet(data);
  // Throws before any copy or remembering happens, so a damaged archive leaves the folder and the
  // option record as they were.
  VerifyPaySnapshot(archive, scratch_folder);
  const std::string name = PaySnapshotName(date_text);
  const std::filesystem::path snapshot = folder / log::PathFromUtf8(name);
  CreatePaySnapshotFolder(folder);
  CopyPaySnapshotWhole(archive, snapshot);
  RememberPaySnapshot(data, name);
  // No save_all runs here, so the option record is written directly to keep the remembered name.
  WriteOptionRecord(data);
  return snapshot;
}

void VerifyPaySnapshot(const std::filesystem::path& snapshot,
                       const std::filesystem::path& scratch_folder) {
  CreatePaySnapshotFolder(scratch_folder);
  RestoreArchive(scratch_folder, snapshot);
  // The lists load into a separate SchoolData rooted at the scratch folder, so the open set's data
  // is never changed. Any damaged list throws out of the matching LoadList.
  SchoolData staged(scratch_folder);
  LoadList(staged.lessons, scratch_folder / kLessonFile);
  LoadList(staged.classes, scratch_folder / kClassFile);
  LoadList(staged.rooms, scratch_folder / kRoomFile);
  LoadList(staged.teachers, scratch_folder / kTeacherFile);
  LoadList(staged.commons, scratch_folder / kCommonFile);
  LoadList(staged.duties, scratch_folder / kDutyFile);
}

std::filesystem::path PaySnapshotScratchFolder(const SchoolData& data) {
  // The scratch folder is the subfolder "tmp" inside the set's own folder.
  return data.set_folder / "tmp";
}

}  // namespace orvanta
