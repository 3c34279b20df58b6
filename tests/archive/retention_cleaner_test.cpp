/*
 * Checks which archives the retention cleaner picks for deletion. Within each day inside the
 * cleaned window, every archive except the one with the greatest file name goes. The pure cases
 * pass ArchiveFile lists to ArchivesToDelete with a fixed today, and a parameterised suite pins
 * the window's edges to the millisecond. A last case writes real files with set modification times
 * into a temporary folder and runs CleanOldArchives on that folder.
 */
#include "archive/retention_cleaner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "archive/archive_test_files.h"
#include "base/file_local_time.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// Reference moment for the pure cases: 8 days before it is 2 January 2024, and 365 days before it
// is 10 January 2023.
constexpr LocalDateTime kToday{2024, 1, 10, 11, 30, 0, 0};

// Builds an entry under a yedekler folder whose file name equals the given name, so deletions can
// be read back by file name alone.
ArchiveFile Archive(const std::string& name, const LocalDateTime& modified) {
  return {fs::path("yedekler") / name, name, modified};
}

// Returns the chosen file names sorted, so expectations do not depend on the order in which
// ArchivesToDelete returns them.
std::vector<std::string> DeletedNames(const std::vector<ArchiveFile>& archives,
                                      const LocalDateTime& today = kToday) {
  std::vector<std::string> names;
  for (const fs::path& path : ArchivesToDelete(archives, today)) {
    names.push_back(path.filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RetentionCleanerTest, OfTwoArchivesEightDaysAgoTheGreaterNameStays) {
  const std::vector<ArchiveFile> archives = {
      Archive("2024x01x02x09x00x00x000.zip", {2024, 1, 2, 9, 0, 0, 0}),
      Archive("2024x01x02x17x30x00x000.zip", {2024, 1, 2, 17, 30, 0, 0})};
  EXPECT_EQ(DeletedNames(archives), std::vector<std::string>{"2024x01x02x09x00x00x000.zip"});
}

TEST(RetentionCleanerTest, TheSamePairDatedTodayStaysWhole) {
  const std::vector<ArchiveFile> archives = {
      Archive("2024x01x02x09x00x00x000.zip", {2024, 1, 2, 9, 0, 0, 0}),
      Archive("2024x01x02x17x30x00x000.zip", {2024, 1, 2, 17, 30, 0, 0})};
  // On 2 January the pair is zero days old, outside the cleaned window, so both archives stay.
  EXPECT_TRUE(DeletedNames(archives, {2024, 1, 2, 18, 0, 0, 0}).empty());
}

// Names compare byte by byte, 'b' > 'a' > 'B' in ASCII, so b.zip stays although it is the earliest
// of the day. The sorted deleted list puts B.zip before a.zip.
TEST(RetentionCleanerTest, TheNameDecidesNotTheTime) {
  const std::vector<ArchiveFile> archives = {Archive("b.zip", {2024, 1, 1, 8, 0, 0, 0}),
                                             Archive("a.zip", {2024, 1, 1, 20, 0, 0, 0}),
                                             Archive("B.zip", {2024, 1, 1, 21, 0, 0, 0})};
  EXPECT_EQ(DeletedNames(archives), (std::vector<std::string>{"B.zip", "a.zip"}));
}

// One boundary case: the suffix of the test name, the modification time of a.zip, and whether
// a.zip must be deleted.
struct WindowCase {
  const char* name;
  LocalDateTime modified;
  bool cleaned;
};

// Each case: a pair on the same day, "a.zip" at the given time and "z.zip" at noon; "a.zip" goes
// exactly when its time lies inside a cleaned window.
const WindowCase kWindowCases[] = {
    {"SixDaysAgo", {2024, 1, 4, 10, 0, 0, 0}, false},
    {"SevenDaysAgo", {2024, 1, 3, 10, 0, 0, 0}, true},
    {"ExactlyMidnight", {2024, 1, 3, 0, 0, 0, 0}, false},
    {"OneMillisecondAfterMidnight", {2024, 1, 3, 0, 0, 0, 1}, true},
    {"ExactlyOneSecondBeforeMidnight", {2024, 1, 3, 23, 59, 59, 0}, false},
    {"JustBeforeThat", {2024, 1, 3, 23, 59, 58, 999}, true},
    {"ThreeHundredSixtyFiveDaysAgo", {2023, 1, 10, 10, 0, 0, 0}, true},
    {"ThreeHundredSixtySixDaysAgo", {2023, 1, 9, 10, 0, 0, 0}, false},
    {"AcrossAMonthEnd", {2023, 12, 31, 10, 0, 0, 0}, true},
};

class RetentionWindowTest : public ::testing::TestWithParam<WindowCase> {};

// z.zip always has the greater name and sits at noon of the same day, so only a.zip can go. The
// cases expect 00:00:00.000 and 23:59:59.000 to keep a.zip while one millisecond inside each
// deletes it, and 7 to 365 days back to be cleaned while 6 and 366 are not.
TEST_P(RetentionWindowTest, OlderArchiveOfTheDayGoesOnlyInsideTheWindow) {
  const LocalDateTime a = GetParam().modified;
  const std::vector<ArchiveFile> archives = {
      Archive("a.zip", a), Archive("z.zip", {a.year, a.month, a.day, 12, 0, 0, 0})};
  const auto deleted = DeletedNames(archives);
  if (GetParam().cleaned) {
    EXPECT_EQ(deleted, std::vector<std::string>{"a.zip"});
  } else {
    EXPECT_TRUE(deleted.empty());
  }
}

// Names each instance after its case, e.g.
// Cases/RetentionWindowTest.OlderArchiveOfTheDayGoesOnlyInsideTheWindow/SevenDaysAgo.
INSTANTIATE_TEST_SUITE_P(Cases, RetentionWindowTest, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Local noon days_ago days before now, as a file time (a change of daylight saving time moves
// it by an hour at most, which keeps it well inside the day).
fs::file_time_type NoonDaysAgo(int days_ago) {
  const auto now = fs::file_time_type::clock::now();
  const LocalDateTime local = LocalTimeOf(now);
  // Example: at 15:20:05.250 this is 12,005,250 ms, back to noon. At 09:00:00.000 it is
  // -10,800,000 ms, so subtracting it moves three hours forward to noon.
  const auto since_noon = std::chrono::milliseconds(
      ((local.hour - 12) * 3600 + local.minute * 60 + local.second) * 1000 + local.millisecond);
  // Whole 24-hour steps are then taken off that noon.
  return now - since_noon - std::chrono::hours(24 * days_ago);
}

TEST(RetentionCleanerTest, DeletesFromTheFolderAndLeavesRecentArchivesAndOtherFiles) {
  TempDir folder;
  // Each file holds its own name as bytes and gets noon of its day plus a few seconds, so files of
  // one day have distinct times.
  const auto write = [&](const char* name, int days_ago, int seconds_later) {
    WriteBytes(folder.path() / name, name);
    fs::last_write_time(folder.path() / name,
                        NoonDaysAgo(days_ago) + std::chrono::seconds(seconds_later));
  };
  // The two dated archives and old.ZIP share a day 8 days back, the two recent archives are only 2
  // days old, and notes.txt is no archive.
  write("2020x01x01x09x00x00x000.zip", 8, 0);
  write("2020x01x01x10x00x00x000.zip", 8, 60);
  write("old.ZIP", 8, 120);
  write("recent1.zip", 2, 0);
  write("recent2.zip", 2, 60);
  write("notes.txt", 8, 0);
  // The clock is pinned to the current local time so days are counted from the moment the files
  // were dated against.
  const FixedClock clock(LocalTimeOf(fs::file_time_type::clock::now()));

  const auto deleted = CleanOldArchives(folder.path(), clock);

  // Only the two dated archives go: 'o' sorts after '2', so old.ZIP is the keeper of its day.
  EXPECT_EQ(deleted.size(), 2u);
  std::vector<std::string> left;
  // FolderContent returns a std::map, so the names come back sorted.
  for (const auto& [name, bytes] : FolderContent(folder.path())) left.push_back(name);
  EXPECT_EQ(left, (std::vector<std::string>{"notes.txt", "old.ZIP", "recent1.zip", "recent2.zip"}))
      << "\"old.ZIP\" is an archive too, and its name is the greatest of its day";
}

}  // namespace
}  // namespace orvanta::testing
