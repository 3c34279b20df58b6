/*
 * Takes pay marks from a snapshot. The command checks that the set can be written, verifies and
 * unpacks the snapshot into the scratch folder and loads its teachers. It then adds the missing
 * teachers and copies the marks, writes the teacher file and recounts pay. Each of these steps
 * needs the previous one: the checks come before any change, and the recount works on the saved
 * list.
 */
#include "paysheet/pay_snapshot_marks.h"

#include <algorithm>

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "data/record_file.h"
#include "data/write_guard.h"
#include "pay/pay_recount.h"
#include "paysheet/pay_snapshots.h"

namespace orvanta {
namespace {

// Adding stops at this count: later snapshot teachers are neither added nor checked, and their
// marks go only to teachers already present.
constexpr int kMaxSnapshotTeachers = 5000;

const TeacherType* FindTeacherByName(const RecordList<TeacherType>& teachers,
                                     const TeacherType& wanted) {
  for (const TeacherType& teacher : teachers) {
    // The names are compared byte for byte, and the first match is the one used.
    if (teacher.Name.Raw() == wanted.Name.Raw()) return &teacher;
  }
  return nullptr;
}

int AddMissingTeachers(SchoolData& data, const RecordList<TeacherType>& snapshot_teachers) {
  int added = 0;
  for (const TeacherType& source : snapshot_teachers) {
    if (data.teachers.Count() >= kMaxSnapshotTeachers) break;
    if (FindTeacherByName(data.teachers, source) != nullptr) continue;
    // The new teacher starts from the list's defaults, and only the two names are taken from the
    // snapshot.
    TeacherType teacher = SetDefaults(data.teachers);
    teacher.Name = source.Name;
    teacher.SName = source.SName;
    Insert(data, teacher);
    ++added;
  }
  return added;
}

int CopyLessonSlotMarks(TeacherType& teacher, const TeacherType& source) {
  int copied = 0;
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      // Only slots where the snapshot teacher has a class lesson are copied. Cm itself is not
      // copied. For example, Cm(2, 3) = 1 copies Dd and Pl of day 2, hour 3, and every other slot
      // keeps the open set's mark.
      if (source.Cm(d, h) <= 0) continue;
      teacher.Dd(d, h) = source.Dd(d, h);
      teacher.Pl(d, h) = source.Pl(d, h);
      ++copied;
    }
  }
  return copied;
}

}  // namespace

TakenPayMarks TakePayMarks(SchoolData& data, const RecordList<TeacherType>& snapshot_teachers) {
  TakenPayMarks taken;
  // Teachers are added before the copy loop, so the copy loop matches the new teachers too and
  // they receive their marks.
  taken.added_teachers = AddMissingTeachers(data, snapshot_teachers);
  for (TeacherType& teacher : data.teachers) {
    const TeacherType* source = FindTeacherByName(snapshot_teachers, teacher);
    if (source != nullptr) taken.copied_slots += CopyLessonSlotMarks(teacher, *source);
  }
  return taken;
}

TakenPayMarks TakePayMarksFromSnapshot(SchoolData& data, const std::filesystem::path& snapshot,
                                       const std::filesystem::path& scratch_folder) {
  RequireWritableSet(data);
  VerifyPaySnapshot(snapshot, scratch_folder);
  RecordList<TeacherType> snapshot_teachers;
  LoadList(snapshot_teachers, scratch_folder / kTeacherFile);
  const TakenPayMarks taken = TakePayMarks(data, snapshot_teachers);
  // The teacher file is written before PayRecountAll runs.
  SaveList(data.teachers, SetFile(data, kTeacherFile));
  PayRecountAll(data);
  return taken;
}

}  // namespace orvanta
