#pragma once

// Servers the tests talk to over loopback, each started as a child process and stopped when its
// object goes, such as s3rver (an S3-compatible store, from npm). Each reports the port it
// listens on; nothing is fixed, so test programs may run side by side.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace orvanta::testing {

// A child process whose first output line that matches port_pattern names its port.
class ChildServer {
 public:
  ChildServer(const std::vector<std::string>& argv, const std::string& port_pattern,
              const std::vector<std::string>& environment = {}) {
    int output[2];
    int input[2];
    if (pipe(output) != 0 || pipe(input) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      dup2(input[0], STDIN_FILENO);
      close(output[0]);
      close(input[1]);
      for (const std::string& setting : environment) putenv(strdup(setting.c_str()));
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    close(output[1]);
    close(input[0]);
    stdin_ = input[1];
    output_ = fdopen(output[0], "r");
    ReadPort(std::regex(port_pattern));
  }
  ~ChildServer() {
    if (stdin_ >= 0) close(stdin_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ != nullptr) fclose(output_);
  }
  ChildServer(const ChildServer&) = delete;
  ChildServer& operator=(const ChildServer&) = delete;

  // 0 when the server did not start.
  int port() const { return port_; }
  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void ReadPort(const std::regex& pattern) {
    char line[512];
    while (output_ != nullptr && fgets(line, sizeof line, output_) != nullptr) {
      std::cmatch match;
      if (std::regex_search(line, match, pattern)) {
        port_ = std::atoi(match[1].str().c_str());
        return;
      }
    }
  }

  pid_t pid_ = -1;
  int stdin_ = -1;
  FILE* output_ = nullptr;
  int port_ = 0;
};

inline bool ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path == nullptr ? "" : path;
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// s3rver serving the bucket from a fresh folder, on a free port of 127.0.0.1. The legacy OpenSSL
// provider is what its continuation tokens (paged listings) need under current Node.
inline std::unique_ptr<ChildServer> StartS3rver(const std::filesystem::path& folder,
                                                const std::string& bucket) {
  return std::make_unique<ChildServer>(
      std::vector<std::string>{"s3rver", "-s", "-d", folder.string(), "-a", "127.0.0.1", "-p", "0",
                               "--configure-bucket", bucket},
      R"(listening on 127\.0\.0\.1:(\d+))",
      std::vector<std::string>{"NODE_OPTIONS=--openssl-legacy-provider"});
}

}  // namespace orvanta::testing
