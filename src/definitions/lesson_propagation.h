#pragma once

// What a change of a lesson passes on to the class lessons made from it.

#include "data/school_data.h"

namespace orvanta {

// Every class lesson of the lesson takes its weekly hours, form of settlement and divisibility.
void PropagateToClassLessons(SchoolData& data, int lesson_no);

// Every class lesson of the lesson takes its divisibility only.
void PropagateDivisibility(SchoolData& data, int lesson_no);

// PropagateToClassLessons for every entry of the lesson list.
void PropagateAllLessons(SchoolData& data);

}  // namespace orvanta
