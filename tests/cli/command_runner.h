#pragma once

// Runs orvanta-cli commands in-process on a drive root, wired as main() wires them, and keeps
// what they printed.

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace orvanta::testing {

struct CommandResult {
  int exit_code = 0;
  std::string out;
  std::string err;
};

// Sends std::cout and std::cerr to strings while it lives.
class CapturedOutput {
 public:
  CapturedOutput()
      : old_out_(std::cout.rdbuf(out_.rdbuf())), old_err_(std::cerr.rdbuf(err_.rdbuf())) {}
  ~CapturedOutput() {
    std::cout.rdbuf(old_out_);
    std::cerr.rdbuf(old_err_);
  }
  std::string Out() const { return out_.str(); }
  std::string Err() const { return err_.str(); }

 private:
  std::ostringstream out_;
  std::ostringstream err_;
  std::streambuf* old_out_;
  std::streambuf* old_err_;
};

// Runs one command as orvanta-cli would, in this process. args are without the program name and
// --root, e.g. {"demo", "--classes", "4"}.
CommandResult RunCommand(const std::filesystem::path& root, const std::vector<std::string>& args);

}  // namespace orvanta::testing
