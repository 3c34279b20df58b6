#include "gui/record_grid_panel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "gui/field_text.h"
#include "gui/input_fields.h"
#include "gui/model_grid_widget.h"
#include "gui/shortcuts.h"

namespace orvanta::gui {

RecordGridPanel::RecordGridPanel(RecordGrid& list, const QString& caption, const QString& grid_name,
                                 CommandGrid::Runner run, QWidget* parent)
    : QWidget(parent), list_(list), run_(run), commands_grid_(list, std::move(run)) {
  auto* title = new QLabel(caption, this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  grid_ = new ModelGridWidget(this);
  grid_->setObjectName(grid_name);
  grid_->SetModel(&commands_grid_);

  search_box_ = new QLineEdit(grid_);
  search_box_->setObjectName("SearchBox");
  MakeTurkishUpperField(search_box_);
  search_box_->hide();
  connect(search_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
    run_([this, &text] { list_.SearchChange(text.toStdString()); });
  });
  connect(search_box_, &QLineEdit::returnPressed, this, [this] { CloseSearch(); });
  AddShortcut(
      search_box_, Qt::Key_Escape, [this] { CloseSearch(); }, Qt::WidgetShortcut);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(title);
  layout->addWidget(grid_, 1);
}

RecordGridPanel::~RecordGridPanel() { grid_->SetModel(nullptr); }

void RecordGridPanel::AddMenuCommand(const ScreenCommand& command) {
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
  for (int column = 0; column < list_.ColumnCount(); ++column) width += list_.ColumnWidth(column);
  return width;
}

void RecordGridPanel::CloseSearch() {
  run_([this] { list_.SearchClose(); });
  grid_->setFocus();
}

void RecordGridPanel::Refresh() {
  for (const auto& [command, action] : menu_actions_) action->setEnabled(command->Enabled());
  const bool was_visible = search_box_->isVisible();
  if (list_.SearchVisible()) {
    ShowFieldText(search_box_, list_.SearchText());
    search_box_->setFixedWidth(std::min(160, grid_->width() - 30));
    search_box_->move(grid_->width() - search_box_->width() - 24, grid_->height() - 30);
    search_box_->show();
    search_box_->raise();
    if (!was_visible) {
      search_box_->setFocus();
      search_box_->end(false);
    }
  } else {
    search_box_->hide();
    if (was_visible) grid_->setFocus();
  }
  grid_->Refresh();
  // Before the window shows, the grid has no size yet and would scroll the first columns away.
  if (grid_->isVisible()) grid_->ScrollTo(list_.FocusCell());
}

}  // namespace orvanta::gui
