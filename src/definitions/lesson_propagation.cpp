/*
 * Copies a lesson's settings onto each class lesson whose Le equals the lesson's number. A lesson
 * number that is not found changes nothing.
 */
#include "definitions/lesson_propagation.h"

namespace orvanta {

void PropagateToClassLessons(SchoolData& data, int lesson_no) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  if (lesson == nullptr) return;
  for (CommonType& common : data.commons) {
    if (common.Le != lesson_no) continue;
    // Dv is overwritten here too, so PropagateDivisibility does a subset of this function's work.
    common.Wl = lesson->Wl;
    common.LF = lesson->Lf;
    common.Dv = lesson->Dv;
  }
}

void PropagateDivisibility(SchoolData& data, int lesson_no) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  if (lesson == nullptr) return;
  for (CommonType& common : data.commons) {
    if (common.Le == lesson_no) common.Dv = lesson->Dv;
  }
}

void PropagateAllLessons(SchoolData& data) {
  for (const LessonType& lesson : data.lessons) PropagateToClassLessons(data, lesson.No);
}

}  // namespace orvanta
