/*
 * Checks the lock that TryLockDataRoot takes on a data folder through a lock file naming the
 * holder's process id and host. A new lock writes "pid=...\nhost=...\n" to the file. A second
 * attempt is refused and told who holds the lock, and dropping the lock object deletes the file.
 * The tests also cover taking over a lock left by a local process that has ended, keeping one held
 * by a running process or by another computer, and leaving in place a file that another holder has
 * taken over.
 */
#include "base/data_root_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/platform_process.h"
#include "support/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The id of a process that has ended.
int64_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  // Reaping the child means the returned number belongs to a process that has ended.
  waitpid(child, &status, 0);
  return child;
}

class DataRootLockTest : public ::testing::Test {
 protected:
  std::filesystem::path LockFile() const { return root_.path() / kLockFile; }
  void WriteHolder(int64_t process_id, const std::string& host) {
    WriteBytes(LockFile(), "pid=" + std::to_string(process_id) + "\nhost=" + host + "\n");
  }
  TempDir root_;
};

TEST_F(DataRootLockTest, TheFirstTakesItTheSecondIsToldWhoHoldsItAndItGoesWithTheHolder) {
  DataRootLockAttempt first = TryLockDataRoot(root_.path());
  ASSERT_TRUE(first.lock);
  EXPECT_EQ(ReadBytes(LockFile()), "pid=" + std::to_string(platform::CurrentProcessId()) +
                                       "\nhost=" + platform::HostName() + "\n");
  const DataRootLockAttempt second = TryLockDataRoot(root_.path());
  // A second attempt is refused even from the process that already holds the lock.
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.holder.process_id, platform::CurrentProcessId());
  EXPECT_EQ(second.holder.host, platform::HostName());
  first.lock.reset();
  // Releasing the lock removes the file, so the next attempt succeeds.
  EXPECT_FALSE(std::filesystem::exists(LockFile()));
  EXPECT_TRUE(TryLockDataRoot(root_.path()).lock);
}

TEST_F(DataRootLockTest, ALockOfAProcessThatEndedOnThisComputerIsTakenOver) {
  WriteHolder(EndedProcessId(), platform::HostName());
  const DataRootLockAttempt attempt = TryLockDataRoot(root_.path());
  EXPECT_TRUE(attempt.lock);
}

TEST_F(DataRootLockTest, ALockOfARunningProcessOrOfAnotherComputerHolds) {
  // getppid names the process that started this test, which is still running.
  WriteHolder(getppid(), platform::HostName());
  EXPECT_FALSE(TryLockDataRoot(root_.path()).lock);
  WriteHolder(EndedProcessId(), "BASKA-BILGISAYAR");
  const DataRootLockAttempt attempt = TryLockDataRoot(root_.path());
  EXPECT_FALSE(attempt.lock) << "whether it runs there cannot be known from here";
  // HolderText puts the host in quotes before the process id.
  EXPECT_EQ(HolderText(attempt.holder), "\"BASKA-BILGISAYAR\" bilgisayarında, " +
                                            std::to_string(attempt.holder.process_id) +
                                            " numaralı işlem");
}

TEST_F(DataRootLockTest, AReleasedLockThatAnotherTookOverStaysTheirs) {
  DataRootLockAttempt mine = TryLockDataRoot(root_.path());
  ASSERT_TRUE(mine.lock);
  WriteHolder(getppid(), "BASKA");
  mine.lock.reset();
  // The released lock leaves the file in place because the file now names another holder.
  EXPECT_TRUE(std::filesystem::exists(LockFile()));
}

}  // namespace
}  // namespace orvanta
