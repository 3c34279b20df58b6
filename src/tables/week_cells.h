#pragma once

// The texts of one week slot as the teacher, class and room timetable screens show them, for
// every screen and command that shows a week (the timetable screens and their properties dialog,
// the arrangement dialog, "orvanta-cli show").

#include <string>
#include <vector>

#include "data/class_text.h"
#include "data/school_data.h"
#include "engine/manual_placement.h"

namespace orvanta {

// The lesson the teacher teaches in the class lesson: the elective LN(i) when the teacher is
// TN(i) and LN(i) names a lesson, else Le. nullptr when that lesson does not exist.
const LessonType* TaughtLesson(const SchoolData& data, const CommonType& common, int teacher_no);
// The full name of TaughtLesson; empty when there is none.
std::string TaughtLessonName(const SchoolData& data, const CommonType& common, int teacher_no);

// Slot (d, h) of the entity's week, one entry per line:
// - teacher: the class text, the taught lesson's name, the first room's name; a free slot with a
//   pay mark (Dd): the mark's category text;
// - class: the lesson's short name, the first teacher's short name; when the class's Dd holds an
//   out-of-lesson activity, the second line shows the activity's short name instead (an empty
//   first line on a free slot);
// - room: the first class's name, the lesson's short name, the first teacher's short name.
// Lines of missing members are empty; a free slot without mark or activity, or an unknown
// entity, has no lines. REQUIRES: 1 <= d <= 7, 1 <= h <= 18.
std::vector<std::string> WeekCellLines(const SchoolData& data, EntityKind kind, int entity_no,
                                       int d, int h);

}  // namespace orvanta
