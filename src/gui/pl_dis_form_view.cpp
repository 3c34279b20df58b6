/*
 * Builds the pay sheet window: three grids bound to the model's grids, a summary label, command
 * buttons and a pop-up menu on the teacher grid. The model's sheet listener is installed in the
 * constructor and cleared in the destructor; it updates the summary and the class-teacher action.
 * Refresh also sets the snapshot label and re-reads all three grids, and Activate hands over to
 * the model's FormActivate.
 */
#include "gui/pl_dis_form_view.h"

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {
namespace {

// The grid does not own the model, so the destructor sets each grid's model back to null.
ModelGridWidget* Grid(screens::GridModel& model, const char* name, QWidget* parent) {
  auto* grid = new ModelGridWidget(parent);
  grid->setObjectName(name);
  grid->SetModel(&model);
  return grid;
}

}  // namespace

PlDisFormView::PlDisFormView(TPlDisForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1100, 700);
  puan_grid_ = Grid(model.PuanGrid(), "PuanGrid", this);
  grid1_ = Grid(model.Grid1(), "Grid1", this);
  pl_grid_ = Grid(model.PlGrid(), "PlGrid", this);
  summary_ = BoldLabel(QString(), this);
  summary_->setObjectName("StaticText5");

  auto* week = new QVBoxLayout;
  week->addWidget(grid1_, 1);
  week->addWidget(summary_);
  auto* lower = new QHBoxLayout;
  lower->addLayout(week, 3);
  lower->addWidget(pl_grid_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      CommandButton("Öğretmen Ayarları", "HesapBtn", [this] { model_.HesapBtnClick(); }));
  buttons->addWidget(CommandButton("Genel Ayarlar", "GlbBtn", [this] { model_.GlbBtnClick(); }));
  buttons->addWidget(CommandButton("Rehberlik", "RehBtn", [this] { model_.RehBtnClick(); }));
  buttons->addWidget(CommandButton("Sosyal Kulüp", "SosBtn", [this] { model_.SosBtnClick(); }));
  buttons->addWidget(
      CommandButton("Puantaj Görünümü", "PuanBtn", [this] { model_.PuanBtnClick(); }));
  // This call must come after puan_grid_ exists, because it attaches the menu actions to that
  // grid. It also creates class_teacher_, which the listener below and Refresh both use.
  AddSnapshotControls(buttons);
  buttons->addStretch();
  QAbstractButton* snapshots =
      CommandButton("Ek Ders için Yedek Al", "EkProgBtn", [this] { model_.EkProgBtnClick(); });
  snapshots->setMinimumWidth(snapshots->sizeHint().width() + 16);
  buttons->addWidget(snapshots);
  buttons->addWidget(CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); }));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(puan_grid_, 3);
  layout->addLayout(lower, 2);
  layout->addLayout(buttons);
  // The listener reads class_teacher_, so it can only be installed once AddSnapshotControls has
  // set that action.
  model_.SetSheetListener([this] {
    summary_->setText(QString::fromStdString(model_.SummaryText()));
    class_teacher_->setEnabled(model_.SINIFRETMEN1Enabled());
  });
}

PlDisFormView::~PlDisFormView() {
  // The listener is cleared first, so the model cannot call back into labels and actions that are
  // being destroyed.
  model_.SetSheetListener({});
  for (ModelGridWidget* grid : {puan_grid_, grid1_, pl_grid_}) grid->SetModel(nullptr);
}

void PlDisFormView::Activate() { model_.FormActivate(); }

void PlDisFormView::AddSnapshotControls(QHBoxLayout* row) {
  label4_ = new QLabel(this);
  label4_->setObjectName("Label4");
  row->addWidget(label4_);
  // With ActionsContextMenu, a right-click on the teacher grid shows exactly the actions added to
  // it below, in the order they were added.
  puan_grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto add = [this](const char* caption, const char* name, std::function<void()> click) {
    auto* action = new QAction(caption, puan_grid_);
    action->setObjectName(name);
    // click is copied into the connection so it outlives this helper, and each menu choice runs
    // through RunCommand.
    connect(action, &QAction::triggered, this, [this, click] { RunCommand(click); });
    puan_grid_->addAction(action);
    return action;
  };
  add("YEDEKTEN EK DERS AL", "YEDEKTENEKDERSAL1", [this] { model_.YEDEKTENEKDERSAL1Click(); });
  class_teacher_ =
      add("SINIF ÖĞRETMENİ", "SINIFRETMEN1", [this] { model_.SINIFRETMEN1Click(); });
}

void PlDisFormView::Refresh() {
  summary_->setText(QString::fromStdString(model_.SummaryText()));
  label4_->setText("Son ek ders yedeği: " + QString::fromStdString(model_.Label4Text()));
  class_teacher_->setEnabled(model_.SINIFRETMEN1Enabled());
  for (ModelGridWidget* grid : {puan_grid_, grid1_, pl_grid_}) grid->Refresh();
}

}  // namespace orvanta::gui
