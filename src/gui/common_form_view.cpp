/*
 * Lays out the class-lessons window from three of the model's grids: the classes, the lessons
 * taught in the selected class and all lessons. The model's popup-menu commands are attached to
 * the middle list, and the buttons stand in a column at the right. Refresh redraws the lists
 * through MultiListDialog and rewrites the count footer from the model.
 */
#include "gui/common_form_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/model_grid_widget.h"

namespace orvanta::gui {

CommonFormView::CommonFormView(TCommonForm& model, AppContext& app, QWidget* parent)
    : MultiListDialog(model, app, parent), model_(model) {
  SetClientSize(model.kClientWidth, model.kClientHeight);
  classes_ = Panel(model.clss_grid(), "SINIFLAR", "ClssGrid");
  RecordGridPanel* commons = Panel(model.common_grid(), "SINIFTA OKUTULAN DERSLER", "CommonGrid");
  RecordGridPanel* lessons = Panel(model.lesson_grid(), "DERSLER", "LessonGrid");
  for (const ScreenCommand& command : model.commands()) {
    if (command.place == CommandPlace::kPopupMenu) commons->AddMenuCommand(command);
  }
  footer_ = new QLabel(this);
  footer_->setObjectName("CountLabel");
  auto* middle = new QVBoxLayout;
  middle->addWidget(commons, 1);
  middle->addWidget(footer_);

  auto* lists = new QHBoxLayout;
  // Each list's stretch factor is the total width of its columns, so a wider list gets a larger
  // share of the spare width.
  lists->addWidget(classes_, classes_->ColumnsWidth());
  lists->addLayout(middle, commons->ColumnsWidth());
  lists->addWidget(lessons, lessons->ColumnsWidth());
  lists->addLayout(CommandColumn(model.commands()));
  auto* hint = new QLabel(kGiveLessonHint, this);
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addWidget(hint);
}

void CommonFormView::Activate() {
  model_.FormActivate();
  classes_->grid()->setFocus();
}

void CommonFormView::Refresh() {
  RefreshLists();
  footer_->setText(QString::fromStdString(model_.CommonFooter()));
}

}  // namespace orvanta::gui
