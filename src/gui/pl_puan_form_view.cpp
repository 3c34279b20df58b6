/*
 * Builds the points sheet window with four grids, a pay-view checkbox and command buttons. Each
 * grid widget shows a CommandGrid made from one of the model's grids and a function that passes
 * actions to RunCommand. Grid keeps those wrappers in commands_ and the widgets in grids_. Refresh
 * brings the checkbox and the sum button into line with the model and re-reads every grid.
 */
#include "gui/pl_puan_form_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/model_grid_widget.h"

namespace orvanta::gui {

PlPuanFormView::PlPuanFormView(TPlPuanForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(860, 640);
  auto* lists = new QVBoxLayout;
  lists->addWidget(Grid(model.TotalsGrid(), "TotalGrid"), 1);
  lists->addWidget(Grid(model.ProgramGrid(), "ProgramGrid"), 1);
  lists->addWidget(Grid(model.WagesGrid(), "WageGrid"), 1);
  auto* grids = new QHBoxLayout;
  grids->addWidget(Grid(model.RowsGrid(), "RowGrid"), 2);
  grids->addLayout(lists, 1);

  pay_view_ = new QCheckBox("Hesap Görünümü", this);
  pay_view_->setObjectName("CheckBox1");
  // clicked, unlike toggled, is not emitted by setChecked, so Refresh can set the box from
  // model_.pay_view() without sending the value back to the model.
  connect(pay_view_, &QCheckBox::clicked, this, [this](bool checked) {
    RunCommand([this, checked] { model_.HesapGorunumuClick(checked); });
  });
  sum_button_ = CommandButton("Toplam Formülü", "SumBtn", [this] { model_.SumBtnClick(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pay_view_);
  buttons->addStretch();
  buttons->addWidget(
      CommandButton("Özellikler", "PropertiesBtn", [this] { model_.PropertiesBtnClick(); }));
  buttons->addWidget(sum_button_);
  buttons->addWidget(CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); }));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grids, 1);
  layout->addLayout(buttons);
}

PlPuanFormView::~PlPuanFormView() {
  // Detaching each widget first means none keeps a pointer to a CommandGrid in commands_ once the
  // members are destroyed.
  for (ModelGridWidget* grid : grids_) grid->SetModel(nullptr);
}

ModelGridWidget* PlPuanFormView::Grid(screens::GridModel& model, const char* name) {
  // Each CommandGrid sits in commands_ behind a unique_ptr, so its address stays fixed as the
  // vector grows and the pointer handed to the widget stays valid.
  commands_.push_back(std::make_unique<CommandGrid>(
      model, [this](const std::function<void()>& action) { RunCommand(action); }));
  auto* grid = new ModelGridWidget(this);
  grid->setObjectName(name);
  grid->SetModel(commands_.back().get());
  grids_.push_back(grid);
  return grid;
}

void PlPuanFormView::Refresh() {
  pay_view_->setChecked(model_.pay_view());
  sum_button_->setEnabled(model_.SumBtnEnabled());
  for (ModelGridWidget* grid : grids_) grid->Refresh();
}

}  // namespace orvanta::gui
