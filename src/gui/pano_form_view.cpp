/*
 * Builds the information board window with one grid per board list, each bound to the model's grid
 * for that list, plus a time label and two command buttons. A timer runs the model's Refresh
 * through RunCommand at the model's interval, and Activate starts it. The view's Refresh copies
 * the time text and re-reads every grid. The destructor stops the timer and detaches the grids.
 */
#include "gui/pano_form_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {
PanoFormView::PanoFormView(TPanoForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1040, 640);
  time_label_ = BoldLabel(QString(), this);
  time_label_->setObjectName("TimeLabel");
  auto* lists = new QGridLayout;
  // The five lesson lists across the top row, the two duty lists below.
  for (int i = 0; i < kBoardListCount; ++i) {
    const auto list = static_cast<BoardList>(i);
    auto* grid = new ModelGridWidget(this);
    grid->setObjectName(model.GridName(list));
    grid->SetModel(&model.Grid(list));
    grids_[i] = grid;
    auto* column = new QVBoxLayout;
    column->addWidget(BoldLabel(BoardListTitle(list), this));
    column->addWidget(grid, 1);
    const bool duty_list = BoardListShowsPlace(list);
    // Lists for which BoardListShowsPlace holds go to row 1 and span two columns starting at (i -
    // 5) * 2, so i = 5 lands at column 0 and i = 6 at column 2. The other lists take row 0, column
    // i.
    lists->addLayout(column, duty_list ? 1 : 0, duty_list ? (i - 5) * 2 : i, 1,
                     duty_list ? 2 : 1);
  }
  // The stretch of 3 against 2 gives the top row three fifths of the spare height.
  lists->setRowStretch(0, 3);
  lists->setRowStretch(1, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(time_label_);
  buttons->addStretch();
  buttons->addWidget(CommandButton("Saatler", "SpeedButton1", [this] { model_.SpeedButton1Click(); }));
  buttons->addWidget(CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); }));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  timer_ = new QTimer(this);
  timer_->setInterval(TPanoForm::kRefreshMilliseconds);
  connect(timer_, &QTimer::timeout, this, [this] { RunCommand([this] { model_.Refresh(); }); });
}

PanoFormView::~PanoFormView() {
  timer_->stop();
  // Setting each model to null releases it, so no grid keeps a pointer to the model's grids after
  // the window is gone.
  for (ModelGridWidget* grid : grids_) grid->SetModel(nullptr);
}

void PanoFormView::Activate() {
  // One refresh runs before the timer starts, so the board shows current data at once rather than
  // after the first interval.
  model_.Refresh();
  timer_->start();
}

void PanoFormView::Refresh() {
  time_label_->setText(QString::fromStdString(model_.TimeText()));
  for (ModelGridWidget* grid : grids_) grid->Refresh();
}

}  // namespace orvanta::gui
