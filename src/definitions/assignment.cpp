/*
 * Implements the commands that add and remove teachers and rooms of class lessons, and that record
 * the elective a teacher teaches. The add commands check existence, duplicates and the member
 * limit before touching data. They then hand the edit to the placement core's AddTeacher/AddRoom
 * and recount everything only after a real change. Electives are stored in LN at the teacher's
 * position in TN, so each teacher's slot in TN carries its own elective.
 */
#include "definitions/assignment.h"

#include "data/recount.h"
#include "engine/class_lesson_members.h"
#include "engine/member_edits.h"
#include "engine/placement_tests.h"

namespace orvanta {
namespace {

// The position of the teacher in TN (1-based), 0 when absent.
int TeacherPosition(const CommonType& common, int teacher_no) {
  const int n = MemberCount(common.TX);
  // Positions run 1..MemberCount(TX); the first match wins.
  for (int i = 1; i <= n; ++i) {
    if (common.TN(i) == teacher_no) return i;
  }
  return 0;
}

}  // namespace

AssignResult AssignTeacher(SchoolData& data, int common_no, int teacher_no,
                           const ConfirmFurtherTeacher& confirm_further) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr || !data.teachers.Has(teacher_no)) return AssignResult::kNotFound;
  // A result of 1 means the teacher is already in; 2 is the case that needs the further-teacher
  // confirmation.
  const int has = HasTeacher(data, common_no, teacher_no);
  if (has == 1) return AssignResult::kAlreadyAssigned;
  // The limit is checked before asking, so the user is never asked about an add that cannot
  // happen.
  if (MemberCount(common->TX) >= kMaxMembers) return AssignResult::kListFull;
  // A missing callback counts as a decline.
  if (has == 2 && !(confirm_further && confirm_further(common_no))) {
    return AssignResult::kDeclined;
  }
  if (!AddTeacher(data, common_no, teacher_no)) return AssignResult::kNotFound;
  RecountAll(data);
  return AssignResult::kAssigned;
}

AssignResult AssignRoom(SchoolData& data, int common_no, int room_no) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr || !data.rooms.Has(room_no)) return AssignResult::kNotFound;
  // Only "already in" stops a room, and no confirmation is ever asked.
  if (HasRoom(data, common_no, room_no) == 1) return AssignResult::kAlreadyAssigned;
  if (MemberCount(common->RX) >= kMaxMembers) return AssignResult::kListFull;
  if (!AddRoom(data, common_no, room_no)) return AssignResult::kNotFound;
  RecountAll(data);
  return AssignResult::kAssigned;
}

std::string AssignMessage(AssignResult result, bool for_room) {
  switch (result) {
    case AssignResult::kAlreadyAssigned:
      return for_room ? kRoomAlreadyAssignedMessage : kTeacherAlreadyAssignedMessage;
    case AssignResult::kListFull:
      return kMemberListFullMessage;
    case AssignResult::kAssigned:
    // These results carry no message, so the caller shows nothing.
    case AssignResult::kDeclined:
    case AssignResult::kNotFound:
      break;
  }
  return {};
}

bool CanRemoveTeacherByLesson(const SchoolData& data, int common_no) {
  const CommonType* common = data.commons.Find(common_no);
  // A missing class lesson gives false, as does any spr of 1 or more.
  return common != nullptr && common->spr < 1;
}

void UnassignTeacher(SchoolData& data, int common_no, int teacher_no) {
  RemoveTeacher(data, common_no, teacher_no);
}

void UnassignRoom(SchoolData& data, int common_no, int room_no) {
  RemoveRoom(data, common_no, room_no);
  RecountAll(data);
}

bool SetElective(SchoolData& data, int common_no, int teacher_no, int elective_no) {
  CommonType* common = data.commons.Find(common_no);
  // 0 is accepted without a lookup, since it means the class lesson's own lesson.
  if (common == nullptr || (elective_no != 0 && !data.lessons.Has(elective_no))) return false;
  const int position = TeacherPosition(*common, teacher_no);
  if (position == 0) return false;
  // Writing 0 here takes back an earlier elective choice.
  common->LN(position) = elective_no;
  return true;
}

int TeacherLessonNo(const SchoolData& data, int common_no, int teacher_no) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr) return 0;
  const int position = TeacherPosition(*common, teacher_no);
  // A teacher at position 2 with LN(2) 17 gets 17. An absent teacher, or an LN of 0, falls back to
  // Le.
  return position != 0 && common->LN(position) != 0 ? common->LN(position) : common->Le;
}

}  // namespace orvanta
