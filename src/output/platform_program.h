#pragma once

// Running another program and finding it: the only calls of the workbook layer that differ
// between Windows and POSIX.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::platform {

// The program of that name in the folders of the PATH variable (on Windows with ".exe" added),
// or nullopt.
std::optional<std::filesystem::path> FindProgramOnPath(const std::string& name);

// Runs program with the arguments, its output discarded, and waits for it at most timeout; a
// program still running then is killed. Returns an empty string when it ended with exit code 0,
// else what went wrong (in English, for messages' details and the log).
std::string RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                       std::chrono::seconds timeout);

}  // namespace orvanta::platform
