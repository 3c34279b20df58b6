/*
 * Builds what the changed program report needs. It compares each teacher's, class's and room's Cm
 * grid in the open set with the record of the same No in a snapshot read back from its archive.
 * ReadSnapshotLists fills SnapshotLists, and FindChangedEntities then lists the Nos whose weeks
 * differ. CurrentSlot, SnapshotSlot, EntityName and ChangeCellText give the report each slot's old
 * and new content and its texts. SlotOf serves both sides and reads 0 for a No the list lacks.
 */
#include "tables/program_changes.h"

#include "archive/restore_archive.h"
#include "base/io_error.h"
#include "data/record_file.h"
#include "engine/first_members.h"

namespace orvanta {
namespace {

template <typename T>
int SlotOf(const RecordList<T>& list, int no, int d, int h) {
  const T* record = list.Find(no);
  return record ? record->Cm(d, h) : 0;
}

template <typename T>
bool WeekDiffers(const T& current, const RecordList<T>& snapshot) {
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      // Returns at the first differing cell. Each snapshot cell costs its own Find, so an
      // unchanged week takes one lookup per cell.
      if (current.Cm(d, h) != SlotOf(snapshot, current.No, d, h)) return true;
    }
  }
  return false;
}

template <typename T>
std::vector<int> Changed(const RecordList<T>& current, const RecordList<T>& snapshot) {
  std::vector<int> nos;
  // Only the open set's records are walked, so an entity deleted since the snapshot is never
  // listed.
  for (const T& record : current) {
    if (WeekDiffers(record, snapshot)) nos.push_back(record.No);
  }
  return nos;
}

}  // namespace

void ReadSnapshotLists(const std::filesystem::path& snapshot,
                       const std::filesystem::path& work_folder, SnapshotLists& lists) {
  std::error_code error;
  // The error_code overload keeps create_directories from throwing, so a failure is reported as
  // IoError with the folder. A folder that already exists is not an error.
  std::filesystem::create_directories(work_folder, error);
  if (error)
    throw IoError("Klasör oluşturulamadı: " + PathText(work_folder) + ": " + error.message(),
                  work_folder);
  // The archive is unpacked before loading, so the lists read below come from the snapshot's files
  // and not from what work_folder held before.
  RestoreArchive(work_folder, snapshot);
  LoadList(lists.teachers, work_folder / "teacher.prg");
  LoadList(lists.classes, work_folder / "clss.prg");
  LoadList(lists.rooms, work_folder / "room.prg");
}

const std::vector<int>& ChangedEntities::Of(EntityKind kind) const {
  switch (kind) {
    case EntityKind::kClass:
      return classes;
    case EntityKind::kRoom:
      return rooms;
    case EntityKind::kTeacher:
      // kTeacher falls through to the shared return at the end, as does any value outside the
      // three kinds.
      break;
  }
  return teachers;
}

ChangedEntities FindChangedEntities(const SchoolData& data, const SnapshotLists& snapshot) {
  return {Changed(data.teachers, snapshot.teachers), Changed(data.classes, snapshot.classes),
          Changed(data.rooms, snapshot.rooms)};
}

int CurrentSlot(const SchoolData& data, EntityKind kind, int no, int d, int h) {
  switch (kind) {
    case EntityKind::kClass:
      return SlotOf(data.classes, no, d, h);
    case EntityKind::kRoom:
      return SlotOf(data.rooms, no, d, h);
    case EntityKind::kTeacher:
      break;
  }
  return SlotOf(data.teachers, no, d, h);
}

int SnapshotSlot(const SnapshotLists& snapshot, EntityKind kind, int no, int d, int h) {
  switch (kind) {
    case EntityKind::kClass:
      return SlotOf(snapshot.classes, no, d, h);
    case EntityKind::kRoom:
      return SlotOf(snapshot.rooms, no, d, h);
    case EntityKind::kTeacher:
      break;
  }
  return SlotOf(snapshot.teachers, no, d, h);
}

std::string EntityName(const SchoolData& data, EntityKind kind, int no) {
  switch (kind) {
    case EntityKind::kClass: {
      const ClssType* clss = data.classes.Find(no);
      return clss ? clss->Clss.Text() : std::string();
    }
    case EntityKind::kRoom: {
      const RoomType* room = data.rooms.Find(no);
      return room ? room->Room.Text() : std::string();
    }
    case EntityKind::kTeacher:
      break;
  }
  const TeacherType* teacher = data.teachers.Find(no);
  return teacher ? teacher->Name.Text() : std::string();
}

std::string ChangeCellText(const SchoolData& data, EntityKind kind, int common_no) {
  const CommonType* common = data.commons.Find(common_no);
  // This is checked before the kind, so a deleted class lesson reads kDeletedLessonText for
  // teachers, classes and rooms alike.
  if (!common) return kDeletedLessonText;
  if (kind == EntityKind::kClass) {
    const LessonType* lesson = data.lessons.Find(common->Le);
    // A class lesson whose lesson record is missing gives an empty text, not kDeletedLessonText.
    return lesson ? lesson->SLesson.Text() : std::string();
  }
  const ClssType* clss = FirstClass(data, *common);
  return clss ? clss->Clss.Text() : std::string();
}

}  // namespace orvanta
