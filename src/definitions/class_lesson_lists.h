#pragma once

// The lists the class-lesson and assignment screens show, as Nos in list order. They read the
// data and change nothing.

#include <string>
#include <vector>

#include "data/school_data.h"

namespace orvanta {

// Class lessons.
std::vector<int> ClassLessonsOfLesson(const SchoolData& data, int lesson_no);  // CX >= 1
std::vector<int> ClassLessonsOfClass(const SchoolData& data, int class_no);
std::vector<int> ClassLessonsOfTeacher(const SchoolData& data, int teacher_no);
std::vector<int> ClassLessonsOfRoom(const SchoolData& data, int room_no);
std::vector<int> SingleClassLessonsOf(const SchoolData& data, int lesson_no);  // CX = 1
std::vector<int> JointClassLessons(const SchoolData& data);                    // CX > 1
std::vector<int> ClassLessonsWithoutTeacher(const SchoolData& data);           // TX = 0
std::vector<int> ClassLessonsWithoutRoom(const SchoolData& data);              // RX = 0

// Lessons.
std::vector<int> TaughtLessons(const SchoolData& data);    // Dr, Sc 0: given to classes
std::vector<int> JoinableLessons(const SchoolData& data);  // Dr: lessons and electives
std::vector<int> ElectiveLessons(const SchoolData& data);  // Sc = 1
// Lessons with at least one class lesson that has a class, and Spr 0: the lessons the
// lesson-oriented teacher assignment offers. Empty means that screen has nothing to show.
std::vector<int> AssignableLessons(const SchoolData& data);

// Classes with LET above 0: the classes the class-oriented assignment screens offer.
std::vector<int> ClassesWithLessons(const SchoolData& data);

// The class a lesson copy starts from: the class just before the target in the class list, the
// first class other than the target when the target is first; 0 when there is no other class.
int DefaultCopySource(const SchoolData& data, int target_class_no);

// Cell texts of a class lesson, one line per member: the class names (the joint class name alone
// when use_cn is set), the teachers' short names or full names (the joint teacher name alone
// when use_tn is set), the rooms' names. Members that no record has are left out.
std::vector<std::string> ClassLines(const SchoolData& data, const CommonType& common);
std::vector<std::string> TeacherLines(const SchoolData& data, const CommonType& common,
                                      bool short_names);
std::vector<std::string> RoomLines(const SchoolData& data, const CommonType& common);
std::string LessonName(const SchoolData& data, int lesson_no);

}  // namespace orvanta
