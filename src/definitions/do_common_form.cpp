/*
 * Implements the joint-lesson screen. Choosing a lesson clears merge_ and fills common_grid_ with
 * that lesson's single-class lessons. Enter on one of them appends it to merge_, where it shows
 * greyed, and Enter in merge_grid_ takes it out again. "Birleştir" passes merge_ to
 * MergeClassLessons, and "Çöz" splits the selected joint lesson with SplitClassLesson. merge_ is
 * the only state held outside data; Rebuild reloads the three lower grids from data and merge_.
 */
#include "definitions/do_common_form.h"

#include <algorithm>

#include "definitions/class_lesson_cells.h"
#include "definitions/class_lesson_lists.h"
#include "engine/class_lessons.h"

namespace orvanta {

namespace {

constexpr screens::GridColor kChosenGrey = screens::GridColor::Rgb(150, 150, 150);

// The joint lessons list shows the classes themselves, also where a joint name stands for them
// elsewhere: they are what a split gives back.
void JointLessonCell(const SchoolData& data, int no, int column, screens::GridCell& cell) {
  ClassLessonCell(data, no, column, cell);
  const CommonType* common = data.commons.Find(no);
  // Only column 1 of a record with use_cn set is replaced. A copy with use_cn false is passed to
  // ClassLines so the lines name the classes, not the joint name.
  if (column != 1 || common == nullptr || !common->use_cn) return;
  CommonType classes = *common;
  classes.use_cn = false;
  cell.lines = ClassLines(data, classes);
}

std::vector<RecordGridColumn> ClassLessonColumns() {
  return {{"Sınıf", 80}, {"Dersin Adı", 180}, {"HDS", 40}};
}

}  // namespace

TDoCommonForm::TDoCommonForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      lesson_grid_({{"Dersin Adı", 220}, {"HDS", 40}}, true,
                   [&app](int no, int column, screens::GridCell& cell) {
                     LessonCell(app.data, no, column, cell);
                   }),
      common_grid_(ClassLessonColumns(), false,
                   [this](int no, int column, screens::GridCell& cell) {
                     ClassLessonCell(app_.data, no, column, cell);
                     // Greyed once chosen, so that the user sees what is left to choose.
                     if (std::ranges::find(merge_, no) != merge_.end()) cell.text = kChosenGrey;
                   }),
      merge_grid_(ClassLessonColumns(), true,
                  [&app](int no, int column, screens::GridCell& cell) {
                    ClassLessonCell(app.data, no, column, cell);
                  }),
      do_grid_(ClassLessonColumns(), false, [&app](int no, int column, screens::GridCell& cell) {
        JointLessonCell(app.data, no, column, cell);
      }) {
  lesson_grid_.OnSelect([this] { LessonGridClick(); });
  lesson_grid_.EnableSearch([&app](int no) { return LessonName(app.data, no); });
  common_grid_.OnEnter([this] { CommonGridDblClick(); });
  merge_grid_.OnEnter([this] { MergeGridDblClick(); });
  commands_ = {
      {"Birleştir", "MergeBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return MergeBtnEnabled(); }, [this] { MergeBtnClick(); }},
      {"Çöz", "SolBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return SolBtnEnabled(); }, [this] { SolBtnClick(); }},
      HelpButton([this] { HelpBtnClick(); }),
      CloseButton([this] { CloseBtnClick(); }),
  };
}

void TDoCommonForm::FormActivate() {
  // LessonGridClick runs last so that common_grid_ shows the first lesson's class lessons and
  // merge_ starts empty.
  lesson_grid_.SetView(JoinableLessons(app_.data));
  lesson_grid_.SelectRow(1);
  do_grid_.SetView(JointClassLessons(app_.data));
  do_grid_.SelectRow(1);
  LessonGridClick();
}

void TDoCommonForm::Rebuild() {
  common_grid_.SetView(SingleClassLessonsOf(app_.data, lesson_grid_.SelectedNo()));
  merge_grid_.SetView(merge_);
  do_grid_.SetView(JointClassLessons(app_.data));
}

void TDoCommonForm::LessonGridClick() {
  // Clearing merge_ on each lesson change keeps class lessons of different lessons out of the same
  // merge.
  merge_.clear();
  Rebuild();
  common_grid_.SelectRow(1);
}

void TDoCommonForm::CommonGridDblClick() {
  const int no = common_grid_.SelectedNo();
  if (no == 0 || std::ranges::find(merge_, no) != merge_.end()) return;
  // Once merge_ holds kMaxMerged entries, the message is shown and nothing is added.
  if (static_cast<int>(merge_.size()) >= kMaxMerged) {
    return app_.ui.ShowMessage(kMergeListFullMessage);
  }
  merge_.push_back(no);
  Rebuild();
  merge_grid_.SelectNo(no);
}

void TDoCommonForm::MergeGridDblClick() {
  // Only nonzero numbers are ever pushed, so with no row selected nothing is erased.
  std::erase(merge_, merge_grid_.SelectedNo());
  Rebuild();
}

bool TDoCommonForm::LosesMembers(int common_no) const {
  const CommonType* common = app_.data.commons.Find(common_no);
  // A record counts as losing members when any of TX, RX or Pt is above 0.
  return common != nullptr && (common->TX > 0 || common->RX > 0 || common->Pt > 0);
}

void TDoCommonForm::MergeBtnClick() {
  LogClick("Birleştir", "MergeBtn");
  if (!MergeBtnEnabled()) return;
  // A single confirmation covers the whole merge, asked only if at least one chosen class lesson
  // would lose members.
  const bool loses = std::ranges::any_of(merge_, [this](int no) { return LosesMembers(no); });
  if (loses && !app_.ui.Confirm(kMergeLosesMembersQuestion)) return;
  // merge_ is cleared because its numbers are used up by the merge, and the new joint lesson is
  // then selected in do_grid_.
  const int joint = MergeClassLessons(app_.data, merge_);
  merge_.clear();
  Rebuild();
  do_grid_.SelectNo(joint);
}

void TDoCommonForm::SolBtnClick() {
  LogClick("Çöz", "SolBtn");
  const int joint = do_grid_.SelectedNo();
  if (joint == 0) return;
  if (LosesMembers(joint) && !app_.ui.Confirm(kSplitLosesMembersQuestion)) return;
  SplitClassLesson(app_.data, joint);
  // Numbers that no longer exist in commons after the split are dropped from merge_, so
  // merge_grid_ never lists a deleted record.
  std::erase_if(merge_, [this](int no) { return !app_.data.commons.Has(no); });
  Rebuild();
}

void TDoCommonForm::HelpBtnClick() {
  LogClick("Yardım", "HelpBtn");
  app_.ui.OpenHelp("ortak_ders.html");
}

void TDoCommonForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(result());
}

}  // namespace orvanta
