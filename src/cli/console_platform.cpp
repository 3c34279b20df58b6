/*
 * Keeps the received stop signal in a sig_atomic_t that the handler writes and ReceivedStopSignal
 * reads, and maps the Windows and POSIX isatty calls to one name.
 */
#include "cli/console_platform.h"

#include <csignal>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#define ORVANTA_ISATTY _isatty
#define ORVANTA_STDERR_FILENO 2
#else
#include <unistd.h>
#define ORVANTA_ISATTY isatty
#define ORVANTA_STDERR_FILENO STDERR_FILENO
#endif

namespace orvanta::cli {
namespace {

volatile std::sig_atomic_t received_signal = 0;

extern "C" void OnStopSignal(int signal_number) {
  // A second SIGINT after a first SIGINT ends the process at once with 128 + 2 = 130 through
  // _Exit, which runs no destructors. A SIGINT after a SIGTERM only re-arms the handler.
  if (received_signal == SIGINT && signal_number == SIGINT) std::_Exit(ExitCodeForSignal(SIGINT));
  // Only the first signal is kept.
  if (received_signal == 0) received_signal = signal_number;
  // Some platforms reset the handler on delivery.
  std::signal(signal_number, OnStopSignal);
}

}  // namespace

void InstallStopSignals() {
  received_signal = 0;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

void RestoreStopSignals() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

int ReceivedStopSignal() { return received_signal; }

int ExitCodeForSignal(int signal_number) { return 128 + signal_number; }

bool StandardErrorIsTerminal() { return ORVANTA_ISATTY(ORVANTA_STDERR_FILENO) != 0; }

}  // namespace orvanta::cli
