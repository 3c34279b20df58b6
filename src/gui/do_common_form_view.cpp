/*
 * Lays out the joint-lesson window from four of the model's grids. The lessons are stacked over
 * the selected lesson's single-class lessons, followed by the merge list and the joint lessons,
 * with the command buttons at the right. Activate runs the model's FormActivate and focuses the
 * lesson list.
 */
#include "gui/do_common_form_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/model_grid_widget.h"

namespace orvanta::gui {

DoCommonFormView::DoCommonFormView(TDoCommonForm& model, AppContext& app, QWidget* parent)
    : MultiListDialog(model, app, parent), model_(model) {
  SetClientSize(model.kClientWidth, model.kClientHeight);
  lessons_ = Panel(model.lesson_grid(), "DERSLER", "LessonGrid");
  RecordGridPanel* singles = Panel(model.common_grid(), "DERSİN SINIFLARI", "CommonGrid");
  auto* left = new QVBoxLayout;
  left->addWidget(lessons_, 1);
  left->addWidget(singles, 1);

  RecordGridPanel* merge = Panel(model.merge_grid(), "BİRLEŞTİRİLECEKLER", "MergeGrid");
  RecordGridPanel* joint = Panel(model.do_grid(), "ORTAK DERSLER", "DoGrid");
  auto* lists = new QHBoxLayout;
  // The stacked left column takes as its stretch the wider of its two lists' column widths.
  lists->addLayout(left, std::max(lessons_->ColumnsWidth(), singles->ColumnsWidth()));
  lists->addWidget(merge, merge->ColumnsWidth());
  lists->addWidget(joint, joint->ColumnsWidth());
  lists->addLayout(CommandColumn(model.commands()));
  auto* hint = new QLabel(kMergeHint, this);
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addWidget(hint);
}

void DoCommonFormView::Activate() {
  model_.FormActivate();
  lessons_->grid()->setFocus();
}

}  // namespace orvanta::gui
