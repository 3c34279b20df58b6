/*
 * Carries out the file maintenance screen's operations on a SchoolData set and then saves it. Full
 * maintenance repairs the class lessons' member lists against the lessons, classes, teachers and
 * rooms that exist, rebuilds the placed hours and recounts each teacher's hours from its grid. The
 * other choices delete or unassign whole groups through the engine's delete and edit calls. Those
 * helpers gather record numbers into vectors first and only then change the lists, because the
 * deletes and edits reorder them. SetMaintenance checks that the set is writable before any change
 * and saves after every choice.
 */
#include "workflows/file_maintenance.h"

#include <algorithm>
#include <vector>

#include "workflows/rebuild.h"
#include "data/recount.h"
#include "data/write_guard.h"
#include "engine/class_lessons.h"
#include "engine/definition_deletes.h"
#include "engine/member_edits.h"

namespace orvanta {
namespace {

// Keeps the members of list[1..count] that exist (and, when once is set, only their first
// occurrence), in order; the rest of the array becomes 0.
template <typename Exists>
void KeepExisting(ANType& list, int32_t& count, bool once, Exists exists) {
  // count is clamped to 0..kMaxMembers so a damaged count never reads past the list; a negative
  // count keeps nothing.
  const int old_count = std::clamp<int>(count, 0, kMaxMembers);
  std::vector<int32_t> kept;
  for (int i = 1; i <= old_count; ++i) {
    const int32_t no = list(i);
    if (!exists(no)) continue;
    // With once set, list 3, 7, 3, 9 and count 4 where 7 does not exist gives 3, 9 and count 2;
    // without once it gives 3, 3, 9.
    if (once && std::find(kept.begin(), kept.end(), no) != kept.end()) continue;
    kept.push_back(no);
  }
  // The whole array is zeroed, not only the old entries, so every slot past the new count is 0.
  list.Fill(0);
  for (size_t i = 0; i < kept.size(); ++i) list(static_cast<int>(i) + 1) = kept[i];
  count = static_cast<int32_t>(kept.size());
}

template <typename Drop>
void DeleteClassLessonsWhere(SchoolData& data, Drop drop) {
  // Numbers are collected before any delete, so data.commons is not changed while it is being
  // iterated.
  std::vector<int> doomed;
  for (const CommonType& common : data.commons) {
    if (drop(common)) doomed.push_back(common.No);
  }
  for (int no : doomed) data.commons.Delete(no);
}

void RepairMemberLists(SchoolData& data) {
  // Class lessons whose lesson is gone are removed before any member list is touched.
  DeleteClassLessonsWhere(data,
                          [&](const CommonType& common) { return !data.lessons.Has(common.Le); });
  for (CommonType& common : data.commons) {
    KeepExisting(common.CN, common.CX, false, [&](int no) { return data.classes.Has(no); });
    if (common.CX == 1) {
      common.use_cn = false;
      common.cn_name.Clear();
    }
  }
  // Runs after the class pass, so it catches class lessons emptied by it; teachers and rooms are
  // then pruned only on the survivors.
  DeleteClassLessonsWhere(data, [](const CommonType& common) { return common.CX == 0; });
  for (CommonType& common : data.commons) {
    // Teachers and rooms are deduplicated (once set); classes are not.
    KeepExisting(common.TN, common.TX, true, [&](int no) { return data.teachers.Has(no); });
    KeepExisting(common.RN, common.RX, true, [&](int no) { return data.rooms.Has(no); });
  }
}

void CountTeacherHours(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) {
    teacher.PUT = 0;
    for (int d = 1; d <= kDays; ++d) {
      int hours = 0;
      // A slot counts as taught when its Cm entry is positive; e.g. Cm filled at hours 1, 2 and 5
      // of day 1 gives LTP(1) = 3, which is added to PUT.
      for (int h = 1; h <= kHours; ++h) hours += teacher.Cm(d, h) > 0 ? 1 : 0;
      teacher.LTP(d) = static_cast<uint8_t>(hours);
      teacher.PUT = static_cast<uint8_t>(teacher.PUT + hours);
    }
  }
}

// The class lessons for which member(common) holds; collected first, because the deletes and
// member edits reorder the list.
template <typename Member>
std::vector<int> ClassLessonsWith(const SchoolData& data, Member member) {
  std::vector<int> found;
  for (const CommonType& common : data.commons) {
    if (member(common)) found.push_back(common.No);
  }
  return found;
}

bool Lists(const ANType& list, int32_t count, int no) {
  // Same clamp as KeepExisting, so a bad count stays inside the list.
  for (int i = 1; i <= std::clamp<int>(count, 0, kMaxMembers); ++i) {
    if (list(i) == no) return true;
  }
  return false;
}

// A snapshot of record numbers, so the caller can delete or edit records while walking it.
std::vector<int> Nos(const auto& list) {
  std::vector<int> nos;
  for (const auto& record : list) nos.push_back(record.No);
  return nos;
}

void DeleteClassLessonsOfEveryClass(SchoolData& data) {
  for (int class_no : Nos(data.classes)) {
    for (int common_no :
         ClassLessonsWith(data, [&](const CommonType& c) { return Lists(c.CN, c.CX, class_no); })) {
      DeleteClassLesson(data, common_no);
    }
  }
}

// The rooms' LET and TLE follow from the recount at the end; the rooms have no class lessons
// left by then.
void RemoveEveryRoomAssignment(SchoolData& data) {
  for (int room_no : Nos(data.rooms)) {
    for (int common_no :
         ClassLessonsWith(data, [&](const CommonType& c) { return Lists(c.RN, c.RX, room_no); })) {
      RemoveRoom(data, common_no, room_no);
    }
  }
  RecountAll(data);
}

void RemoveEveryTeacherAssignment(SchoolData& data) {
  for (int teacher_no : Nos(data.teachers)) {
    for (int common_no : ClassLessonsWith(
             data, [&](const CommonType& c) { return Lists(c.TN, c.TX, teacher_no); })) {
      // RemoveTeacher gets each class lesson that named the teacher when the search ran, before
      // the first removal.
      RemoveTeacher(data, common_no, teacher_no);
    }
  }
}

void DeleteElectives(SchoolData& data) {
  std::vector<int> electives;
  for (const LessonType& lesson : data.lessons) {
    // A lesson counts as elective when Spr is positive.
    if (lesson.Spr > 0) electives.push_back(lesson.No);
  }
  for (int lesson_no : electives) DeleteLesson(data, lesson_no);
}

void EraseAll(SchoolData& data) {
  EmptySetLists(data);
  // Besides the set lists, the remembered backup name is cleared too.
  data.option.last_backup_name().Clear();
}

}  // namespace

const char* MaintenanceCaption(MaintenanceChoice choice) {
  switch (choice) {
    case MaintenanceChoice::kFull:
      return "Dosya Bakımlarını Yap";
    case MaintenanceChoice::kClassLessons:
      return "Sınıflarda Okutulan Dersleri Sil";
    case MaintenanceChoice::kRoomAssignments:
      return "Dersliklere Ders Atamalarını Sil";
    case MaintenanceChoice::kTeacherAssignments:
      return "Öğretmen Ders Atamalarını Sil";
    case MaintenanceChoice::kElectives:
      return "Seçmeli Dersleri Sil";
    case MaintenanceChoice::kEraseAll:
      return "Bütün Dosyaları Sil";
  }
  // Reached only for a value outside the enum, such as an integer cast to MaintenanceChoice.
  return "";
}

void FullFileMaintenance(SchoolData& data, const SaveStep& backup_step,
                         const ProcessEvents& process_events) {
  RequireWritableSet(data);
  // The repair comes before the rebuild, so the rebuild puts back hours only for class lessons
  // whose lesson and classes exist.
  RepairMemberLists(data);
  RebuildAfterDefinitionsChange(data, process_events);
  // Counted after the rebuild, because the rebuild changes the Cm grids these counts come from.
  CountTeacherHours(data);
  SaveAll(data, backup_step);
}

void SetMaintenance(SchoolData& data, MaintenanceChoice choice, const SaveStep& backup_step,
                    const ProcessEvents& process_events) {
  RequireWritableSet(data);  // before the operation: it must not change lists that are not saved
  switch (choice) {
    case MaintenanceChoice::kFull:
      FullFileMaintenance(data, backup_step, process_events);
      break;
    case MaintenanceChoice::kClassLessons:
      DeleteClassLessonsOfEveryClass(data);
      break;
    case MaintenanceChoice::kRoomAssignments:
      RemoveEveryRoomAssignment(data);
      break;
    case MaintenanceChoice::kTeacherAssignments:
      RemoveEveryTeacherAssignment(data);
      break;
    case MaintenanceChoice::kElectives:
      DeleteElectives(data);
      break;
    case MaintenanceChoice::kEraseAll:
      EraseAll(data);
      break;
  }
  // Every choice ends here with save all, whatever the branch did.
  SaveAll(data, backup_step);
}

}  // namespace orvanta
