/*
 * Builds the window of a list screen from its ListScreen model and keeps it in step with it. The
 * constructor lays out the entry field row with its add-row buttons, the grid with its search box,
 * the right-hand button column, the grid's pop-up menu and the footer labels, and routes user
 * actions through RunCommand to the model. Refresh then reads the model back: field texts, enabled
 * commands, footer lines, whether the entry row and search box show, and where the cursor goes.
 * buttons_ and menu_actions_ pair each widget with its command so Refresh can enable it;
 * focus_first_field_ is set after an add-row command and consumed by the next Refresh.
 */
#include "gui/list_screen_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/command_keys.h"
#include "gui/field_widgets.h"
#include "gui/grid_search_box.h"
#include "gui/model_grid_widget.h"
#include "gui/shortcuts.h"

namespace orvanta::gui {

// grid_model_ gets three callbacks: a change runs Refresh, Enter runs the model's GridEnter as a
// command, and typed keys go to GridKey.
ListScreenView::ListScreenView(ListScreen& model, AppContext& app, QWidget* parent,
                               const QString& grid_name)
    : ModalScreenDialog(model, app, parent),
      model_(model),
      grid_model_(
          model, [this] { Refresh(); }, [this] { RunCommand([this] { model_.GridEnter(); }); },
          [this](const screens::GridKeyEvent& key) { return GridKey(key); }) {
  SetClientSize(model.client_width(), model.client_height());

  grid_ = new ModelGridWidget(this);
  grid_->setObjectName(grid_name);
  grid_->SetModel(&grid_model_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, &ListScreenView::ShowMenu);

  search_box_ = new GridSearchBox(
      grid_,
      [this](const std::string& text) { RunCommand([this, &text] { model_.SearchChange(text); }); },
      [this] { RunCommand([this] { model_.SearchClose(); }); });

  fields_ = std::make_unique<FieldWidgets>(
      model.add_fields(), this, [this](int field, const std::string& text) {
        RunCommand([this, field, &text] { model_.AddFieldChange(field, text); });
      });

  auto* field_row = new QGridLayout;
  for (int i = 0; i < model.add_fields().Count(); ++i) {
    field_row->addWidget(new QLabel(fields_->Label(i), this), 0, i);
    field_row->addWidget(fields_->Widget(i), 1, i);
  }
  auto* buttons = new QVBoxLayout;
  int add_column = model.add_fields().Count();
  for (const ScreenCommand& command : model.commands()) {
    const ScreenCommand* shown = &command;
    // Escape of an add-row command is also bound on each entry field, with a widget shortcut that
    // fires only while that field has the focus.
    if (command.key == CommandKey::kEscape && command.place == CommandPlace::kAddRow) {
      for (int i = 0; i < model.add_fields().Count(); ++i) {
        AddShortcut(
            fields_->Widget(i), Qt::Key_Escape, [this, shown] { RunListCommand(*shown); },
            Qt::WidgetShortcut);
      }
    }
    // Every command's key is bound on the window, whatever its place.
    AddFunctionKey(this, command.key, [this, shown] { RunListCommand(*shown); });
    if (command.place == CommandPlace::kPopupMenu) {
      // The menu is made only when some command belongs in it; ShowMenu does nothing without it.
      if (menu_ == nullptr) menu_ = new QMenu(this);
      QAction* action = menu_->addAction(QString::fromStdString(command.caption));
      action->setObjectName(QString::fromStdString(command.component));
      connect(action, &QAction::triggered, this, [this, shown] { RunCommand(shown->run); });
      menu_actions_.emplace_back(shown, action);
      continue;
    }
    // The click handler records after the command runs whether it was an add-row command, so the
    // next Refresh can put the cursor back into the first field.
    QAbstractButton* button = CommandButton(QString::fromStdString(command.caption),
                                            command.component.c_str(), [this, shown] {
                                              shown->run();
                                              focus_first_field_ =
                                                  shown->place == CommandPlace::kAddRow;
                                            });
    buttons_.emplace_back(shown, button);
    if (command.place == CommandPlace::kAddRow) {
      // Add-row buttons go in the field row's second grid row, in the columns after the fields:
      // with three fields the first button takes column 3.
      field_row->addWidget(button, 1, add_column++);
    } else {
      buttons->addWidget(button);
    }
  }
  buttons->addStretch();
  // The column after the last add-row button takes the spare width, so fields and buttons stay
  // packed at the left.
  field_row->setColumnStretch(add_column, 1);
  // Enter in an entry field adds, as the add command's key does.
  for (int i = 0; i < model.add_fields().Count(); ++i) {
    if (QLineEdit* edit = fields_->LineEdit(i)) {
      // Runs the first add-row command in the model's list; with none, Enter does nothing.
      connect(edit, &QLineEdit::returnPressed, this, [this] {
        for (const ScreenCommand& command : model_.commands()) {
          if (command.place == CommandPlace::kAddRow) return RunListCommand(command);
        }
      });
    }
  }

  auto* footer = new QVBoxLayout;
  // The number of footer labels is fixed by the lines the model reports here; Refresh never adds
  // labels, so later extra lines are not shown.
  for (size_t i = 0; i < model.FooterLines().size(); ++i) {
    QLabel* label = BoldLabel(QString(), this);
    // The first footer label is named CountLabel, the rest FooterLabel1, FooterLabel2 and so on.
    label->setObjectName(i == 0 ? "CountLabel" : QString("FooterLabel%1").arg(i));
    label->setWordWrap(true);
    footer->addWidget(label);
    footer_.push_back(label);
  }
  field_row_ = new QWidget(this);
  field_row_->setLayout(field_row);
  field_row->setContentsMargins(0, 0, 0, 0);

  auto* middle = new QHBoxLayout;
  middle->addWidget(grid_, 1);
  middle->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(field_row_);
  // An empty field set hides the row for good, since Refresh also needs at least one field to show
  // it.
  field_row_->setVisible(model.add_fields().Count() > 0);
  layout->addLayout(middle, 1);
  layout->addLayout(footer);
}

// Members such as grid_model_ are destroyed before the base QWidget deletes its child grid, whose
// own destructor would otherwise call into the destroyed grid_model_; detaching here first
// prevents that.
ListScreenView::~ListScreenView() { grid_->SetModel(nullptr); }

void ListScreenView::Activate() {
  model_.FormActivate();
  // The cursor starts in the first entry field when the row shows, else in the grid.
  if (model_.add_fields().Count() > 0 && model_.AddFieldsVisible()) {
    fields_->Widget(0)->setFocus();
  } else {
    grid_->setFocus();
  }
}

bool ListScreenView::GridKey(const screens::GridKeyEvent& key) {
  // Keys with Control or Alt are reported as unused, so the grid goes on to its own handling of
  // them.
  if (key.control || key.alt) return false;
  bool used = false;
  RunCommand([this, &key, &used] { used = model_.GridKeyTyped(key.text); });
  return used;
}

void ListScreenView::ShowMenu(const QPoint& at) {
  // at is in grid coordinates, as customContextMenuRequested gives it; the menu opens at the
  // matching screen point.
  if (menu_ != nullptr) menu_->popup(grid_->mapToGlobal(at));
}

void ListScreenView::Refresh() {
  fields_->Show(model_.add_fields());
  for (const auto& [command, button] : buttons_) button->setEnabled(command->Enabled());
  for (const auto& [command, action] : menu_actions_) action->setEnabled(command->Enabled());
  const std::vector<std::string> lines = model_.FooterLines();
  for (size_t i = 0; i < footer_.size(); ++i) {
    // Labels beyond the model's current lines get an empty text, and every empty line's label is
    // hidden.
    const std::string line = i < lines.size() ? lines[i] : std::string();
    footer_[i]->setText(QString::fromStdString(line));
    footer_[i]->setVisible(!line.empty());
  }
  // isVisibleTo follows the state set here even while the window is hidden, so the focus moves
  // only when the row actually appears or disappears.
  const bool fields_were_visible = field_row_->isVisibleTo(this);
  const bool fields_visible = model_.add_fields().Count() > 0 && model_.AddFieldsVisible();
  field_row_->setVisible(fields_visible);
  if (fields_visible && !fields_were_visible) fields_->Widget(0)->setFocus();
  if (!fields_visible && fields_were_visible) grid_->setFocus();

  search_box_->Show(model_.SearchVisible(), model_.SearchText());
  grid_->Refresh();
  // Before the window shows, the grid has no size yet and would scroll the first columns away.
  if (grid_->isVisible()) grid_->ScrollTo(grid_model_.FocusCell());
  // A saved record clears the fields; the cursor goes back into the first one.
  if (focus_first_field_ && model_.add_fields().Count() > 0 &&
      model_.add_fields().Text(0).empty()) {
    fields_->Widget(0)->setFocus();
  }
  // Cleared on every Refresh, so the flag affects only the refresh that follows its command.
  focus_first_field_ = false;
}

// Runs the command inside RunCommand and records whether it was an add-row command, for the next
// Refresh.
void ListScreenView::RunListCommand(const ScreenCommand& command) {
  RunCommand([this, &command] {
    command.run();
    focus_first_field_ = command.place == CommandPlace::kAddRow;
  });
}

}  // namespace orvanta::gui
