/*
 * Builds the new-table window from the model's fixed texts and check box descriptions, with OK,
 * cancel and help buttons that call the model. A click on a box is passed to the model by index
 * through RunCommand. Refresh then sets every box from the model, so a box shows the model's state
 * rather than only what was clicked.
 */
#include "gui/dump_form_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/button_row.h"

namespace orvanta::gui {

DumpFormView::DumpFormView(TDumpForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(360, 330);
  auto* layout = new QVBoxLayout(this);
  for (const char* text : TDumpForm::kTexts) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  layout->addSpacing(8);
  // boxes_ is sized from TDumpForm::kBoxes, so box i always matches kBoxes[i].
  for (size_t i = 0; i < boxes_.size(); ++i) {
    auto* box = new QCheckBox(TDumpForm::kBoxes[i].caption, this);
    box->setObjectName(TDumpForm::kBoxes[i].component);
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
      RunCommand([this, i, checked] { model_.CheckBoxClick(static_cast<int>(i), checked); });
    });
    boxes_[i] = box;
    layout->addWidget(box);
  }
  layout->addStretch();
  layout->addLayout(
      ButtonRow({CommandButton("Tamam", "OkBtn", [this] { model_.OkBtnClick(); }),
                 CommandButton("İptal", "CancelBtn", [this] { model_.CancelBtnClick(); }),
                 CommandButton("Yardım", "HelpBtn", [this] { model_.HelpBtnClick(); })}));
}

void DumpFormView::Activate() { model_.FormActivate(); }

void DumpFormView::Refresh() {
  for (size_t i = 0; i < boxes_.size(); ++i)
    boxes_[i]->setChecked(model_.Checked(static_cast<int>(i)));
}

}  // namespace orvanta::gui
