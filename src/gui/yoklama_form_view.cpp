#include "gui/yoklama_form_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/button_row.h"
#include "gui/field_text.h"
#include "gui/sheet_export_dialogs.h"

namespace orvanta::gui {

YoklamaFormView::YoklamaFormView(TYoklamaForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(330, 150);
  date_ = new QLineEdit(this);
  date_->setObjectName("Edit1");
  date_->setMaxLength(10);
  connect(date_, &QLineEdit::textEdited, this, [this](const QString& text) {
    RunCommand([this, &text] { model_.SetDateText(text.toStdString()); });
  });
  auto* calendar = new QToolButton(this);
  calendar->setObjectName("SpeedButton1");
  calendar->setText("...");
  calendar->setToolTip("Takvim");
  connect(calendar, &QToolButton::clicked, this,
          [this] { RunCommand([this] { model_.SpeedButton1Click(CalendarDialog()); }); });
  double_print_ = new QCheckBox("Çift Yazdır", this);
  double_print_->setObjectName("CheckBox1");
  connect(double_print_, &QCheckBox::toggled, this,
          [this](bool on) { RunCommand([this, on] { model_.SetDoublePrint(on); }); });
  counter_ = new QLabel(this);
  counter_->setObjectName("StaticText1");
  auto* print_button = CommandButton("Excel'e Aktar", "PrintBtn", [this] {
    model_.PrintBtnClick(WorkbookSaveDialog("Yoklama Fişi.xlsx"), LiveCountdown(counter_));
  });
  auto* close_button = CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); });

  auto* date_row = new QHBoxLayout;
  date_row->addWidget(new QLabel("Tarih", this));
  date_row->addWidget(date_, 1);
  date_row->addWidget(calendar);
  auto* check_row = new QHBoxLayout;
  check_row->addWidget(double_print_);
  check_row->addStretch();
  check_row->addWidget(counter_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(date_row);
  layout->addLayout(check_row);
  layout->addStretch();
  layout->addLayout(ButtonRow({print_button, close_button}));
}

void YoklamaFormView::Refresh() {
  ShowFieldText(date_, model_.date_text());
  double_print_->setChecked(model_.double_print());
  counter_->setText(model_.counter() > 0 ? QString::number(model_.counter()) : QString());
}

}  // namespace orvanta::gui
