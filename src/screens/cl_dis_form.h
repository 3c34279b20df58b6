#pragma once

// The class timetable screen "SINIFLARIN DERS PROGRAMI": the classes that have a class lesson with
// a teacher, the selected class's class lessons (a joint lesson once per teacher, a lesson with a
// fixed position once), the out-of-lesson activities and the class's week. Double click places or
// removes an hour, F8 closes or opens a slot (or fixes a block), F9 puts or takes the selected
// activity in a free slot.

#include "screens/timetable_screen.h"

namespace orvanta {

class TClDisForm : public TimetableScreen {
 public:
  static constexpr const char* kFormName = "TClDisForm";
  static constexpr const char* kCaption = "SINIFLARIN DERS PROGRAMI";

  TClDisForm(AppContext& app, TimetableHost& host);

  ListGrid& lesson_grid() { return lesson_grid_; }
  int LessonNo() const { return lesson_grid_.SelectedNo(); }
  int row_teacher_no() const override;

  void EntityGridClick() override;
  void ToggleFocusedSlot() override;
  bool Grid1KeyDown(screens::GridKey key);
  bool FormKeyDown(screens::GridKey key);

  void PrintBtnClick();
  void ReportBtnClick();
  void YoklamaBtnClick();
  void CloseBtnClick();
  void RETMENEBALAN1Click();
  void YERLEMEBM1Click();

  const std::vector<ScreenCommand>& buttons() const override { return buttons_; }
  const std::vector<ScreenCommand>& common_popup() const { return common_popup_; }
  std::vector<std::string> StatusTexts() const override;

 protected:
  std::vector<ListRow> EntityRows() const override;
  std::vector<ListRow> CommonRows() const override;
  int HandedOverEntity() const override { return app_.timetable.class_no; }
  void PrepareActivation() override;

 private:
  std::vector<ListRow> ActivityRows() const;

  ListGrid lesson_grid_;
  std::vector<ScreenCommand> buttons_;
  std::vector<ScreenCommand> common_popup_;
};

// True when some class lesson with a teacher holds the class / uses the room.
bool ClassHasTaughtLesson(const SchoolData& data, int class_no);
bool RoomHasTaughtLesson(const SchoolData& data, int room_no);

}  // namespace orvanta
