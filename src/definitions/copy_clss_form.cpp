/*
 * Implements the copy dialog. Its grid lists every class except the target. Each selection updates
 * the source label through ShowSource, and Enter goes through OkBtnClick to Apply. Apply copies
 * from the selected class to the target with CopyClassLessons, and it keeps the dialog open when
 * the list is full or nothing was copied.
 */
#include "definitions/copy_clss_form.h"

#include "app/list_screen.h"
#include "definitions/class_lesson_lists.h"
#include "engine/class_lessons.h"

namespace orvanta {

namespace {

std::string ClassName(const SchoolData& data, int class_no) {
  const ClssType* clss = data.classes.Find(class_no);
  return clss == nullptr ? std::string() : clss->Clss.Text();
}

DialogLayout CopyLayout() {
  return {
      380, 440, 170,
      FieldSet({{"Bu sınıftaki dersler", "SourceLabel", FieldKind::kText, 0, false, true, 120},
                {"Bu sınıfa kopyalanacak", "TargetLabel", FieldKind::kText, 0, false, true, 120}})};
}

}  // namespace

TCopyClssForm::TCopyClssForm(AppContext& app, int target_class_no)
    : EditDialog(app, kFormName, kCaption, "ders_kopyala.html", CopyLayout()),
      target_(target_class_no),
      class_grid_({{"Sınıfın Adı", 140}}, true, [&app](int no, int, screens::GridCell& cell) {
        cell.lines.push_back(ClassName(app.data, no));
      }) {
  // The target is left out so a class can never be picked as its own source.
  std::vector<int> others;
  for (const ClssType& clss : app.data.classes) {
    if (clss.No != target_class_no) others.push_back(clss.No);
  }
  class_grid_.SetView(std::move(others));
  // The handlers are wired after the first selection, so ShowSource is called by hand at the end
  // to fill the source label.
  class_grid_.SelectNo(DefaultCopySource(app.data, target_class_no));
  class_grid_.OnSelect([this] { ShowSource(); });
  class_grid_.OnEnter([this] { OkBtnClick(); });
  mutable_fields().SetText(TargetLabel, ClassName(app.data, target_class_no));
  ShowSource();
}

void TCopyClssForm::ShowSource() {
  mutable_fields().SetText(SourceLabel, ClassName(app_.data, SourceNo()));
}

bool TCopyClssForm::OkBtnEnabled() const { return SourceNo() != 0; }

bool TCopyClssForm::Apply() {
  // When the commons count has reached kMaxRecords, nothing is copied.
  if (app_.data.commons.Count() >= kMaxRecords) {
    app_.ui.ShowMessage(kListFullMessage);
    return false;
  }
  // A zero from CopyClassLessons means no lesson was added; returning false keeps the dialog open
  // so another class can be chosen.
  if (CopyClassLessons(app_.data, SourceNo(), target_) == 0) {
    app_.ui.ShowMessage(kNothingToCopyMessage);
    return false;
  }
  return true;
}

}  // namespace orvanta
