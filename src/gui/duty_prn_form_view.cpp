#include "gui/duty_prn_form_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/button_row.h"
#include "gui/field_text.h"
#include "gui/sheet_export_dialogs.h"

namespace orvanta::gui {

namespace {

// The dates change through the calendar only, so that the week shown is always a whole week.
QLineEdit* DateField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  return field;
}

}  // namespace

DutyPrnFormView::DutyPrnFormView(TDutyPrnForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(380, 140);
  first_date_ = DateField(this, "Edit1");
  last_date_ = DateField(this, "Edit2");
  auto* calendar = new QToolButton(this);
  calendar->setObjectName("SpeedButton1");
  calendar->setText("...");
  calendar->setToolTip("Takvim");
  connect(calendar, &QToolButton::clicked, this,
          [this] { RunCommand([this] { model_.SpeedButton1Click(CalendarDialog()); }); });
  counter_ = new QLabel(this);
  counter_->setObjectName("StaticText1");
  auto* print_button = CommandButton("Excel'e Aktar", "PrintBtn", [this] {
    model_.PrintBtnClick(WorkbookSaveDialog("Nöbet Çizelgesi.xlsx"), LiveCountdown(counter_));
  });
  auto* close_button = CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); });

  auto* dates = new QHBoxLayout;
  dates->addWidget(new QLabel("Tarih", this));
  dates->addWidget(first_date_, 1);
  dates->addWidget(new QLabel("-", this));
  dates->addWidget(last_date_, 1);
  dates->addWidget(calendar);
  auto* count_row = new QHBoxLayout;
  count_row->addStretch();
  count_row->addWidget(counter_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dates);
  layout->addLayout(count_row);
  layout->addStretch();
  layout->addLayout(ButtonRow({print_button, close_button}));
}

void DutyPrnFormView::Refresh() {
  ShowFieldText(first_date_, model_.first_date_text());
  ShowFieldText(last_date_, model_.last_date_text());
  counter_->setText(model_.counter() > 0 ? QString::number(model_.counter()) : QString());
}

}  // namespace orvanta::gui
