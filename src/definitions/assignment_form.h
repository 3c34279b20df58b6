#pragma once

// The teacher and room assignment screens: "ÖĞRETMENLERE DERS ATANMASI" and "DERSLİKLERE DERS
// ATANMASI", each by lessons or by classes. One model serves the four: on the left the teachers
// (rooms) and the class lessons of the selected one; on the right the lessons (classes) and the
// class lessons of the selected one. A double click (or Enter) on a class lesson on the right
// gives it the selected teacher (room); "Sil" takes the selected class lesson on the left away
// from its teacher (room). Every grid is refilled after each command; selections stay on their
// records.

#include <string>
#include <vector>

#include "app/modal_screen.h"
#include "app/screen_command.h"
#include "definitions/record_table.h"

namespace orvanta {

inline constexpr const char* kNeedRoomsMessage = "Önce derslikleri girmelisiniz !";

enum class AssignmentKind { kTeachersByLesson, kTeachersByClass, kRoomsByLesson, kRoomsByClass };

class AssignmentForm : public ModalScreen {
 public:
  enum Grid {
    kMemberGrid,        // TeacherGrid "ÖĞRETMENLER" / RoomGrid "DERSLİKLER"
    kMemberLessonGrid,  // TeLeGrid / ReleGrid: the selected member's class lessons
    kChooserGrid,       // LessonGrid "DERSLER" / ClssGrid "SINIFLAR"
    kCommonGrid,        // CommonGrid: the class lessons of the selected lesson (class)
  };
  static constexpr int kGridCount = 4;

  AssignmentForm(AppContext& app, AssignmentKind kind);

  bool rooms() const;
  bool by_lesson() const;
  int client_width() const { return 1100; }
  int client_height() const { return 660; }

  // Fills every grid and selects the first row of each.
  void FormActivate();

  RecordTable& grid(Grid which);
  const RecordTable& grid(Grid which) const;
  std::string GridCaption(Grid which) const;
  std::string GridName(Grid which) const;  // the grid's object name
  // The member and chooser grids open a search box on a typed key.
  bool GridSearches(Grid which) const { return which == kMemberGrid || which == kChooserGrid; }
  // A line under the grids that says how to assign.
  std::string HintText() const;

  // The user selected a row of the grid (click, arrow keys, search): the grids that depend on it
  // follow (TeacherGridClick, LessonGridClick, ClssGridClick, ...).
  void GridClick(Grid which);
  // Enter or a double click on a record row of the grid.
  void GridEnter(Grid which);
  // Assign teacher (room): the selected member to the selected class lesson on the right.
  void CommonGridDblClick();
  // For a class lesson with more than one teacher: "SEÇMELİ ATA" for the selected teacher.
  void TeLeGridDblClick();

  // Every command in button order (see screen_command.h).
  const std::vector<ScreenCommand>& commands() const { return commands_; }
  // "Sil": a class lesson of the member is selected; on the lesson-oriented teacher screen not
  // one with a fixed position.
  bool DelBtnEnabled() const;
  void DelBtnClick();
  // "Boş Dersler" / "Atanmamış Dersler": on "Git" selects the chosen class lesson's lesson (its
  // first class) and the class lesson on the right.
  void NullBtnClick();
  void ReLeBtnClick();       // "Dersliklere Ders Atanması": the room screen of the same order
  void SpeedButton1Click();  // "Yazdır"
  void HelpBtnClick();
  void CloseBtnClick();

  // Recomputes the counters and day spans and writes all record files (throws IoError).
  void FormClose() override;

 private:
  std::vector<TableRow> ChooserRows() const;
  std::vector<TableRow> CommonRows() const;
  void Refill();
  void FillMemberLessons();  // the selected member's class lessons, from the first row
  void FillCommons();        // the selected lesson's (class's) class lessons, from the first row
  bool ConfirmFurtherTeacher(int common_no);
  void GoTo(int common_no);

  AssignmentKind kind_;
  RecordTable members_;
  RecordTable member_lessons_;
  RecordTable chooser_;
  RecordTable commons_;
  std::vector<ScreenCommand> commands_;
};

// The four screens by their names.
class TTeLeForm : public AssignmentForm {
 public:
  static constexpr const char* kFormName = "TTeLeForm";
  explicit TTeLeForm(AppContext& app) : AssignmentForm(app, AssignmentKind::kTeachersByLesson) {}
};
class TTele2Form : public AssignmentForm {
 public:
  static constexpr const char* kFormName = "TTele2Form";
  explicit TTele2Form(AppContext& app) : AssignmentForm(app, AssignmentKind::kTeachersByClass) {}
};
class TReLeForm : public AssignmentForm {
 public:
  static constexpr const char* kFormName = "TReLeForm";
  explicit TReLeForm(AppContext& app) : AssignmentForm(app, AssignmentKind::kRoomsByLesson) {}
};
class TReLe2Form : public AssignmentForm {
 public:
  static constexpr const char* kFormName = "TReLe2Form";
  explicit TReLe2Form(AppContext& app) : AssignmentForm(app, AssignmentKind::kRoomsByClass) {}
};

// The lesson-oriented teacher screen has something to show (the main screen's preparation).
bool TeacherAssignmentByLessonReady(const SchoolData& data);

}  // namespace orvanta
