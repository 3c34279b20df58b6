/*
 * Builds the duty print window on WorkbookExportView: two read-only date fields showing the bounds
 * of the week, a calendar button, and export and close buttons, each bound straight to a model
 * method. Refresh copies both date texts and the counter from the model.
 */
#include "gui/duty_prn_form_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "gui/field_text.h"

namespace orvanta::gui {

namespace {

// The dates change through the calendar only, so that the week shown is always a whole week.
QLineEdit* DateField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  // With no focus policy, neither tabbing nor clicks can put the keyboard into these fields.
  field->setFocusPolicy(Qt::NoFocus);
  return field;
}

}  // namespace

DutyPrnFormView::DutyPrnFormView(TDutyPrnForm& model, AppContext& app, QWidget* parent)
    : WorkbookExportView(model, app, parent), model_(model) {
  SetClientSize(380, 140);
  first_date_ = DateField(this, "Edit1");
  last_date_ = DateField(this, "Edit2");

  auto* dates = new QHBoxLayout;
  dates->addWidget(new QLabel("Tarih", this));
  dates->addWidget(first_date_, 1);
  dates->addWidget(new QLabel("-", this));
  dates->addWidget(last_date_, 1);
  // bind_front ties the member call to this window's model_; any arguments that CalendarButton
  // passes come after it.
  dates->addWidget(CalendarButton(std::bind_front(&TDutyPrnForm::SpeedButton1Click, &model_)));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dates);
  layout->addStretch();
  layout->addLayout(ExportButtons("Nöbet Çizelgesi",
                                  std::bind_front(&TDutyPrnForm::PrintBtnClick, &model_),
                                  std::bind_front(&TDutyPrnForm::CloseBtnClick, &model_)));
}

void DutyPrnFormView::Refresh() {
  ShowFieldText(first_date_, model_.first_date_text());
  ShowFieldText(last_date_, model_.last_date_text());
  ShowCounter(model_.counter());
}

}  // namespace orvanta::gui
