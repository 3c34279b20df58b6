#pragma once

// The texts of one class lesson and of one week slot as printed timetables and exported
// workbooks show them. Reads the data and changes nothing; needs no canvas. Texts are UTF-8,
// empty where the record they come from does not exist.

#include <array>
#include <string>

#include "data/school_data.h"
#include "engine/manual_placement.h"

namespace orvanta {

// The cell texts of one class lesson for one of its teachers.
struct TStrObj {
  int common = 0;                  // the class lesson's No
  int teacher = 0;                 // the teacher the texts are for
  std::string lesson_short_name;   // SLesson of the lesson this teacher teaches (LN, else Le)
  std::string joint_teacher_name;  // the class lesson's tn_name
  std::string first_teacher_short_name;
  std::string class_text;       // cn_name when used and set, else the first class's name
  std::string room_short_name;  // of the first room
  std::string first_teacher_name;
  std::string lesson_name;   // Lesson of the lesson this teacher teaches
  std::string weekly_hours;  // Wl as text
  std::string room_name;     // of the first room
};

// teacher_no 0 means the class lesson's first teacher.
TStrObj LessonTexts(const SchoolData& data, const CommonType& common, int teacher_no = 0);

// The class is an afternoon class: its first lesson hour is above 3 on some day.
bool IsAfternoonClass(const ClssType& clss);
// Some class of the school is an afternoon class.
bool HasTwoShifts(const SchoolData& data);

// The up to three lines printed in slot (d, h) of the entity's week, with_rooms being "Derslikleri
// Yazdır":
// - teacher: class text / lesson short name / room short name (with rooms only); a slot with no
//   class lesson but a pay mark Dd: the category's "Ad-3" / " " + Pl (empty when Pl is 0);
// - class: lesson short name / first teacher short name / room short name (with rooms only);
//   a free slot with an out-of-lesson activity Dd: its lesson's short name on line 1;
// - room: first class name / lesson short name / first teacher short name; a free slot with a
//   mark Dd: the short name of lesson Dd on line 1.
// In class and room weeks the teacher line stays empty when the class lesson's spr is non-zero.
// A free slot, or an entity that does not exist, gives three empty lines.
// REQUIRES: 1 <= d <= 7, 1 <= h <= 18.
using SlotLines = std::array<std::string, 3>;
SlotLines PrintSlotLines(const SchoolData& data, EntityKind kind, int entity_no, int d, int h,
                         bool with_rooms);

}  // namespace orvanta
