#pragma once

// What the changed program report compares: the teachers, classes and rooms of the open set
// whose week differs from their week in today's snapshot. Only Cm counts (all 7 x 18 cells):
// closed slots, pay marks and every other field do not make an entity changed.
//
// An entity the snapshot does not have (created after "SAKLA") compares with an empty week, so
// it is listed as soon as it has a lesson, with an empty old week; a number freed and reused
// since compares with whatever record had it in the snapshot.

#include <filesystem>
#include <string>
#include <vector>

#include "data/school_data.h"
#include "engine/manual_placement.h"

namespace orvanta {

// The snapshot's teachers, classes and rooms, read in file order, each indexed by No; only their
// Cm grids are used. Separate from the open set's lists and never written back.
struct SnapshotLists {
  RecordList<TeacherType> teachers;
  RecordList<ClssType> classes;
  RecordList<RoomType> rooms;
};

// Unpacks the snapshot into work_folder's eight files (created when missing; the archive is
// checked whole before a file there is replaced) and reads its three lists. A missing list file
// gives an empty list. Throws DamagedArchiveError for a damaged snapshot, DamagedFileError for a
// damaged record file inside it, IoError otherwise.
void ReadSnapshotLists(const std::filesystem::path& snapshot,
                       const std::filesystem::path& work_folder, SnapshotLists& lists);

// The Nos of the changed entities of each kind, in the open set's list order.
struct ChangedEntities {
  std::vector<int> teachers;
  std::vector<int> classes;
  std::vector<int> rooms;

  const std::vector<int>& Of(EntityKind kind) const;
  bool Empty() const { return teachers.empty() && classes.empty() && rooms.empty(); }
};
ChangedEntities FindChangedEntities(const SchoolData& data, const SnapshotLists& snapshot);

// Cm(d, h) of the entity in the open set or in the snapshot; 0 when that side has no such
// entity. REQUIRES: 1 <= d <= 7, 1 <= h <= 18.
int CurrentSlot(const SchoolData& data, EntityKind kind, int no, int d, int h);
int SnapshotSlot(const SnapshotLists& snapshot, EntityKind kind, int no, int d, int h);

// The entity's name as the report's lists show it ("Adı Soyadı", "Sınıfın Adı",
// "Derslik Adı"); empty for an unknown No.
std::string EntityName(const SchoolData& data, EntityKind kind, int no);

// The report's text of a slot holding class lesson common_no, looked up in the open set: for a
// teacher or a room the name of the class lesson's first class, for a class the lesson's short
// name. A class lesson the open set no longer has reads kDeletedLessonText.
inline constexpr const char* kDeletedLessonText = "(silindi)";
std::string ChangeCellText(const SchoolData& data, EntityKind kind, int common_no);

}  // namespace orvanta
