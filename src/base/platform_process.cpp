/*
 * Answers the data-root lock's questions about processes and publishes a file under a new name
 * only when that name is free. Windows and POSIX bodies are chosen at compile time.
 */
#include "base/platform_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace orvanta::platform {

#ifdef _WIN32

int64_t CurrentProcessId() { return static_cast<int64_t>(GetCurrentProcessId()); }

std::string HostName() {
  const char* name = std::getenv("COMPUTERNAME");
  return name != nullptr ? name : "";
}

bool ProcessIsRunning(int64_t process_id) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process_id));
  // A process that exists but may not be opened counts as running; any other open failure means it
  // is gone.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

int LinkIfFree(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when to exists.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
  // On success the file is moved, so nothing stays under from.
  const DWORD code = GetLastError();
  if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return 1;
  error = "Windows hata kodu " + std::to_string(code);
  return -1;
}

#else

int64_t CurrentProcessId() { return static_cast<int64_t>(::getpid()); }

std::string HostName() {
  char name[256] = {};
  // One byte is held back, so the zero-filled buffer stays terminated even when the name is cut.
  if (::gethostname(name, sizeof(name) - 1) != 0) return "";
  return name;
}

bool ProcessIsRunning(int64_t process_id) {
  // kill with 0 or a negative id would address process groups, not one process.
  if (process_id <= 0) return false;
  // Signal 0 only checks; EPERM means the process exists under another user.
  return ::kill(static_cast<pid_t>(process_id), 0) == 0 || errno == EPERM;
}

int LinkIfFree(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) {
  if (::link(from.c_str(), to.c_str()) == 0) return 0;
  // The hard link leaves from in place whatever the outcome, so the caller removes it.
  if (errno == EEXIST) return 1;
  error = std::strerror(errno);
  return -1;
}

#endif

}  // namespace orvanta::platform
