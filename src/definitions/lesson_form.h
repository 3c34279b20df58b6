#pragma once

// The lesson screen "DERSLER": the school's lessons (entries with Dr true and Sc 0) in list
// order, which is name order. Adding tests the name and short name against the whole lesson
// list; deleting a lesson deletes its class lessons and clears it from the Dd grids.

#include "app/list_screen.h"

namespace orvanta {

inline constexpr const char* kDuplicateLessonMessage =
    "Aynı \"İsim\" veya \"Kısa İsim\"'e sahip bir başka Ders olduğundan kaydedilemedi!";

class TLessonForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TLessonForm";
  static constexpr const char* kCaption = "DERSLER";
  // The entry fields.
  enum Field { Edit1, Edit2, Edit3, Edit4 };  // name, short name, weekly hours, form

  explicit TLessonForm(AppContext& app);

  // All four fields filled and the form valid against the weekly hours.
  bool SaveBtnEnabled() const override;
  // A lesson is selected (the list shows only lessons, so any selection).
  bool EditBtnEnabled() const override;
  // Lessons with Spr of 1 or more are maroon.
  screens::GridColor RowTextColor(int row) const override;

  void LessonOutBtnClick();           // "Ders Dışı": the out-of-lesson screen, then the view
  void SpeedButton1Click();           // "Ek Ders Bağlantısı"
  void YERLEMEBMLERNAYNIYAP1Click();  // every class lesson takes its lesson's hours and form
  void Srala1Click();                 // "SIRALA A-Z"

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  bool SaveRecord() override;
  bool EditRecord(int no) override;
  void DeleteRecord(int no) override;
};

}  // namespace orvanta
