/*
 * Implements the screen where lessons are given to classes. Three RecordGrids read app_.data
 * through their cell callbacks. Selecting a class refills the class-lesson grid through
 * ClssGridClick, and Enter on a lesson adds a class lesson to the selected class. Each handler
 * that can change data ends with Rebuild, which reloads all three views from data. FormActivate
 * must run first so that counters are current and the grids are filled; FormClose recounts and
 * saves.
 */
#include "definitions/common_form.h"

#include "app/list_screen.h"
#include "data/hour_rows.h"
#include "data/recount.h"
#include "definitions/class_lesson_cells.h"
#include "definitions/class_lesson_lists.h"
#include "definitions/copy_clss_form.h"
#include "definitions/joint_name_form.h"
#include "engine/class_lessons.h"

namespace orvanta {

namespace {

std::string Number(int value) { return std::to_string(value); }

// Column 1 gets the class name, column 2 DAT and column 3 LET, and every column above 1 is
// right-aligned. An unknown class number leaves the cell empty.
void ClassCell(const SchoolData& data, int no, int column, screens::GridCell& cell) {
  const ClssType* clss = data.classes.Find(no);
  if (clss == nullptr) return;
  if (column == 1) cell.lines.push_back(clss->Clss.Text());
  if (column == 2) cell.lines.push_back(Number(clss->DAT));
  if (column == 3) cell.lines.push_back(Number(clss->LET));
  if (column > 1) cell.align = screens::GridAlign::kRight;
}

std::vector<int> AllClasses(const SchoolData& data) {
  std::vector<int> classes;
  for (const ClssType& clss : data.classes) classes.push_back(clss.No);
  return classes;
}

// A joint lesson is deleted for all its classes; the question names them.
std::string DeleteQuestion(const SchoolData& data, const CommonType& common) {
  // When CX is 1 or less, the generic question is used. Otherwise the ClassLines entries are
  // joined with ", ", so lines "9A" and "9B" give "(9A, 9B)".
  if (common.CX <= 1) return kDeleteRecordQuestion;
  std::string names;
  for (const std::string& line : ClassLines(data, common)) {
    names += (names.empty() ? "" : ", ") + line;
  }
  return "Bu ortak ders bütün sınıflarından (" + names + ") silinecek !";
}

}  // namespace

TCommonForm::TCommonForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      clss_grid_({{"Sınıfın Adı", 110}, {"Alan", 44}, {"Top.", 44}}, false,
                 [&app](int no, int column, screens::GridCell& cell) {
                   ClassCell(app.data, no, column, cell);
                 }),
      common_grid_({{"Sınıf", 90}, {"Dersin Adı", 230}, {"HDS", 40}, {"Yer.Biç.", 70}}, false,
                   [&app](int no, int column, screens::GridCell& cell) {
                     ClassLessonCell(app.data, no, column, cell);
                   }),
      lesson_grid_({{"Dersin Adı", 230}, {"HDS", 40}}, false,
                   [&app](int no, int column, screens::GridCell& cell) {
                     LessonCell(app.data, no, column, cell);
                   }) {
  // Only the class grid's selection and Enter on the lesson grid have handlers. The actions read
  // common_grid_.SelectedNo() at the moment they run.
  clss_grid_.OnSelect([this] { ClssGridClick(); });
  lesson_grid_.OnEnter([this] { LessonGridDblClick(); });
  lesson_grid_.EnableSearch([&app](int no) { return LessonName(app.data, no); });
  // "Ortak Ders Tanımla" and "Yazdır" pass no enable check of their own. The two pop-up items
  // reuse DelBtnEnabled, so they need a selected class lesson just as "Sil" does.
  commands_ = {
      {"Sil", "DelBtn", CommandKey::kF7, CommandPlace::kButtons, [this] { return DelBtnEnabled(); },
       [this] { DelBtnClick(); }},
      {"Ortak Ders Tanımla",
       "CommonBtn",
       CommandKey::kNone,
       CommandPlace::kButtons,
       {},
       [this] { CommonBtnClick(); }},
      {"Ders Kopyala", "CopyBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return CopyBtnEnabled(); }, [this] { CopyBtnClick(); }},
      {"Yazdır",
       "SpeedButton1",
       CommandKey::kNone,
       CommandPlace::kButtons,
       {},
       [this] { SpeedButton1Click(); }},
      HelpButton([this] { HelpBtnClick(); }),
      CloseButton([this] { CloseBtnClick(); }),
      {"ORTAK SINIF ADI", "EKDERSBALANTISI1", CommandKey::kNone, CommandPlace::kPopupMenu,
       [this] { return DelBtnEnabled(); }, [this] { EKDERSBALANTISI1Click(); }},
      {"ORTAK ÖĞRETMEN ADI", "ORTAKRETMENADI1", CommandKey::kNone, CommandPlace::kPopupMenu,
       [this] { return DelBtnEnabled(); }, [this] { ORTAKRETMENADI1Click(); }},
  };
}

void TCommonForm::FormActivate() {
  // The recount comes first so the DAT and LET values shown for the classes are current.
  // ClssGridClick runs after row 1 is selected, so the middle grid shows the first class's
  // lessons.
  RecountAll(app_.data);
  clss_grid_.SetView(AllClasses(app_.data));
  clss_grid_.SelectRow(1);
  lesson_grid_.SetView(TaughtLessons(app_.data));
  lesson_grid_.SelectRow(1);
  ClssGridClick();
  // The hour rows are stored in app_.data so the timetable screens can use them.
  app_.data.hour_rows = ComputeHourRows(app_.data);
}

void TCommonForm::Rebuild() {
  clss_grid_.SetView(AllClasses(app_.data));
  // Rebuild refills the views but does not reselect; callers such as LessonGridDblClick select the
  // affected row afterwards.
  common_grid_.SetView(ClassLessonsOfClass(app_.data, SelectedClass()));
  lesson_grid_.SetView(TaughtLessons(app_.data));
}

std::string TCommonForm::CommonFooter() const {
  // With no class selected the footer is empty rather than "Ders Sayısı : 0".
  if (SelectedClass() == 0) return {};
  return "Ders Sayısı : " + Number(common_grid_.ViewCount());
}

void TCommonForm::ClssGridClick() {
  common_grid_.SetView(ClassLessonsOfClass(app_.data, SelectedClass()));
  common_grid_.SelectRow(1);
}

void TCommonForm::LessonGridDblClick() {
  LogClick("DERSLER", "LessonGrid");
  const int clss = SelectedClass();
  const int lesson = lesson_grid_.SelectedNo();
  // The method does nothing when no class or lesson is selected, or when FindClassLesson shows the
  // class already has this lesson.
  if (clss == 0 || lesson == 0 || FindClassLesson(app_.data, clss, lesson) != 0) return;
  // The limit is on the total count of commons and is checked before anything is added.
  if (app_.data.commons.Count() >= kMaxRecords) return app_.ui.ShowMessage(kListFullMessage);
  const int added = AddClassLesson(app_.data, clss, lesson);
  // Only the selected class's load is recounted here; the full recount waits for FormActivate or
  // FormClose.
  RecountClassLoad(app_.data, *app_.data.classes.Find(clss));
  Rebuild();
  common_grid_.SelectNo(added);
}

void TCommonForm::DelBtnClick() {
  LogClick("Sil", "DelBtn");
  if (!DelBtnEnabled()) return;
  // DelBtnEnabled guarantees a nonzero selection before this dereference. The question is built
  // before the deletion because it reads the record's classes.
  const CommonType& common = *app_.data.commons.Find(common_grid_.SelectedNo());
  if (!app_.ui.Confirm(DeleteQuestion(app_.data, common))) return;
  DeleteClassLesson(app_.data, common_grid_.SelectedNo());
  Rebuild();
}

void TCommonForm::CommonBtnClick() {
  LogClick("Ortak Ders Tanımla", "CommonBtn");
  app_.ShowScreen(ScreenId::kJointLessons);
  // The joint-lesson screen can merge or split class lessons, so all views are reloaded on return.
  Rebuild();
}

bool TCommonForm::CopyBtnEnabled() const {
  const ClssType* clss = app_.data.classes.Find(SelectedClass());
  // A class qualifies only when its LET is 0 and at least one other class exists to copy from,
  // since the copy dialog lists only the other classes.
  return clss != nullptr && clss->LET == 0 && app_.data.classes.Count() > 1;
}

void TCommonForm::CopyBtnClick() {
  LogClick("Ders Kopyala", "CopyBtn");
  if (!CopyBtnEnabled()) return;
  TCopyClssForm dialog(app_, SelectedClass());
  app_.ui.ShowEditDialog(dialog);
  // The views are reloaded whatever the dialog's result.
  Rebuild();
}

void TCommonForm::SpeedButton1Click() {
  LogClick("Yazdır", "SpeedButton1");
  OpenPrintPreview(app_, kLessonsInClassesPrintType);
}

void TCommonForm::EKDERSBALANTISI1Click() {
  LogClick("ORTAK SINIF ADI", "EKDERSBALANTISI1");
  if (!DelBtnEnabled()) return;
  TCmClssForm dialog(app_, common_grid_.SelectedNo());
  app_.ui.ShowEditDialog(dialog);
  Rebuild();
}

void TCommonForm::ORTAKRETMENADI1Click() {
  LogClick("ORTAK ÖĞRETMEN ADI", "ORTAKRETMENADI1");
  if (!DelBtnEnabled()) return;
  TCmTeacherForm dialog(app_, common_grid_.SelectedNo());
  app_.ui.ShowEditDialog(dialog);
  Rebuild();
}

void TCommonForm::HelpBtnClick() {
  LogClick("Yardım", "HelpBtn");
  app_.ui.OpenHelp("sinif_dersleri.html");
}

void TCommonForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(result());
}

void TCommonForm::FormClose() {
  ModalScreen::FormClose();
  // The base close runs first, then the recount, then SaveAll, so the files are written with
  // recomputed counters.
  RecountAll(app_.data);
  app_.SaveAll();
}

}  // namespace orvanta
