#pragma once

// Attaching teachers and rooms to class lessons, and the elective a teacher of a joint lesson
// teaches. Each command keeps the grids consistent through the member edits of the placement
// core and ends with the counters recomputed.

#include <functional>
#include <string>

#include "data/school_data.h"

namespace orvanta {

inline constexpr const char* kTeacherAlreadyAssignedMessage = "Bu ders, bu öğretmene verilmiş !";
inline constexpr const char* kRoomAlreadyAssignedMessage = "Bu ders, bu dersliğe verilmiş !";
inline constexpr const char* kMemberListFullMessage =
    "Bir derse en çok 50 öğretmen ve 50 derslik verilebilir.";

enum class AssignResult {
  kAssigned,
  kAlreadyAssigned,  // the member is already in the class lesson; nothing changed
  kDeclined,         // the user did not confirm a further teacher; nothing changed
  kListFull,         // 50 members already; nothing changed
  kNotFound,         // no such class lesson or member; nothing changed
};

// Asked before a teacher joins a class lesson that has teachers already ("BİRDEN FAZLA
// ÖĞRETMEN"); true = go on.
using ConfirmFurtherTeacher = std::function<bool(int common_no)>;

// Adds the teacher to the class lesson (its placed hours stay where the teacher is free), after
// confirm_further when the class lesson has other teachers; then RecountAll.
AssignResult AssignTeacher(SchoolData& data, int common_no, int teacher_no,
                           const ConfirmFurtherTeacher& confirm_further);

// Adds the room to the class lesson, without confirmation even when it has rooms; then
// RecountAll.
AssignResult AssignRoom(SchoolData& data, int common_no, int room_no);

// The message for a refusal of AssignTeacher (AssignRoom when for_room); empty when there is
// nothing to say (assigned, or declined by the user).
std::string AssignMessage(AssignResult result, bool for_room);

// Whether the lesson-oriented screen may take the teacher off the class lesson: not from a class
// lesson with a fixed position (spr >= 1).
bool CanRemoveTeacherByLesson(const SchoolData& data, int common_no);

// Takes the teacher off (the class lesson is unplaced entirely); RecountAll.
void UnassignTeacher(SchoolData& data, int common_no, int teacher_no);
// Takes the room off (the class lesson stays placed for its classes and teachers); RecountAll.
void UnassignRoom(SchoolData& data, int common_no, int room_no);

// Records the elective (a lesson No, 0 = the class lesson's own lesson) that the teacher teaches
// in the class lesson. False, changing nothing, when the teacher is not in it or the elective is
// neither 0 nor an existing lesson.
bool SetElective(SchoolData& data, int common_no, int teacher_no, int elective_no);

// The lesson the teacher teaches in the class lesson: the elective when one is recorded for the
// teacher, otherwise the class lesson's lesson; 0 when the class lesson does not exist.
int TeacherLessonNo(const SchoolData& data, int common_no, int teacher_no);

}  // namespace orvanta
