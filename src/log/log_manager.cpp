/*
 * Runs the logger's life cycle through one state value guarded by mutex_. Start stores the
 * options, derives the log and .LoggerErr paths, creates the sender and then writes the start
 * banner. Log joins unit and method into the line's source, composes the line, converts it to
 * UTF-16LE and posts it to the sender as a record. Stop writes the stop banner while lines are
 * still accepted, then refuses further lines, posts a stop message to the sender and joins it.
 */
#include "log/log_manager.h"

#include <string>
#include <thread>

#include "log/error_log_file.h"
#include "log/log_line.h"
#include "log/platform_thread_id.h"
#include "log/utf16le_text.h"
#include "base/utf8_path.h"

namespace orvanta::log {
namespace {

// Each start and each stop writes this many banner lines.
constexpr int kBannerLines = 4;
constexpr std::string_view kStartUnit = "++++++++++++++++++++";
constexpr std::string_view kStartMethod = "+++++++Start++++++++";
constexpr std::string_view kStartText = "++++++++++++++++++++";
constexpr std::string_view kStopUnit = "--------------------";
constexpr std::string_view kStopMethod = "-------Stop---------";
constexpr std::string_view kStopText = "--------------------";

}  // namespace

void LogManager::Start(LogOptions options) noexcept {
  try {
    {
      std::lock_guard lock(mutex_);
      // Only the first call starts the logger; a repeated call, or a call after Stop, does
      // nothing.
      if (state_ != State::kNotStarted) return;
      if (!options.clock) options.clock = std::make_shared<SystemClock>();
      options_ = std::move(options);
      log_file_ = options_.log_folder / PathFromUtf8(options_.software_name + ".txt");
      compose_error_file_ =
          options_.log_folder / PathFromUtf8(options_.software_name + ".LoggerErr");
      sender_ = std::make_unique<LogSender>(options_);
      state_ = State::kRunning;
    }
    // The pause and the banner come after the lock is released, because Log reaches Send, which
    // takes the same mutex_.
    std::this_thread::sleep_for(options_.start_pause);
    for (int i = 0; i < kBannerLines; ++i) Log(kStartUnit, kStartMethod, kStartText);
  } catch (...) {
    // Without its threads the program runs unlogged; there is no file to tell yet.
  }
}

void LogManager::Log(std::string_view unit, std::string_view method,
                     std::string_view text) noexcept {
  // This check avoids composing lines after stop; Send checks again under the lock before posting.
  if (!Accepting()) return;
  try {
    std::string source;
    source.reserve(unit.size() + 1 + method.size());
    // For example, unit "Main" and method "Load" give the source "Main.Load".
    source.append(unit).append(".").append(method);
    WriteToLogFile(source, text);
  } catch (...) {
  }
}

void LogManager::Stop() noexcept {
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::kRunning) return;
    // kStopping still accepts lines, so the stop banner below is written, while any further Start
    // or Stop returns at once.
    state_ = State::kStopping;
  }
  for (int i = 0; i < kBannerLines; ++i) Log(kStopUnit, kStopMethod, kStopText);
  try {
    std::this_thread::sleep_for(options_.stop_pause);
    {
      std::lock_guard lock(mutex_);
      // Send posts only while holding mutex_, so once this lock is released no post to sender_ is
      // in progress or can follow.
      state_ = State::kStopped;
    }
    // From here on no caller touches sender_.
    sender_->Post(LogMessage::Stop());
    std::this_thread::sleep_for(options_.sender_stop_wait);
    sender_->Join();
    sender_.reset();
  } catch (...) {
  }
}

bool LogManager::Accepting() const {
  const State state = state_.load();
  return state == State::kRunning || state == State::kStopping;
}

void LogManager::WriteToLogFile(std::string_view source, std::string_view text) noexcept {
  std::string line;
  try {
    // When composing throws, line keeps the part built so far, and the catch below writes that
    // part to the .LoggerErr file.
    ComposeLogLine(
        {options_.software_name, options_.software_version, CurrentThreadId(), source, text},
        *options_.clock, line);
    auto record = std::make_unique<LogRecord>();
    record->log_file_type = options_.software_name;
    record->log_file_name = log_file_;
    record->log_line = Utf8ToUtf16Le(line);
    Send(std::move(record));
  } catch (...) {
    try {
      ReplaceFileContent(compose_error_file_, Utf8ToUtf16Le(line));
    } catch (...) {
    }
  }
}

void LogManager::Send(std::unique_ptr<LogRecord> record) {
  std::lock_guard lock(mutex_);
  // A line that lost the race with Stop is dropped like any line after it.
  if (Accepting()) sender_->Post(LogMessage::Record(std::move(record)));
}

}  // namespace orvanta::log
