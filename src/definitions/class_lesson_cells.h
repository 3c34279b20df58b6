#pragma once

// What the lists of the class-lesson and joint-lesson screens show of a lesson and of a class
// lesson, column by column (1-based), for RecordGrid.

#include "app/grid_model.h"
#include "data/school_data.h"

namespace orvanta {

// A lesson: 1 its name, 2 its weekly hours (blank when 0).
void LessonCell(const SchoolData& data, int lesson_no, int column, screens::GridCell& cell);

// A class lesson: 1 its classes one under another (bold for a joint lesson; the joint class name
// alone when it is to be shown), 2 its lesson, 3 its weekly hours, 4 its form of settlement. A
// class lesson with a fixed position is written in maroon.
void ClassLessonCell(const SchoolData& data, int common_no, int column, screens::GridCell& cell);

}  // namespace orvanta
