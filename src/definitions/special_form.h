#pragma once

// "ÖĞRETMENE ÖZEL AYARLAR": the three placement preferences of one teacher (lessons with gaps
// between them, lessons of one class on different days, the most hours in a day), shown as
// "E"/"H" and a number and written straight into the teacher record on "Tamam".
//
// The teacher timetable screen's "Özel Ayarlar" opens it for its selected teacher through
// ShowSpecialSettings below; the desktop program shows it like every edit dialog.

#include "app/edit_dialog.h"

namespace orvanta {

class TSpecialForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TSpecialForm";
  static constexpr const char* kCaption = "ÖĞRETMENE ÖZEL AYARLAR";
  // The teacher's name (shown only), then the answers to questions 1, 2 and 3.
  enum Field { TeacherName, Edit1, Edit5, Edit3 };

  // REQUIRES: the teacher exists.
  TSpecialForm(AppContext& app, int teacher_no);

 protected:
  // Question 1 and 2: anything but "H" is yes; question 3: the number, 0 when empty.
  bool Apply() override;

 private:
  int teacher_no_;
  std::string shown_hours_;  // what the number field showed on opening
};

// Shows TSpecialForm for the teacher and returns how it closed (kOk: the settings were written).
// Shows nothing and returns kCancel when no teacher has that No (0 = none selected).
ScreenResult ShowSpecialSettings(AppContext& app, int teacher_no);

}  // namespace orvanta
