/*
 * Puts one RecordGrid list into a widget: a caption, a grid shown through a CommandGrid adapter, a
 * search box and an optional pop-up menu. Every user action, whether search typing, closing the
 * search or a menu entry, goes through run_ so that it runs as a window command. Refresh then
 * copies the list's state back into the widgets.
 */
#include "gui/record_grid_panel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/grid_search_box.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {

RecordGridPanel::RecordGridPanel(RecordGrid& list, const QString& caption, const QString& grid_name,
                                 CommandGrid::Runner run, QWidget* parent)
    : QWidget(parent), list_(list), run_(run), commands_grid_(list, std::move(run)) {
  QLabel* title = BoldLabel(caption, this);
  grid_ = new ModelGridWidget(this);
  grid_->setObjectName(grid_name);
  grid_->SetModel(&commands_grid_);

  // Both callbacks run their list change through run_, so the window handles them like any other
  // command.
  search_box_ = new GridSearchBox(
      grid_, [this](const std::string& text) { run_([this, &text] { list_.SearchChange(text); }); },
      [this] { run_([this] { list_.SearchClose(); }); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(title);
  layout->addWidget(grid_, 1);
}

// The grid widget is a child and is deleted only by the QWidget destructor, which runs after
// commands_grid_ is gone. Detaching first keeps the grid from holding a pointer to a destroyed
// model.
RecordGridPanel::~RecordGridPanel() { grid_->SetModel(nullptr); }

void RecordGridPanel::AddMenuCommand(const ScreenCommand& command) {
  // The menu is created on the first command, so a panel without menu commands shows no pop-up
  // menu at all.
  if (menu_ == nullptr) {
    menu_ = new QMenu(this);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(grid_->mapToGlobal(at)); });
  }
  QAction* action = menu_->addAction(QString::fromStdString(command.caption));
  action->setObjectName(QString::fromStdString(command.component));
  const ScreenCommand* shown = &command;
  connect(action, &QAction::triggered, this, [this, shown] { run_(shown->run); });
  menu_actions_.emplace_back(shown, action);
}

int RecordGridPanel::ColumnsWidth() const {
  int width = 0;
  // For example, columns of 80, 120 and 40 give 240. A list without columns gives 0.
  for (int column = 0; column < list_.ColumnCount(); ++column) width += list_.ColumnWidth(column);
  return width;
}

void RecordGridPanel::Refresh() {
  // Each entry is enabled or disabled again from its command on every refresh.
  for (const auto& [command, action] : menu_actions_) action->setEnabled(command->Enabled());
  search_box_->Show(list_.SearchVisible(), list_.SearchText());
  grid_->Refresh();
  // Before the window shows, the grid has no size yet and would scroll the first columns away.
  if (grid_->isVisible()) grid_->ScrollTo(list_.FocusCell());
}

}  // namespace orvanta::gui
