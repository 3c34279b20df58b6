#pragma once

// Taking pay marks from a pay snapshot ("YEDEKTEN EK DERS AL"): the teachers are matched by name,
// and every slot where the snapshot's teacher had a class lesson gives its pay mark (Dd, Pl) to
// the open set's teacher of that name. Teachers of the snapshot missing from the open set are
// added first, with their names only, so that their marks are not lost.

#include <filesystem>

#include "data/school_data.h"

namespace orvanta {

struct TakenPayMarks {
  int added_teachers = 0;  // snapshot teachers added to the open set
  int copied_slots = 0;    // slots whose mark was taken
};

// The three steps on lists already read: adds every snapshot teacher whose Name (compared byte
// for byte) is not in data.teachers, with its Name and SName (until the list is full), then for
// every teacher of data copies Dd and Pl of each slot where the first snapshot teacher of that
// name has Cm > 0. Nothing is recounted or written.
TakenPayMarks TakePayMarks(SchoolData& data, const RecordList<TeacherType>& snapshot_teachers);

// The whole command: unpacks the snapshot into scratch_folder and reads its teachers, takes the
// marks, writes the open set's teacher file and recounts every teacher's pay. A damaged snapshot
// throws DamagedArchiveError or DamagedFileError before anything changes in memory or on disk.
// Throws WriteRefusedError while no set is open or the data is read-only (nothing changes),
// IoError otherwise.
TakenPayMarks TakePayMarksFromSnapshot(SchoolData& data, const std::filesystem::path& snapshot,
                                       const std::filesystem::path& scratch_folder);

}  // namespace orvanta
