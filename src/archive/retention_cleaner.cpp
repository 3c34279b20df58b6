/*
 * Thins out the automatic archives of a backup folder. ArchivesToDelete is a pure decision over
 * the listed archives and a date. CleanOldArchives lists the folder and deletes what
 * ArchivesToDelete marks on a worker thread through RunOnWorker. Every failure is collected and
 * logged after RunOnWorker returns.
 */
#include "archive/retention_cleaner.h"

#include <map>
#include <string>

#include "base/local_time_arithmetic.h"
#include "base/io_error.h"
#include "log/log.h"

namespace orvanta {
namespace {

constexpr int kYoungestCleanedDay = 7;
constexpr int kOldestCleanedDay = 365;
// 23:59:59.000 in milliseconds; any time from there to midnight is excluded, as is exactly
// midnight.
constexpr int64_t kLastMillisecondOfWindow = (23 * 3600 + 59 * 60 + 59) * int64_t{1000};

int64_t MillisecondOfDay(const LocalDateTime& t) {
  // Milliseconds since local midnight, as the difference of two MillisecondNumber values.
  return MillisecondNumber(t) - MillisecondNumber({t.year, t.month, t.day, 0, 0, 0, 0});
}

}  // namespace

std::vector<std::filesystem::path> ArchivesToDelete(const std::vector<ArchiveFile>& archives,
                                                    const LocalDateTime& today) {
  const int64_t today_number = DayNumber(today);
  std::map<int64_t, const ArchiveFile*> kept_per_day;
  std::vector<std::filesystem::path> marked;
  for (const ArchiveFile& archive : archives) {
    // Age counts calendar days, so an archive from yesterday at 23:00 is already one day old at
    // 00:01 today.
    const int64_t age = today_number - DayNumber(archive.modified);
    const int64_t millisecond = MillisecondOfDay(archive.modified);
    if (age < kYoungestCleanedDay || age > kOldestCleanedDay) continue;
    if (millisecond <= 0 || millisecond >= kLastMillisecondOfWindow) continue;
    // The reference into the map creates a null entry on a day's first archive. Example with three
    // archives of one day, "a", "c" and "b": a is kept, then c replaces it and a is marked, then b
    // loses to c and is marked.
    const ArchiveFile*& kept = kept_per_day[age];
    if (kept == nullptr) {
      // Points into archives, which is not changed during the loop, so the pointer stays valid.
      kept = &archive;
    } else if (kept->name < archive.name) {
      marked.push_back(kept->path);
      kept = &archive;
    } else {
      marked.push_back(archive.path);
    }
  }
  return marked;
}

std::vector<std::filesystem::path> CleanOldArchives(const std::filesystem::path& backup_folder,
                                                    const Clock& clock,
                                                    const ProcessEvents& process_events) {
  const LocalDateTime today = clock.Now();
  std::vector<std::filesystem::path> deleted;
  std::vector<std::string> errors;
  auto clean = [&] {
    for (const std::filesystem::path& file : ArchivesToDelete(ListArchives(backup_folder), today)) {
      std::error_code error;
      // remove returns false without an error when the file is already gone; such a file is
      // neither counted nor logged.
      if (std::filesystem::remove(file, error)) {
        deleted.push_back(file);
      } else if (error) {
        errors.push_back("Yedek silinemedi: " + PathText(file) + " (" + error.message() + ")");
      }
    }
  };
  // An exception thrown by RunOnWorker is caught and logged with the other errors.
  try {
    RunOnWorker(clean, process_events);
  } catch (const std::exception& failure) {
    errors.push_back(failure.what());
  }
  for (const std::string& error : errors) {
    log::Write("Functions", "DeleteOldLatestFileThread", error);
  }
  return deleted;
}

}  // namespace orvanta
