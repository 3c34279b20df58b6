/*
 * Shows any EditDialog model as a form: its fields in a grid of label and widget pairs, an
 * optional record grid above or below them, and one button per command. Field edits, buttons, keys
 * and grid actions all run through RunCommand. The grid reaches the model through a CommandGrid
 * wrapper. Refresh re-reads the field texts, each button's enabled state and the grid.
 */
#include "gui/edit_dialog_view.h"

#include <QAbstractButton>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/command_keys.h"
#include "gui/field_widgets.h"
#include "gui/model_grid_widget.h"
#include "gui/shortcuts.h"

namespace orvanta::gui {

EditDialogView::EditDialogView(EditDialog& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(model.client_width(), model.client_height());
  fields_ = std::make_unique<FieldWidgets>(
      model.fields(), this, [this](int field, const std::string& text) {
        RunCommand([this, field, &text] { model_.FieldChange(field, text); });
      });

  auto* rows = new QGridLayout;
  // A column count below 1 is taken as 1, which also keeps the division below from dividing by
  // zero.
  const int columns = std::max(model.columns(), 1);
  for (int i = 0; i < model.fields().Count(); ++i) {
    const int row = i / columns;
    // Each field column takes two layout columns, label then widget. With 2 columns, field 3 lands
    // in row 1 at layout column 2.
    const int column = 2 * (i % columns);
    if (model.fields().Description(i).kind == FieldKind::kCheck) {
      // A check field gets no separate label and spans both layout columns.
      rows->addWidget(fields_->Widget(i), row, column, 1, 2);
      continue;
    }
    auto* label = new QLabel(fields_->Label(i), this);
    if (model.label_width() > 0) label->setMinimumWidth(model.label_width());
    rows->addWidget(label, row, column);
    rows->addWidget(fields_->Widget(i), row, column + 1, Qt::AlignLeft);
  }
  rows->setColumnStretch(2 * columns - 1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const ScreenCommand& command : model.commands()) {
    const ScreenCommand* shown = &command;
    QAbstractButton* button = CommandButton(QString::fromStdString(command.caption),
                                            command.component.c_str(), command.run);
    buttons->addWidget(button);
    buttons_.emplace_back(shown, button);
    // An Enter command answers both the main Return key and the keypad Enter key.
    if (command.key == CommandKey::kEnter) {
      AddShortcut(this, Qt::Key_Return, [this, shown] { RunCommand(shown->run); });
      AddShortcut(this, Qt::Key_Enter, [this, shown] { RunCommand(shown->run); });
    } else if (command.key == CommandKey::kEscape) {
      AddShortcut(this, Qt::Key_Escape, [this, shown] { RunCommand(shown->run); });
    } else {
      AddFunctionKey(this, command.key, [this, shown] { RunCommand(shown->run); });
    }
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  if (screens::GridModel* grid = model.grid()) {
    // With the grid above the fields, its caption goes at index 0 and the grid at 1, both before
    // the field rows; otherwise both follow the field rows.
    const int at = model.GridAboveFields() ? 0 : layout->count();
    auto* caption = new QLabel(QString::fromStdString(model.GridCaption()), this);
    caption->setVisible(!model.GridCaption().empty());
    layout->insertWidget(at, caption);
    grid_ = new ModelGridWidget(this);
    grid_->setObjectName("Grid");
    grid_commands_ = std::make_unique<CommandGrid>(
        *grid, [this](const std::function<void()>& action) { RunCommand(action); });
    grid_->SetModel(grid_commands_.get());
    layout->insertWidget(at + 1, grid_, 1);
  } else {
    layout->addStretch();
  }
  layout->addLayout(buttons);
}

EditDialogView::~EditDialogView() {
  // The grid widget is detached from the wrapper before the members, grid_commands_ among them,
  // are destroyed.
  if (grid_ != nullptr) grid_->SetModel(nullptr);
}

void EditDialogView::showEvent(QShowEvent* event) {
  ModalScreenDialog::showEvent(event);
  if (grid_ != nullptr) grid_->ScrollTo(grid_commands_->FocusCell());
  for (int i = 0; i < model_.fields().Count(); ++i) {
    // Focus goes to the first editable field. The grid gets the focus only when every field is
    // read-only or there are no fields.
    if (!model_.fields().Description(i).read_only) return fields_->Widget(i)->setFocus();
  }
  if (grid_ != nullptr) grid_->setFocus();
}

void EditDialogView::Refresh() {
  fields_->Show(model_.fields());
  for (const auto& [command, button] : buttons_) button->setEnabled(command->Enabled());
  if (grid_ != nullptr) grid_->Refresh();
}

}  // namespace orvanta::gui
