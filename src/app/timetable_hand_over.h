#pragma once

// What the teacher, class and room timetable screens hand to each other and to the dialogs they
// open. A screen that is activated selects the entity of its own kind named here (0 = none) and
// then the class lesson; a dialog opened from a timetable screen reads its subject here and
// writes its answer back here.

namespace orvanta {

struct TimetableHandOver {
  // The selection to show on the next activation; 0 = none.
  int teacher_no = 0;
  int class_no = 0;
  int room_no = 0;
  int common_no = 0;

  // The subject of a dialog opened from a timetable screen: the teacher of "Özel Ayarlar" and
  // "Düzenle" (the arrangement writes the teacher it names back on "Tamam"), the class lesson of
  // "ÖZELLİKLER", the class lesson and slot of "KAPALILARI GÖSTER" (which writes the teacher
  // chosen with "Git" back into dialog_teacher_no).
  int dialog_teacher_no = 0;
  int dialog_common_no = 0;
  int dialog_day = 0;
  int dialog_hour = 0;
  // The print dialog's days-direction radio (0 "Günler Dikey", 1 "Günler Yatay") for the
  // timetable export it opens with "Excel'e Aktar".
  int dialog_days_direction = 0;
};

}  // namespace orvanta
