#pragma once

// The room timetable screen "DERSLİKLERİN DERS PROGRAMI": the rooms used by a class lesson with
// a teacher, the selected room's class lessons and the room's week. Double click places or
// removes an hour, F8 closes or opens a slot (or fixes a block).

#include "screens/timetable_screen.h"

namespace orvanta {

class TReDisForm : public TimetableScreen {
 public:
  static constexpr const char* kFormName = "TReDisForm";
  static constexpr const char* kCaption = "DERSLİKLERİN DERS PROGRAMI";

  TReDisForm(AppContext& app, TimetableHost& host);

  bool Grid1KeyDown(screens::GridKey key);
  bool FormKeyDown(screens::GridKey key);
  void PrintBtnClick();
  void ReportBtnClick();
  void CloseBtnClick();

  const std::vector<ScreenCommand>& buttons() const override { return buttons_; }
  std::vector<std::string> StatusTexts() const override;

 protected:
  std::vector<ListRow> EntityRows() const override;
  std::vector<ListRow> CommonRows() const override;
  int HandedOverEntity() const override { return app_.timetable.room_no; }

 private:
  std::vector<ScreenCommand> buttons_;
};

}  // namespace orvanta
