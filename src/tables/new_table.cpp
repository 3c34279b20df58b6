/*
 * Carries out the new-table clearing. ClearTimetable runs each chosen action in a fixed order, and
 * each action walks the teachers', classes' or rooms' weeks. Actions that change slots go through
 * ForEachSlot. It takes the record numbers first and looks each record up again for every slot,
 * because ToggleSlot, ToggleTeacherSlot and RemoveHour may change those grids during the walk.
 * SprOf decides which class lessons count as fixed-position: spr above 0 marks them, and a number
 * the commons list lacks reads as 0.
 */
#include "tables/new_table.h"

#include <vector>

#include "engine/hour_operations.h"
#include "engine/manual_placement.h"
#include "engine/placement_settings.h"

namespace orvanta {
namespace {

// The Nos are copied before any visit runs, so the walk goes over a fixed vector while the visits
// change the records.
template <typename T>
std::vector<int> NosOf(const RecordList<T>& list) {
  std::vector<int> nos;
  for (const T& record : list) nos.push_back(record.No);
  return nos;
}

int SprOf(const SchoolData& data, int common_no) {
  const CommonType* common = data.commons.Find(common_no);
  return common ? common->spr : 0;
}

// Calls visit(no, d, h, Cm(d, h)) for every slot of every record of the list, in list order.
// The record is looked up again for each slot, since visit may change the lists' grids.
template <typename T, typename Visit>
void ForEachSlot(const RecordList<T>& list, Visit visit) {
  for (const int no : NosOf(list)) {
    for (int d = 1; d <= kDays; ++d) {
      for (int h = 1; h <= kHours; ++h) {
        const T* record = list.Find(no);
        // A record that cannot be found is skipped for that slot and the walk goes on.
        if (record) visit(no, d, h, record->Cm(d, h));
      }
    }
  }
}

void OpenClosedSlots(SchoolData& data) {
  const auto open = [&](EntityKind kind) {
    return [&data, kind](int no, int d, int h, int common_no) {
      // ToggleSlot is called with true for a slot that is empty or holds a class lesson with spr
      // 0. Slots holding spr above 0 lessons are skipped, which is how fixed-position blocks
      // survive.
      if (common_no == 0 || SprOf(data, common_no) == 0) ToggleSlot(data, kind, no, d, h, true);
    };
  };
  ForEachSlot(data.teachers, open(EntityKind::kTeacher));
  ForEachSlot(data.classes, open(EntityKind::kClass));
  ForEachSlot(data.rooms, open(EntityKind::kRoom));
}

void ClearProgram(SchoolData& data) {
  ForEachSlot(data.teachers, [&](int no, int d, int h, int common_no) {
    const TeacherType* teacher = data.teachers.Find(no);
    // Example: a slot holding class lesson 12 with spr 0 and Mv true is removed; the same slot
    // with Mv false, or with spr 3, is left.
    if (common_no > 0 && teacher->Mv(d, h) && SprOf(data, common_no) == 0) {
      RemoveHour(data, common_no, d, h);
    }
  });
}

void ClearActivities(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) {
    for (int i = 0; i < kDays * kHours; ++i) {
      // The mark and the Pl entry at the same index are both zeroed; entries of 0 or below keep
      // their Pl value.
      if (teacher.Dd.items[i] > 0) teacher.Dd.items[i] = teacher.Pl.items[i] = 0;
    }
  }
  for (ClssType& clss : data.classes) {
    for (int32_t& mark : clss.Dd.items) {
      // Classes have only their Dd marks cleared.
      if (mark > 0) mark = 0;
    }
  }
}

void RemoveFixedPositionLessons(SchoolData& data) {
  ForEachSlot(data.teachers, [&](int no, int d, int h, int common_no) {
    if (common_no > 0 && SprOf(data, common_no) > 0) {
      // The teacher's slot is toggled with true first, and then the hour is removed.
      ToggleTeacherSlot(data, no, d, h, true);
      RemoveHour(data, common_no, d, h);
    }
  });
}

void ClearDuties(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) {
    teacher.dt.Fill(0);
    teacher.lk.Fill(Boolean{1});
  }
}

void ResetSpecialSettings(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) {
    // The values of a new teacher.
    teacher.sp_cn(static_cast<int>(TeacherPreference::kGapsAllowed)) = 0;
    teacher.sp_cn(static_cast<int>(TeacherPreference::kSameClassApart)) = 1;
    teacher.sp_cn(static_cast<int>(TeacherPreference::kDailyMaximum)) = 0;
  }
}

}  // namespace

void ClearTimetable(SchoolData& data, const NewTableChoices& choices,
                    const std::function<void()>& save_all) {
  if (choices.closed) OpenClosedSlots(data);
  if (choices.program) ClearProgram(data);
  if (choices.activities) ClearActivities(data);
  if (choices.electives) RemoveFixedPositionLessons(data);
  if (choices.duties) {
    ClearDuties(data);
    // save_all runs right after the duties and before the special settings are reset, so those
    // resets are not part of that save.
    if (save_all) save_all();
  }
  if (choices.special) ResetSpecialSettings(data);
}

}  // namespace orvanta
