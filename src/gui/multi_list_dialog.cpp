/*
 * Builds the pieces that a window with several lists shares. Each panel and each command button is
 * recorded as it is made, so that RefreshLists can later re-enable every button from its command
 * and refresh every panel in one pass.
 */
#include "gui/multi_list_dialog.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include "gui/command_keys.h"

namespace orvanta::gui {

// The panel is given a function that passes its actions to RunCommand, so work started from a list
// goes through the window like the command keys do.
RecordGridPanel* MultiListDialog::Panel(RecordGrid& list, const QString& caption,
                                        const QString& grid_name) {
  auto* panel = new RecordGridPanel(
      list, caption, grid_name, [this](const std::function<void()>& action) { RunCommand(action); },
      this);
  panels_.push_back(panel);
  return panel;
}

QVBoxLayout* MultiListDialog::CommandColumn(const std::vector<ScreenCommand>& commands) {
  auto* column = new QVBoxLayout;
  for (const ScreenCommand& command : commands) {
    // The address of the caller's element is kept in the key lambda and in buttons_, so that
    // vector must not be resized or moved while the window lives.
    const ScreenCommand* shown = &command;
    AddFunctionKey(this, command.key, [this, shown] { RunCommand(shown->run); });
    // Every command gets its key, but only commands placed among the buttons also get a button in
    // the column.
    if (command.place != CommandPlace::kButtons) continue;
    QAbstractButton* button = CommandButton(QString::fromStdString(command.caption),
                                            command.component.c_str(), command.run);
    column->addWidget(button);
    buttons_.emplace_back(shown, button);
  }
  column->addStretch();
  return column;
}

void MultiListDialog::RefreshLists() {
  for (const auto& [command, button] : buttons_) button->setEnabled(command->Enabled());
  for (RecordGridPanel* panel : panels_) panel->Refresh();
}

}  // namespace orvanta::gui
