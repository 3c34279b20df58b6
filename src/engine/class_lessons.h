#pragma once

// Making and unmaking class lessons (the class-lesson screens).

#include <vector>

#include "data/school_data.h"

namespace orvanta {

// The No of the first class lesson in list order whose Le is the lesson and whose CN holds the
// class (joint lessons count); 0 when none.
int FindClassLesson(const SchoolData& data, int class_no, int lesson_no);

// Inserts a new class lesson of one class: the defaults, CX = 1, CN(1) = class, Le = lesson, and
// Wl, LF, Sc, spr (from Spr) and Dv from the lesson. Does not recount (callers recompute the
// class's LET and TLE). Returns the new No, or 0 when the lesson or the class does not exist or
// 5000 class lessons exist already. The class-lesson list is re-sorted.
int AddClassLesson(SchoolData& data, int class_no, int lesson_no);

// Unplaces the class lesson, deletes its record and runs RecountAll.
void DeleteClassLesson(SchoolData& data, int common_no);

// Splits a joint lesson into one class lesson per class: the class lesson is deleted, and every
// class it had that has no class lesson of that lesson left gets a new one (with its LET and TLE
// recomputed); finally RecountAll. The new class lessons are unplaced.
void SplitClassLesson(SchoolData& data, int common_no);

// Joins single-class lessons of one lesson into one joint lesson. Every listed class lesson is
// unplaced; a new class lesson takes Le, Wl and LF from the lesson and the classes of the listed
// ones in the order given (teachers, rooms, joint names, Dv, Sc and spr are not carried over);
// the listed records are deleted; RecountAll. Returns the new No, which is none of the listed
// ones while the list has room, or 0, changing nothing, unless 2..50 distinct existing
// single-class lessons of one existing lesson are listed.
int MergeClassLessons(SchoolData& data, const std::vector<int>& common_nos);

// Gives the target class a single-class lesson (AddClassLesson) of every lesson that a class
// lesson of the source class has, in class-lesson list order, unless the target already has a
// class lesson of that lesson (alone or jointly). Teachers, rooms and joint structure are not
// copied. Recomputes the target's LET and TLE. Returns the number of class lessons added; stops
// early when the list is full.
int CopyClassLessons(SchoolData& data, int source_class_no, int target_class_no);

}  // namespace orvanta
