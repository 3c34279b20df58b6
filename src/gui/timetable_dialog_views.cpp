/*
 * Builds two timetable windows over their models. Both create their ModelGridWidgets through the
 * Grid helper, send button and grid actions into the model through RunCommand or CommandButton,
 * and detach the grids from their models in the destructor. Refresh redraws the grids, and in the
 * close-map window also the count label.
 */
#include "gui/timetable_dialog_views.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/button_row.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {

namespace {

// The caller is responsible for detaching the model again before the model is destroyed. Both
// destructors below do this.
ModelGridWidget* Grid(QWidget* parent, screens::GridModel& model, const QString& name) {
  auto* grid = new ModelGridWidget(parent);
  grid->setObjectName(name);
  grid->SetModel(&model);
  return grid;
}

}  // namespace

PropFormView::PropFormView(TPropForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1100, 720);
  auto* header = new QHBoxLayout;
  // The lesson name, the weekly hours and the remaining count are read once here. Refresh does not
  // update them.
  header->addWidget(
      new QLabel("Dersin Adı: <b>" + QString::fromStdString(model.LessonName()) + "</b>", this));
  header->addWidget(new QLabel("HDS: " + QString::number(model.WeeklyHours()), this));
  header->addWidget(new QLabel("Kalan: " + QString::number(model.Remaining()), this));
  header->addStretch();
  auto* body = new QGridLayout;
  // There are three rows, each with a member grid on the left and its week grid on the right,
  // named MemberGrid0 to MemberGrid2 and WeekGrid0 to WeekGrid2. grids_ holds all six, in row
  // order.
  for (int list = 0; list < 3; ++list) {
    ModelGridWidget* members = Grid(this, model.members(list), QString("MemberGrid%1").arg(list));
    ModelGridWidget* week = Grid(this, model.week(list), QString("WeekGrid%1").arg(list));
    members->setMaximumWidth(200);
    grids_.push_back(members);
    grids_.push_back(week);
    body->addWidget(members, list, 0);
    body->addWidget(week, list, 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(body, 1);
  layout->addLayout(
      ButtonRow({CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); })}));
}

PropFormView::~PropFormView() {
  for (ModelGridWidget* grid : grids_) grid->SetModel(nullptr);
}

void PropFormView::Refresh() {
  for (ModelGridWidget* grid : grids_) grid->Refresh();
}

CloseMapFormView::CloseMapFormView(TCloseMapForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1100, 460);
  auto* choices = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  for (int choice = 0; choice < 4; ++choice) {
    // The radio is checked from model.choice() only when it is built. After that, the group keeps
    // the check itself.
    auto* radio = new QRadioButton(TCloseMapForm::ChoiceCaption(choice), this);
    radio->setChecked(choice == model.choice());
    group->addButton(radio, choice);
    choices->addWidget(radio);
  }
  // The button ids are the choice indices 0 to 3, so the clicked id goes to the model unchanged.
  connect(group, &QButtonGroup::idClicked, this,
          [this](int choice) { RunCommand([this, choice] { model_.RadioGroupClick(choice); }); });
  count_ = new QLabel(this);
  count_->setObjectName("CountLabel");
  choices->addWidget(count_);
  teachers_ = Grid(this, model.teachers(), "TeacherGrid");
  week_ = Grid(this, model.week(), "Grid1");
  // The grid models call these hooks themselves, so selecting a teacher or pressing a key in the
  // week grid also runs as a window command.
  model.teachers().on_select = [this] { RunCommand([this] { model_.TeacherGridClick(); }); };
  model.week().on_key = [this](screens::GridKey key) {
    // used starts false, so a key counts as unused unless Grid1KeyDown ran and returned true.
    bool used = false;
    RunCommand([&] { used = model_.Grid1KeyDown(key); });
    return used;
  };
  auto* left = new QVBoxLayout;
  left->addLayout(choices);
  left->addWidget(teachers_, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addWidget(week_, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(new QLabel("F8 = Kapat / Aç", this));
  layout->addLayout(
      ButtonRow({CommandButton("Git", "GitBtn", [this] { model_.GitBtnClick(); }),
                 CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); })}));
}

CloseMapFormView::~CloseMapFormView() {
  // Both grids are detached before the models they show can be destroyed.
  teachers_->SetModel(nullptr);
  week_->SetModel(nullptr);
}

void CloseMapFormView::Refresh() {
  // Only the count label and the two grids follow the model. The radios keep the state set by the
  // user's clicks.
  count_->setText(QString::fromStdString(model_.CountText()));
  teachers_->Refresh();
  week_->Refresh();
}

}  // namespace orvanta::gui
