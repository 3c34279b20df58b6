/*
 * Edits the teacher, room and class lists of a class lesson while keeping the member grids in
 * step. Adding a teacher or room takes the lesson's placed hours out, appends the member, and puts
 * each hour back only where CanPlaceHour now allows it. Removing a teacher or class unplaces the
 * lesson first and then closes up the lists. Removing a room only clears that room's grid cells.
 * After grid edits the record is looked up again by its No before it is changed.
 */
#include "engine/member_edits.h"

#include "data/recount.h"
#include "engine/class_lesson_members.h"
#include "engine/class_lessons.h"
#include "engine/hour_operations.h"
#include "engine/member_list.h"
#include "engine/placement_tests.h"

namespace orvanta {
namespace {

// Lets AddMember serve both teachers and rooms by choosing TN/TX or RN/RX.
enum class MemberKind { kTeacher, kRoom };

ANType& Members(CommonType& common, MemberKind kind) {
  return kind == MemberKind::kTeacher ? common.TN : common.RN;
}
int32_t& MemberCountField(CommonType& common, MemberKind kind) {
  return kind == MemberKind::kTeacher ? common.TX : common.RX;
}

// Takes every placed hour out (unfixed) and returns the lengths they had, 0 where none was.
cm_type TakeOutHours(SchoolData& data, int common_no) {
  // The lengths are copied before removal so that PutBackHours knows afterwards which hours had
  // been placed.
  cm_type lengths = data.commons.Find(common_no)->LT;
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      if (lengths(d, h) <= 0) continue;
      // The hour is made movable before it is removed, so it comes back unfixed.
      SetBlockMovable(data, common_no, d, h, true);
      RemoveHour(data, common_no, d, h);
    }
  }
  return lengths;
}

void PutBackHours(SchoolData& data, int common_no, const cm_type& lengths) {
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      // CanPlaceHour now sees the new member, so hours the member cannot take are dropped.
      if (lengths(d, h) > 0 && CanPlaceHour(data, common_no, d, h)) {
        PlaceHour(data, common_no, d, h);
      }
    }
  }
}

bool AddMember(SchoolData& data, int common_no, MemberKind kind, int member_no, bool exists) {
  CommonType* common = data.commons.Find(common_no);
  // exists is worked out by the caller from the teachers or rooms table.
  if (common == nullptr || !exists) return false;
  // The lesson is refused when the member is already listed or the list is full at kMaxMembers.
  // Nothing has been touched at that point.
  if (IsMember(Members(*common, kind), MemberCountField(*common, kind), member_no) ||
      MemberCount(MemberCountField(*common, kind)) == kMaxMembers) {
    return false;
  }
  // Pt above 0 means some hours are placed. Otherwise lengths stays all zero and nothing is taken
  // out or put back.
  const bool placed = common->Pt > 0;
  cm_type lengths{};
  if (placed) lengths = TakeOutHours(data, common_no);
  // The record is looked up again after TakeOutHours, before the list is appended.
  common = data.commons.Find(common_no);
  AppendMember(Members(*common, kind), MemberCountField(*common, kind), member_no);
  // A new teacher teaches the class lesson's own lesson until an elective is chosen for it.
  if (kind == MemberKind::kTeacher) common->LN(common->TX) = 0;
  if (placed) PutBackHours(data, common_no, lengths);
  return true;
}

// LN(i) belongs to TN(i): the elective each teacher teaches closes up with the teachers.
void DropTeacherAndElective(CommonType& common, int teacher_no) {
  // Example: TN 7,9,4 with LN 2,0,5, dropping teacher 9, gives LN 2,5,0. electives starts all
  // zero, so the freed tail is 0.
  const int n = MemberCount(common.TX);
  ANType electives{};
  int kept = 0;
  for (int i = 1; i <= n; ++i) {
    if (common.TN(i) != teacher_no) electives(++kept) = common.LN(i);
  }
  common.LN = electives;
  DropMember(common.TN, common.TX, teacher_no);
}

}  // namespace

bool AddTeacher(SchoolData& data, int common_no, int teacher_no) {
  return AddMember(data, common_no, MemberKind::kTeacher, teacher_no,
                   data.teachers.Has(teacher_no));
}

bool AddRoom(SchoolData& data, int common_no, int room_no) {
  return AddMember(data, common_no, MemberKind::kRoom, room_no, data.rooms.Has(room_no));
}

void RemoveTeacher(SchoolData& data, int common_no, int teacher_no) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr || !IsMember(common->TN, common->TX, teacher_no)) return;
  // The lesson is unplaced while the teacher is still listed, so that teacher's grid is cleared
  // too.
  RemoveAllHours(data, common_no);
  CommonType* edited = data.commons.Find(common_no);
  DropTeacherAndElective(*edited, teacher_no);
  RecountAll(data);
}

void RemoveClass(SchoolData& data, int common_no, int class_no) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr || !IsMember(common->CN, common->CX, class_no)) return;
  // A lesson with this class as its only class has nothing left once the class goes, so the whole
  // class lesson is deleted.
  if (MemberCount(common->CX) == 1) {
    DeleteClassLesson(data, common_no);
    return;
  }
  // The lesson is unplaced while the class is still in CN, so that class's grid is cleared too.
  RemoveAllHours(data, common_no);
  CommonType* edited = data.commons.Find(common_no);
  DropMember(edited->CN, edited->CX, class_no);
  RecountAll(data);
}

void RemoveRoom(SchoolData& data, int common_no, int room_no) {
  CommonType* common = data.commons.Find(common_no);
  if (common == nullptr) return;
  // The grid is cleared only when a room record exists. The No is dropped from RN either way.
  if (RoomType* room = data.rooms.Find(room_no)) {
    for (int d = 1; d <= kDays; ++d) {
      for (int h = 1; h <= kHours; ++h) {
        if (room->Cm(d, h) != common_no) continue;
        room->Cm(d, h) = 0;
        // The slot is reopened because a fixing belongs to the lesson; the room slot is free
        // again.
        room->Mv(d, h) = true;
        CountDown(room->PUT);
      }
    }
  }
  DropMember(common->RN, common->RX, room_no);
}

}  // namespace orvanta
