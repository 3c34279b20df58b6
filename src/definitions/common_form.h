#pragma once

// "SINIFLARDA OKUTULAN DERSLER": which lessons each class takes. Three lists side by side: the
// classes (with their available and their total weekly hours), the class lessons of the selected
// class (a joint lesson shows all its classes, in bold), and the lessons. Enter or a double click
// on a lesson gives it to the selected class; "Sil" deletes a class lesson with its placed hours;
// "Ortak Ders Tanımla" opens the joint-lesson screen, "Ders Kopyala" gives a class without lessons
// the lessons of another class; the pop-up menu of the class lessons names a joint lesson's
// classes or teachers. On closing every counter is recomputed and all record files are written.

#include <vector>

#include "app/modal_screen.h"
#include "app/screen_command.h"
#include "definitions/record_grid.h"

namespace orvanta {

// The screen has no add button: a lesson is given to a class from the lesson list.
inline constexpr const char* kGiveLessonHint =
    "Sınıfa ders vermek için DERSLER listesinde derse çift tıklayın veya Enter'a basın.";

class TCommonForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TCommonForm";
  static constexpr const char* kCaption = "SINIFLARDA OKUTULAN DERSLER";
  static constexpr int kClientWidth = 1120;  // pixels at 96 dots per inch
  static constexpr int kClientHeight = 600;

  explicit TCommonForm(AppContext& app);

  RecordGrid& clss_grid() { return clss_grid_; }      // "SINIFLAR"
  RecordGrid& common_grid() { return common_grid_; }  // "SINIFTA OKUTULAN DERSLER"
  RecordGrid& lesson_grid() { return lesson_grid_; }  // "DERSLER"
  // The buttons in order, and the pop-up menu of the class-lesson grid.
  const std::vector<ScreenCommand>& commands() const { return commands_; }
  // The line under the class lessons: how many the selected class has.
  std::string CommonFooter() const;

  // Recomputes the counters (the classes' available and total hours among them), fills the
  // lists, selects the first class and recomputes the hour rows of the timetable screens.
  void FormActivate();

  void ClssGridClick();       // a class selected: its class lessons
  void LessonGridDblClick();  // the selected lesson given to the selected class, unless it has it
  bool DelBtnEnabled() const { return common_grid_.SelectedNo() != 0; }
  // "Sil" (F7): after "Bu kayıt silinecek !" (for a joint lesson, a question that names all its
  // classes, since it goes for all of them) the class lesson is unplaced and deleted.
  void DelBtnClick();
  void CommonBtnClick();  // "Ortak Ders Tanımla"
  // "Ders Kopyala" is offered only to a class without weekly hours.
  bool CopyBtnEnabled() const;
  void CopyBtnClick();
  void SpeedButton1Click();      // "Yazdır"
  void EKDERSBALANTISI1Click();  // "ORTAK SINIF ADI"
  void ORTAKRETMENADI1Click();   // "ORTAK ÖĞRETMEN ADI"
  void HelpBtnClick();
  void CloseBtnClick();

  // Recomputes every counter (the teachers' and rooms' day spans) and writes all record files.
  void FormClose() override;

 private:
  void Rebuild();
  int SelectedClass() const { return clss_grid_.SelectedNo(); }

  RecordGrid clss_grid_;
  RecordGrid common_grid_;
  RecordGrid lesson_grid_;
  std::vector<ScreenCommand> commands_;
};

}  // namespace orvanta
