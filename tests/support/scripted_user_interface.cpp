/*
 * Implements the scripted UserInterface for screen tests. Every override first appends a Call to
 * calls_ and then answers from what the test queued, consuming each queue front first. OpenScreen
 * looks at queued results before a registered runner. The read-side helpers only filter calls_, so
 * they report every call in the order it was made.
 */
#include "support/scripted_user_interface.h"

#include "app/edit_dialog.h"

namespace orvanta::testing {

// Replaces any earlier runner for the same screen. OpenScreen still uses queued results for that
// screen before calling this runner.
void ScriptedUserInterface::OnScreen(ScreenId screen, std::function<ScreenResult()> run) {
  screen_runs_[screen] = std::move(run);
}

void ScriptedUserInterface::QueueScreenResult(ScreenId screen, ScreenResult result) {
  screen_results_[screen].push_back(result);
}

void ScriptedUserInterface::QueueConfirmation(bool answer) { confirmations_.push_back(answer); }

void ScriptedUserInterface::QueueText(std::optional<std::string> answer) {
  texts_.push_back(std::move(answer));
}

void ScriptedUserInterface::ShowMessage(std::string_view text) {
  calls_.push_back({Call::kMessage, std::string(text), std::nullopt});
}

// The question is recorded before answering, so it appears in calls() even when the queue is empty
// and default_confirmation answers.
bool ScriptedUserInterface::Confirm(std::string_view text) {
  calls_.push_back({Call::kConfirmation, std::string(text), std::nullopt});
  if (confirmations_.empty()) return default_confirmation;
  const bool answer = confirmations_.front();
  confirmations_.pop_front();
  return answer;
}

// A queued result wins, then the runner, then kCancel. Example: with one queued kOk and a runner,
// the first opening gives kOk and the second calls the runner.
ScreenResult ScriptedUserInterface::OpenScreen(ScreenId screen) {
  calls_.push_back({Call::kScreen, {}, screen});
  auto queued = screen_results_.find(screen);
  if (queued != screen_results_.end() && !queued->second.empty()) {
    const ScreenResult result = queued->second.front();
    queued->second.pop_front();
    return result;
  }
  auto run = screen_runs_.find(screen);
  if (run != screen_runs_.end()) return run->second();
  return ScreenResult::kCancel;
}

// FormClose runs after the handler returns, and only when a handler is set. Without one, the
// dialog gets kCancel and is not closed here.
ScreenResult ScriptedUserInterface::ShowEditDialog(EditDialog& dialog) {
  calls_.push_back({Call::kEditDialog, dialog.form_name(), std::nullopt});
  if (!edit_dialog_) return ScreenResult::kCancel;
  const ScreenResult result = edit_dialog_(dialog);
  dialog.FormClose();
  return result;
}

void ScriptedUserInterface::OpenHelp(std::string_view page) {
  calls_.push_back({Call::kHelp, std::string(page), std::nullopt});
}

// An empty queue gives nullopt, the same as a queued nullopt, so both read as a cancelled text
// dialog.
std::optional<std::string> ScriptedUserInterface::AskText(const TextRequest& request) {
  calls_.push_back({Call::kText, request.prompt, std::nullopt});
  if (texts_.empty()) return std::nullopt;
  std::optional<std::string> answer = texts_.front();
  texts_.pop_front();
  return answer;
}

void ScriptedUserInterface::ShowError(std::string_view text) {
  calls_.push_back({Call::kError, std::string(text), std::nullopt});
}

std::vector<std::string> ScriptedUserInterface::TextsOf(Call::Kind kind) const {
  std::vector<std::string> texts;
  for (const Call& call : calls_) {
    if (call.kind == kind) texts.push_back(call.text);
  }
  return texts;
}

std::vector<std::string> ScriptedUserInterface::Messages() const { return TextsOf(Call::kMessage); }

std::vector<std::string> ScriptedUserInterface::Errors() const { return TextsOf(Call::kError); }

std::vector<std::string> ScriptedUserInterface::HelpPages() const { return TextsOf(Call::kHelp); }

// Only kScreen calls carry a screen, so this lists every opening in order, including those that
// ended in kCancel.
std::vector<ScreenId> ScriptedUserInterface::OpenedScreens() const {
  std::vector<ScreenId> screens;
  for (const Call& call : calls_) {
    if (call.screen) screens.push_back(*call.screen);
  }
  return screens;
}

}  // namespace orvanta::testing
