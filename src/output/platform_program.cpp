/*
 * Finds programs in the PATH folders and runs them with their output discarded. On POSIX,
 * posix_spawn starts the child and WaitForProgram polls it until it exits or the timeout ends,
 * then kills it. On Windows, _wspawnv waits for the program to end. Both return an empty string on
 * exit code 0 and an English description otherwise.
 */
#include "output/platform_program.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef _WIN32
#include <process.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace orvanta::platform {

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = ';';
constexpr const char* kProgramSuffix = ".exe";
#else
constexpr char kPathSeparator = ':';
constexpr const char* kProgramSuffix = "";
#endif

bool IsRunnableProgram(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return false;
#ifdef _WIN32
  return true;
#else
  // Requires execute permission for the current user.
  return access(file.c_str(), X_OK) == 0;
#endif
}

}  // namespace

std::optional<std::filesystem::path> FindProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  const std::string folders = path;
  // Using <= visits a trailing entry after the last separator. Empty entries, as between "a::b",
  // are skipped rather than meaning the current folder.
  for (size_t begin = 0; begin <= folders.size();) {
    size_t end = folders.find(kPathSeparator, begin);
    if (end == std::string::npos) end = folders.size();
    if (end > begin) {
      const std::filesystem::path candidate =
          std::filesystem::path(folders.substr(begin, end - begin)) / (name + kProgramSuffix);
      if (IsRunnableProgram(candidate)) return candidate;
    }
    begin = end + 1;
  }
  return std::nullopt;
}

#ifdef _WIN32

std::string RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                       std::chrono::seconds) {
  std::vector<std::wstring> wide;
  // Each argument is quoted so spaces survive; arguments are converted from UTF-8 to wide strings
  // through u8string.
  wide.push_back(L"\"" + program.wstring() + L"\"");
  for (const std::string& arg : args) {
    wide.push_back(L"\"" + std::filesystem::path(std::u8string(arg.begin(), arg.end())).wstring() +
                   L"\"");
  }
  std::vector<const wchar_t*> argv;
  for (const std::wstring& arg : wide) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  // _P_WAIT blocks until the program ends and returns its exit code, or -1 when it could not be
  // started.
  const intptr_t code = _wspawnv(_P_WAIT, program.c_str(), argv.data());
  if (code == -1) return std::strerror(errno);
  return code == 0 ? std::string() : "exit code " + std::to_string(code);
}

#else

namespace {

std::string WaitForProgram(pid_t child, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  // WNOHANG returns 0 while the child runs; the loop checks every 50 ms.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // The blocking waitpid after SIGKILL reaps the child so it does not stay a zombie.
      waitpid(child, &status, 0);
      return "no answer within " + std::to_string(timeout.count()) + " seconds";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
  return "ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

std::string RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                       std::chrono::seconds timeout) {
  // argv[0] is the program path. texts owns the strings argv points into and outlives the spawn
  // call.
  std::vector<std::string> texts{program.string()};
  texts.insert(texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout and stderr are opened on /dev/null, so its output never reaches this
  // process's streams.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number directly instead of setting errno.
  if (error != 0) return std::strerror(error);
  return WaitForProgram(child, timeout);
}

#endif

}  // namespace orvanta::platform
