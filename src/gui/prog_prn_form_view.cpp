/*
 * Builds two small dialogs used when printing. ProgPrnFormView shows the document and
 * day-direction choices and four buttons, and gives its model a printer_setup callback that opens
 * the session printer's setup or shows the no-printer message. PrnChFormView shows the model's
 * three range choices with OK and Cancel. Both send choices through RunCommand and show the
 * model's state in Refresh.
 */
#include "gui/prog_prn_form_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/button_row.h"
#include "gui/print_page_setup.h"
#include "gui/radio_choice.h"

namespace orvanta::gui {

ProgPrnFormView::ProgPrnFormView(TProgPrnForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(360, 200);
  // The model reaches the Qt printer dialog through this callback; when ShowPrinterSetup reports
  // that no printer is installed, kNoPrinterMessage is shown instead.
  model_.printer_setup = [this] {
    if (!ShowPrinterSetup(this)) app_.ui.ShowMessage(kNoPrinterMessage);
  };
  // Index 0 is El Programı and index 1 Çarşaf Liste, as passed to RadioGroup1Click.
  document_ = new RadioChoice("Belge", "RadioGroup1", {"El Programı", "Çarşaf Liste"}, this,
                              [this](int index) {
                                RunCommand([this, index] { model_.RadioGroup1Click(index); });
                              });
  // Index 0 is Günler Dikey and index 1 Günler Yatay, as passed to RadioGroup2Click.
  days_ = new RadioChoice("Günler", "RadioGroup2", {"Günler Dikey", "Günler Yatay"}, this,
                          [this](int index) {
                            RunCommand([this, index] { model_.RadioGroup2Click(index); });
                          });
  auto* choices = new QHBoxLayout;
  choices->addWidget(document_);
  choices->addWidget(days_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addStretch();
  layout->addLayout(ButtonRow(
      {CommandButton("Baskı Ön İzleme", "PrintBtn", [this] { model_.PrintBtnClick(); }),
       CommandButton("Excel'e Aktar", "SpeedButton1", [this] { model_.SpeedButton1Click(); }),
       CommandButton("Yazıcı Özellikleri", "PrinterSetupBtn",
                     [this] { model_.PrinterSetupBtnClick(); }),
       CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); })}));
}

void ProgPrnFormView::Refresh() {
  document_->SetIndex(model_.document());
  days_->SetIndex(model_.days_direction());
  // The day choice keeps its index even while the model hides it.
  days_->setVisible(model_.DaysDirectionVisible());
}

PrnChFormView::PrnChFormView(TPrnChForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(260, 170);
  // The group has no caption; its three options are the model's own kChoices in order.
  choice_ = new RadioChoice("", "RadioGroup1",
                            {TPrnChForm::kChoices[0], TPrnChForm::kChoices[1],
                             TPrnChForm::kChoices[2]},
                            this, [this](int index) {
                              RunCommand([this, index] { model_.RadioGroup1Click(index); });
                            });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(choice_);
  layout->addLayout(
      ButtonRow({CommandButton("Tamam", "OkBtn", [this] { model_.OkBtnClick(); }),
                 CommandButton("İptal", "CancelBtn", [this] { model_.CancelBtnClick(); })}));
}

// Only the selected index is shown; the options were fixed in the constructor.
void PrnChFormView::Refresh() { choice_->SetIndex(model_.choice()); }

}  // namespace orvanta::gui
