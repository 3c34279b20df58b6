/*
 * Builds the attendance sheet window on WorkbookExportView. User edits go to the model through
 * RunCommand, and Refresh writes the model's date, weekday, double-print flag and counter back
 * into the widgets.
 */
#include "gui/yoklama_form_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "gui/field_text.h"

namespace orvanta::gui {

YoklamaFormView::YoklamaFormView(TYoklamaForm& model, AppContext& app, QWidget* parent)
    : WorkbookExportView(model, app, parent), model_(model) {
  SetClientSize(330, 150);
  date_ = new QLineEdit(this);
  date_->setObjectName("Edit1");
  date_->setMaxLength(10);
  connect(date_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each edit sends the whole date text to the model. Refresh then shows the model's version of
    // the text in the box.
    RunCommand([this, &text] { model_.SetDateText(text.toStdString()); });
  });
  weekday_ = new QLabel(this);
  weekday_->setObjectName("DayLabel");
  // The label is sized to fit "Cumartesi", so it keeps one width whichever day name is shown.
  weekday_->setMinimumWidth(weekday_->fontMetrics().horizontalAdvance("Cumartesi"));
  double_print_ = new QCheckBox("Çift Yazdır", this);
  double_print_->setObjectName("CheckBox1");
  // setChecked in Refresh emits toggled only when the state changes, so writing back the model's
  // own value does not call SetDoublePrint again.
  connect(double_print_, &QCheckBox::toggled, this,
          [this](bool on) { RunCommand([this, on] { model_.SetDoublePrint(on); }); });

  auto* date_row = new QHBoxLayout;
  date_row->addWidget(new QLabel("Tarih", this));
  date_row->addWidget(date_, 1);
  date_row->addWidget(weekday_);
  // bind_front binds the model's member functions to model_, which the views' constructor
  // arguments require to outlive the window.
  date_row->addWidget(CalendarButton(std::bind_front(&TYoklamaForm::SpeedButton1Click, &model_)));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(date_row);
  layout->addWidget(double_print_);
  layout->addStretch();
  layout->addLayout(ExportButtons("Yoklama Fişi",
                                  std::bind_front(&TYoklamaForm::PrintBtnClick, &model_),
                                  std::bind_front(&TYoklamaForm::CloseBtnClick, &model_)));
}

void YoklamaFormView::Refresh() {
  ShowFieldText(date_, model_.date_text());
  weekday_->setText(QString::fromStdString(model_.weekday_name()));
  double_print_->setChecked(model_.double_print());
  // With zero_shown left at its default, a counter of 0 shows as empty.
  ShowCounter(model_.counter());
}

}  // namespace orvanta::gui
