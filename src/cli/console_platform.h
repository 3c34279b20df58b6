#pragma once

// What orvanta-cli needs from the operating system's console: the interrupt and terminate
// signals that stop a long run, and whether standard error is a terminal. The only file of the
// command-line tool that calls the platform.

namespace orvanta::cli {

// Until RestoreStopSignals: the first SIGINT or SIGTERM is only recorded, so that the running
// command can stop as "Durdur" would and save; a second SIGINT ends the process at once, without
// saving, with exit code 130.
void InstallStopSignals();
void RestoreStopSignals();

// The signal received since InstallStopSignals (SIGINT or SIGTERM), 0 when none.
int ReceivedStopSignal();

// The exit code a process ended by this signal reports by convention (128 + the signal).
int ExitCodeForSignal(int signal_number);

bool StandardErrorIsTerminal();

}  // namespace orvanta::cli
