#pragma once

// The operating-system calls the data-root lock needs: who this process is, whether another
// process still runs, and publishing a file under a name only when that name is free.

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvanta::platform {

int64_t CurrentProcessId();
std::string HostName();
// False only when no process with this id runs on this computer.
bool ProcessIsRunning(int64_t process_id);
// Gives the file from the name to as well, in one step, unless to exists already. Returns 0 when
// it did, 1 when to exists, and -1 on any other failure (error then holds the system's text).
int LinkIfFree(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error);

}  // namespace orvanta::platform
