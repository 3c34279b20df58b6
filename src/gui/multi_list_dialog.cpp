#include "gui/multi_list_dialog.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include "gui/shortcuts.h"

namespace orvanta::gui {

namespace {

Qt::Key ShortcutKey(CommandKey key) {
  switch (key) {
    case CommandKey::kF1:
      return Qt::Key_F1;
    case CommandKey::kF4:
      return Qt::Key_F4;
    case CommandKey::kF5:
      return Qt::Key_F5;
    case CommandKey::kF7:
      return Qt::Key_F7;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace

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
    const ScreenCommand* shown = &command;
    const Qt::Key key = ShortcutKey(command.key);
    if (key != Qt::Key_unknown) AddShortcut(this, key, [this, shown] { RunCommand(shown->run); });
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
