/*
 * Replaces the running program file with a newer copy from the update store, at most once per
 * ten-minute window. IsCheckUpdated throttles the calls and runs Update on a worker. Update lists
 * the object and compares its time with the file's, then downloads the copy beside the file and
 * has Verified check its size and digest. It then swaps the files with two renames. Every failure
 * is logged through UpdateFailed and returns false, and the download is removed when verification
 * or a rename fails.
 */
#include "cloud/program_update.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "base/file_local_time.h"
#include "base/local_time_arithmetic.h"
#include "base/utf8_path.h"
#include "cloud/sha256.h"
#include "log/log.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUpdateLogUnit = "TAWS3ClientUpdateProgram";
constexpr const char* kUpdateLogMethod = "IsCheckUpdated";
// Ten minutes in milliseconds (600000), the unit MillisecondNumber yields.
constexpr std::int64_t kCheckInterval = 10 * 60 * 1000;
// The store copy must be more than 180000 ms newer than the local file: with the file written at
// 10:00:00, an object stamped 10:03:00 is skipped and one stamped 10:03:01 is taken.
constexpr std::int64_t kNewerBy = 180 * 1000;

// Logs message under the update unit and method and returns false, so each failure path can end in
// a single return.
bool UpdateFailed(const std::string& message) {
  log::Write(kUpdateLogUnit, kUpdateLogMethod, message);
  return false;
}

// The error_code overload keeps a missing or locked file from throwing; the outcome is not
// checked.
void RemoveIfPresent(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
}

// Keeps the leading run of hex digits, lower-cased, so a line "AB12  name.bin" yields "ab12"; a
// line starting with anything else yields an empty string.
std::string LeadingHex(const std::string& text) {
  std::string hex;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    hex.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return hex;
}

// The digest in the companion object (its first line), empty when there is none.
std::string CompanionDigest(ObjectStore& store, const std::string& object, const fs::path& file) {
  std::string digest;
  if (store.DownloadFile(object + ".sha256", file)) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    digest = LeadingHex(line);
  }
  // The temporary file is removed whether or not the download succeeded.
  RemoveIfPresent(file);
  return digest;
}

}  // namespace

std::string UpdateObjectName(std::string_view program_file_name) {
  std::string name(program_file_name);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return name;
}

bool ProgramUpdate::IsCheckUpdated(const fs::path& program_file,
                                   const ProcessEvents& process_events) {
  const std::int64_t now = MillisecondNumber(clock_.Now());
  // The first call always checks, since last_check_ starts empty; a call exactly 600000 ms after
  // the last one is still refused.
  if (last_check_ && now - *last_check_ <= kCheckInterval) return false;
  // The stamp is set before the work runs, so a failed or throwing check also waits out the
  // interval.
  last_check_ = now;
  bool updated = false;
  try {
    RunOnWorker([&] { updated = Update(program_file); }, process_events);
  } catch (const std::exception& error) {
    return UpdateFailed(error.what());
  }
  return updated;
}

bool ProgramUpdate::Verified(const std::string& object, const StoreObject& listed,
                             const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // An unreadable size counts as a mismatch.
  if (error || static_cast<std::int64_t>(size) != listed.size) {
    return UpdateFailed("İndirilen dosyanın boyu sunucudakinden farklı: " + object);
  }
  std::string expected;
  // A failing metadata query ends verification; a successful one with no digest leaves expected
  // empty and falls back to the companion object, fetched beside file with ".sha256" appended.
  if (!store_.ObjectSha256(object, expected)) return UpdateFailed(store_.LastError());
  if (expected.empty()) expected = CompanionDigest(store_, object, file.string() + ".sha256");
  // When neither source gives a digest, only the size has been checked and the file is accepted.
  if (!expected.empty() && expected != FileSha256Hex(file)) {
    return UpdateFailed("İndirilen dosyanın özeti sunucudakinden farklı: " + object);
  }
  return true;
}

bool ProgramUpdate::Update(const fs::path& program_file) {
  const fs::path folder = program_file.parent_path();
  const std::string file_name = log::PathToUtf8(program_file.filename());
  // The object name differs from the file name only in letter case, e.g. "setup.EXE" becomes
  // "Setup.exe".
  const std::string object = UpdateObjectName(file_name);
  std::vector<StoreObject> listed;
  // Only a first entry whose key equals the object name exactly counts; anything else means there
  // is nothing to update.
  if (!store_.ListFiles(object, listed) || listed.empty() || listed.front().key != object) {
    return false;  // no such object: nothing to update
  }
  const std::int64_t local = MillisecondNumber(LocalTimeOf(fs::last_write_time(program_file)));
  if (MillisecondNumber(listed.front().last_modified) <= local + kNewerBy) return false;
  // For "setup.EXE" the download goes to "newSetup.exe" and the running file later moves to
  // "oldsetup.EXE", both in the program's folder.
  const fs::path fresh = folder / log::PathFromUtf8("new" + object);
  const fs::path old = folder / log::PathFromUtf8("old" + file_name);
  // Leftovers of an earlier attempt are cleared so the download and the rename to old meet absent
  // targets.
  RemoveIfPresent(fresh);
  RemoveIfPresent(old);
  if (!store_.DownloadFile(object, fresh)) return UpdateFailed(store_.LastError());
  if (!Verified(object, listed.front(), fresh)) {
    RemoveIfPresent(fresh);
    return false;
  }
  std::error_code error;
  // The running file is moved aside first; if that fails, the program is untouched and only the
  // download is discarded.
  fs::rename(program_file, old, error);
  if (error) {
    RemoveIfPresent(fresh);
    return UpdateFailed(error.message());
  }
  fs::rename(fresh, program_file, error);
  if (!error) return true;
  // If the new file cannot take the name, the old one is moved back; a failure of that restore is
  // not reported.
  std::error_code restore_error;
  fs::rename(old, program_file, restore_error);  // the running program stays in place
  RemoveIfPresent(fresh);
  return UpdateFailed(error.message());
}

}  // namespace orvanta
