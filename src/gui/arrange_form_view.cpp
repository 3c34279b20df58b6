/*
 * Builds the arrangement window over a TArrangeForm model and passes each control to one model
 * method, while Refresh copies the model's texts and enable flags back. The constructor binds two
 * grid widgets to the model's teacher and week grids and hands the model an input pump and a
 * progress listener that both call into this window. The destructor clears those two callbacks
 * again, so the model cannot reach a destroyed window. The one-second timer that ticks the model
 * only starts in Activate.
 */
#include "gui/arrange_form_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "gui/field_text.h"
#include "gui/input_fields.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {
namespace {

// A narrow box the user cannot type in; Refresh fills it from the model's text.
QLineEdit* ReadOnlyBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setMaximumWidth(90);
  return box;
}

}  // namespace

ArrangeFormView::ArrangeFormView(TArrangeForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1100, 560);
  teacher_grid_ = new ModelGridWidget(this);
  teacher_grid_->setObjectName("TeacherGrid");
  teacher_grid_->SetModel(&model.TeacherGrid());
  week_grid_ = new ModelGridWidget(this);
  week_grid_->setObjectName("Grid1");
  week_grid_->SetModel(&model.WeekGrid());

  auto* buttons = new QHBoxLayout;
  // Each button calls one TArrangeForm member on model_ through a pointer to member, so a caption
  // maps to exactly one model handler.
  const auto add = [&](const char* caption, const char* name, void (TArrangeForm::*click)()) {
    QAbstractButton* button =
        CommandButton(QString::fromUtf8(caption), name, [this, click] { (model_.*click)(); });
    buttons->addWidget(button);
    return button;
  };
  // These buttons share one enable flag, IdleEnabled; the stop button is kept apart because
  // StopBtnEnabled decides it.
  idle_buttons_ = {add("Boşlukları Al", "NullBtn", &TArrangeForm::NullBtnClick),
                   add("Boşlukları Al (Tümü)", "FullBtn", &TArrangeForm::FullBtnClick),
                   add("Tek Düşenleri Kaldır", "SingleBtn", &TArrangeForm::SingleBtnClick),
                   add("Düzenle", "ArrangeBtn", &TArrangeForm::ArrangeBtnClick)};
  stop_button_ = add("Durdur", "StopBtn", &TArrangeForm::StopBtnClick);
  // The stretch pushes "Git" and "Kapat" to the right, away from the command buttons.
  buttons->addStretch();
  idle_buttons_.push_back(add("Git", "GoBtn", &TArrangeForm::GoBtnClick));
  idle_buttons_.push_back(add("Kapat", "CloseBtn", &TArrangeForm::CloseBtnClick));

  auto* grids = new QHBoxLayout;
  grids->addWidget(teacher_grid_, 2);
  grids->addWidget(week_grid_, 5);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildFields());
  layout->addLayout(grids, 1);
  layout->addLayout(buttons);

  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { model_.Tick(); });
  // The search asks at every scan; input is looked at every 20 ms, which keeps the window
  // responsive without letting event handling slow the search down.
  model.SetInputPump([last = std::chrono::steady_clock::time_point{}]() mutable {
    const auto now = std::chrono::steady_clock::now();
    if (now - last < std::chrono::milliseconds(20)) return;
    last = now;
    QApplication::processEvents(QEventLoop::AllEvents);
  });
  // Progress from a running command re-reads the whole window, which is how the grids and counts
  // follow the search.
  model.SetProgressListener([this] { Refresh(); });
}

// Clears the callbacks that capture this and detaches both grids, so neither the model nor the
// widgets touch the other after the window goes.
ArrangeFormView::~ArrangeFormView() {
  model_.SetInputPump({});
  model_.SetProgressListener({});
  teacher_grid_->SetModel(nullptr);
  week_grid_->SetModel(nullptr);
}

QWidget* ArrangeFormView::BuildFields() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  threshold_ = new QLineEdit(box);
  threshold_->setObjectName("Edit3");
  threshold_->setMaxLength(2);
  threshold_->setMaximumWidth(48);
  MakeDigitField(threshold_);
  // textEdited fires only on typing, not when Refresh writes the field, so showing the model's
  // value never echoes back into Edit3Change.
  connect(threshold_, &QLineEdit::textEdited, this, [this](const QString& text) {
    RunCommand([this, &text] { model_.Edit3Change(text.toStdString()); });
  });
  teacher_count_ = ReadOnlyBox(box, "TeacherCount");
  single_count_ = ReadOnlyBox(box, "SingleCount");
  elapsed_ = ReadOnlyBox(box, "TimeBox");
  level_ = ReadOnlyBox(box, "LevelBox");
  auto* left = new QFormLayout;
  left->addRow("Ortalama Boşluk", threshold_);
  left->addRow("Öğretmen Sayısı", teacher_count_);
  left->addRow("Tek Düşen Sayısı", single_count_);
  auto* right = new QFormLayout;
  right->addRow("Geçen Süre", elapsed_);
  right->addRow("Seviye", level_);
  row->addLayout(left);
  row->addStretch();
  row->addLayout(right);
  return box;
}

void ArrangeFormView::Activate() {
  model_.FormActivate();
  timer_->start();
  teacher_grid_->setFocus();
}

void ArrangeFormView::Refresh() {
  ShowFieldText(threshold_, model_.Edit3());
  teacher_count_->setText(QString::fromStdString(model_.TeacherCountText()));
  single_count_->setText(QString::fromStdString(model_.SingleCountText()));
  elapsed_->setText(QString::fromStdString(model_.ElapsedText()));
  level_->setText(QString::fromStdString(model_.LevelText()));
  // One flag switches the idle buttons, the threshold field and both grids together, so while a
  // command runs only the stop button can start anything.
  const bool idle = model_.IdleEnabled();
  for (QAbstractButton* button : idle_buttons_) button->setEnabled(idle);
  threshold_->setEnabled(idle);
  teacher_grid_->setEnabled(idle);
  week_grid_->setEnabled(idle);
  stop_button_->setEnabled(model_.StopBtnEnabled());
  const screens::GridPos focus = model_.TeacherGrid().FocusCell();
  // No valid focus cell means no scrolling.
  if (focus.IsValid()) teacher_grid_->ScrollTo(focus);
}

void ArrangeFormView::reject() {
  // Escape and the close box must not end the dialog under a running command.
  if (!model_.running()) ModalScreenDialog::reject();
}

}  // namespace orvanta::gui
