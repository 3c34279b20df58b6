/*
 * Shows the daily lesson counts window: a class grid on the left, first-hour and last-hour fields
 * for each day on the right, and the model's button commands below. Field edits, a double click on
 * the title and the commands all run through RunCommand. The grid model is handed Refresh as its
 * callback. Refresh copies the field texts, day names and day visibility from the model and then
 * redraws the grid.
 */
#include "gui/dlc_form_view.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/command_keys.h"
#include "gui/field_widgets.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {

DLCFormView::DLCFormView(TDLCForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model), grid_model_(model, [this] {
        Refresh();
      }) {
  SetClientSize(model.client_width(), model.client_height());
  grid_ = new ModelGridWidget(this);
  grid_->setObjectName("ClssGrid");
  grid_->SetModel(&grid_model_);

  classes_label_ = BoldLabel("SINIFLAR", this);
  classes_label_->setObjectName("Label8");
  // The title label is watched by eventFilter, so that a double click on it reaches the model.
  classes_label_->installEventFilter(this);

  fields_ = std::make_unique<FieldWidgets>(
      model.day_fields(), this, [this](int field, const std::string& text) {
        RunCommand([this, field, &text] { model_.DayFieldChange(field, text); });
      });
  auto* days = new QGridLayout;
  days->addWidget(new QLabel("İlk Saat", this), 0, 1);
  days->addWidget(new QLabel("Son Saat", this), 0, 2);
  for (int d = 1; d <= kDays; ++d) {
    auto* label = new QLabel(this);
    day_labels_.push_back(label);
    days->addWidget(label, d, 0);
    // Each day uses a pair of field widgets: day d takes index 2(d-1) for the first hour and
    // 2(d-1)+1 for the last, so day 3 takes fields 4 and 5.
    days->addWidget(fields_->Widget(2 * (d - 1)), d, 1);
    days->addWidget(fields_->Widget(2 * (d - 1) + 1), d, 2);
  }
  // The empty row after the last day takes the spare height, which keeps the day rows packed at
  // the top.
  days->setRowStretch(kDays + 1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const ScreenCommand& command : model.commands()) {
    const ScreenCommand* shown = &command;
    // Every command gets its function key, even one that is not shown as a button. shown points
    // into the model's command list, so that list must stay in place while the window lives.
    AddFunctionKey(this, command.key, [this, shown] { RunCommand(shown->run); });
    if (command.place != CommandPlace::kButtons) continue;
    buttons->addWidget(CommandButton(QString::fromStdString(command.caption),
                                     command.component.c_str(), command.run));
  }

  auto* left = new QVBoxLayout;
  left->addWidget(classes_label_);
  left->addWidget(grid_, 1);
  auto* hint = new QLabel("F5: bir önceki sınıfın saatlerini kopyalar", this);
  left->addWidget(hint);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(days);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
}

DLCFormView::~DLCFormView() { grid_->SetModel(nullptr); }

void DLCFormView::Activate() {
  model_.FormActivate();
  grid_->setFocus();
}

bool DLCFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == classes_label_ && event->type() == QEvent::MouseButtonDblClick) {
    RunCommand([this] { model_.Label8DblClick(); });
    // Returning true keeps the double click from going any further.
    return true;
  }
  return ModalScreenDialog::eventFilter(watched, event);
}

void DLCFormView::Refresh() {
  fields_->Show(model_.day_fields());
  for (int d = 1; d <= kDays; ++d) {
    day_labels_[d - 1]->setText(QString::fromStdString(model_.DayName(d)));
    const bool visible = model_.DayVisible(d);
    day_labels_[d - 1]->setVisible(visible);
    fields_->Widget(2 * (d - 1))->setVisible(visible);
    fields_->Widget(2 * (d - 1) + 1)->setVisible(visible);
  }
  grid_->Refresh();
  if (grid_->isVisible()) grid_->ScrollTo(grid_model_.FocusCell());
}

}  // namespace orvanta::gui
