/*
 * Builds the placement settings window from the model's field list, one label and one narrow line
 * edit per field stacked in a column, then the button row. Each edit sends the user's typing
 * through RunCommand to the model's SetText at its own index, and Refresh writes the model's texts
 * back into the same edits, so fields_ must stay in the same order as model.Fields(). The details
 * button exists only when program_options is given, and it calls that object rather than model.
 */
#include "gui/placement_settings_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/button_row.h"
#include "gui/field_text.h"

namespace orvanta::gui {

PlacementSettingsView::PlacementSettingsView(PlacementSettingsForm& model, AppContext& app,
                                             QWidget* parent, TProgOptionForm* program_options)
    : ModalScreenDialog(model, app, parent), model_(model) {
  // The taller client area (420 instead of 200 pixels) makes room for the extra button row used
  // when program_options is given.
  SetClientSize(520, program_options ? 420 : 200);
  auto* layout = new QVBoxLayout(this);
  const auto fields = model.Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    auto* question = new QLabel(QString::fromUtf8(fields[i].question), this);
    auto* field = new QLineEdit(this);
    field->setObjectName(fields[i].component);
    field->setMaximumWidth(48);
    // Each slot captures this fixed index, which addresses both model_.Fields() and fields_ for
    // the field it belongs to.
    const int index = static_cast<int>(i);
    connect(field, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      RunCommand([this, index, &text] { model_.SetText(index, text.toStdString()); });
      // The next key replaces the whole text, as the settings fields have always done.
      if (model_.Fields()[index].input != SettingInput::kTwoDigits) fields_[index]->selectAll();
    });
    fields_.push_back(field);
    layout->addWidget(question);
    layout->addWidget(field);
  }
  // The stretch keeps the questions at the top and pushes the buttons to the bottom of the window.
  layout->addStretch();
  auto* ok = CommandButton("Tamam", "OkBtn", [this] { model_.OkBtnClick(); });
  auto* cancel = CommandButton("İptal", "CancelBtn", [this] { model_.CancelBtnClick(); });
  if (program_options) {
    auto* details = CommandButton("Ayrıntılar", "PropBtn",
                                  [program_options] { program_options->PropBtnClick(); });
    layout->addLayout(ButtonRow({details, ok, cancel}));
  } else {
    layout->addLayout(ButtonRow({ok, cancel}));
  }
}

void PlacementSettingsView::Activate() {
  model_.FormActivate();
  // Focus goes to the first field only after the model has been activated; with no fields nothing
  // is focused.
  if (!fields_.empty()) fields_.front()->setFocus();
}

void PlacementSettingsView::Refresh() {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Field i shows model text i, which relies on fields_ having been filled in the model's field
    // order.
    ShowFieldText(fields_[i], model_.Text(static_cast<int>(i)));
  }
}

}  // namespace orvanta::gui
