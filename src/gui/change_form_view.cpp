/*
 * Builds the changed-program report window: three grids for the changed teachers, classes and
 * rooms, each bound to the model's list for one entity kind, sit over the new-week and old-week
 * grids, with print and close buttons that call the model. The grids read the model directly, so
 * Refresh has nothing to do. The destructor detaches every grid from its model before the widgets
 * go. Activate runs the model's FormActivate and then puts the focus on the teacher list.
 */
#include "gui/change_form_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/button_row.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {

ChangeFormView::ChangeFormView(TChangeForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(980, 660);
  static constexpr const char* kNames[] = {"TeacherGrid", "ClssGrid", "RoomGrid"};
  static constexpr const char* kTitles[] = {"Öğretmenler", "Sınıflar", "Derslikler"};
  auto* lists = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    lists_[i] = new ModelGridWidget(this);
    lists_[i]->setObjectName(kNames[i]);
    // The kind is i + 1, so list 0 gets kind 1 and list 2 gets kind 3. The order of kNames and
    // kTitles must follow that numbering.
    lists_[i]->SetModel(&model.List(static_cast<EntityKind>(i + 1)));
    auto* column = new QVBoxLayout;
    column->addWidget(BoldLabel(kTitles[i], this));
    column->addWidget(lists_[i], 1);
    lists->addLayout(column);
  }
  new_week_ = new ModelGridWidget(this);
  new_week_->setObjectName("Grid1");
  new_week_->SetModel(&model.NewWeek());
  old_week_ = new ModelGridWidget(this);
  old_week_->setObjectName("Grid2");
  old_week_->SetModel(&model.OldWeek());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 2);
  layout->addWidget(BoldLabel("YENİ PROGRAM", this));
  layout->addWidget(new_week_, 3);
  layout->addWidget(BoldLabel("ESKİ PROGRAM", this));
  layout->addWidget(old_week_, 3);
  layout->addLayout(
      ButtonRow({CommandButton("Yazdır", "SpeedButton1", [this] { model_.SpeedButton1Click(); }),
                 CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); })}));
}

ChangeFormView::~ChangeFormView() {
  for (ModelGridWidget* list : lists_) list->SetModel(nullptr);
  new_week_->SetModel(nullptr);
  old_week_->SetModel(nullptr);
}

void ChangeFormView::Activate() {
  model_.FormActivate();
  lists_[0]->setFocus();
}

}  // namespace orvanta::gui
