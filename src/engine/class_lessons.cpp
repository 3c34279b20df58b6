/*
 * Creates, deletes, splits, merges and copies class-lesson records, then recounts the data the
 * records feed. Any step that drops a record first unplaces its hours with RemoveAllHours, and
 * ends with RecountAll. Split and merge are built on the single-record steps: split deletes the
 * record and adds one per class, and merge checks its input with MergeableClasses before it
 * changes anything. FindClassLesson stops split and copy from giving a class a second class lesson
 * of a lesson.
 */
#include "engine/class_lessons.h"

#include <algorithm>
#include <vector>

#include "data/list_operations.h"
#include "data/recount.h"
#include "engine/class_lesson_members.h"
#include "engine/hour_operations.h"

namespace orvanta {

int FindClassLesson(const SchoolData& data, int class_no, int lesson_no) {
  for (const CommonType& common : data.commons) {
    if (common.Le == lesson_no && IsMember(common.CN, common.CX, class_no)) return common.No;
  }
  return 0;
}

int AddClassLesson(SchoolData& data, int class_no, int lesson_no) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  if (lesson == nullptr || !data.classes.Has(class_no) || data.commons.Count() >= kMaxRecords) {
    return 0;
  }
  CommonType common = SetDefaults(data.commons);
  common.CX = 1;
  common.CN(1) = class_no;
  common.Le = lesson_no;
  common.Wl = lesson->Wl;
  common.LF = lesson->Lf;
  common.Sc = lesson->Sc;
  common.spr = lesson->Spr;
  common.Dv = lesson->Dv;
  common.Mv.Fill(Boolean{1});
  Insert(data, common);
  return common.No;
}

void DeleteClassLesson(SchoolData& data, int common_no) {
  if (!data.commons.Has(common_no)) return;
  // The hours go while the record still exists, since RemoveAllHours finds them by its No.
  RemoveAllHours(data, common_no);
  data.commons.Delete(common_no);
  RecountAll(data);
}

void SplitClassLesson(SchoolData& data, int common_no) {
  const CommonType* common = data.commons.Find(common_no);
  if (common == nullptr) return;
  // Le and the member classes are copied out first, because DeleteClassLesson removes the record
  // that `common` points to.
  const int lesson_no = common->Le;
  std::vector<int> class_nos;
  VisitMembers(data.classes, common->CN, common->CX, [&](const ClssType& clss) {
    class_nos.push_back(clss.No);
    return true;
  });
  DeleteClassLesson(data, common_no);
  for (const int class_no : class_nos) {
    // A class that still has a class lesson of this lesson, for example through another joint
    // lesson, gets none; a failed add, as on a full list, is skipped.
    if (FindClassLesson(data, class_no, lesson_no) != 0) continue;
    if (AddClassLesson(data, class_no, lesson_no) == 0) continue;
    RecountClassLoad(data, *data.classes.Find(class_no));
  }
  RecountAll(data);
}

namespace {

// The classes the merge joins, in the order listed; empty when the list cannot be merged.
std::vector<int> MergeableClasses(const SchoolData& data, const std::vector<int>& common_nos) {
  // For example, three distinct single-class lessons of one lesson give their three classes; a No
  // listed twice, a joint lesson or a different Le gives an empty list.
  if (common_nos.size() < 2 || common_nos.size() > static_cast<size_t>(kMaxMembers)) return {};
  const CommonType* first = data.commons.Find(common_nos.front());
  if (first == nullptr || !data.lessons.Has(first->Le)) return {};
  std::vector<int> class_nos;
  for (size_t i = 0; i < common_nos.size(); ++i) {
    const CommonType* common = data.commons.Find(common_nos[i]);
    // Only earlier entries are searched, so each repeat is caught where it first recurs.
    const bool repeated = std::find(common_nos.begin(), common_nos.begin() + i, common_nos[i]) !=
                          common_nos.begin() + i;
    if (common == nullptr || repeated || common->Le != first->Le || common->CX != 1) return {};
    class_nos.push_back(common->CN(1));
  }
  return class_nos;
}

}  // namespace

int MergeClassLessons(SchoolData& data, const std::vector<int>& common_nos) {
  const std::vector<int> class_nos = MergeableClasses(data, common_nos);
  if (class_nos.empty()) return 0;
  // Le is read before any listed record can be deleted.
  const int lesson_no = data.commons.Find(common_nos.front())->Le;
  for (const int common_no : common_nos) RemoveAllHours(data, common_no);
  // The new record is inserted before the old ones go, so that it never takes one of their Nos;
  // only a full list makes room first.
  const bool full = data.commons.Count() >= kMaxRecords;
  if (full) {
    // On a full list, Insert has room only once the old records are gone, so the new No may then
    // equal one of theirs.
    for (const int common_no : common_nos) data.commons.Delete(common_no);
  }
  const LessonType& lesson = *data.lessons.Find(lesson_no);
  CommonType joint = SetDefaults(data.commons);
  joint.Le = lesson_no;
  joint.Wl = lesson.Wl;
  joint.LF = lesson.Lf;
  joint.CX = static_cast<int32_t>(class_nos.size());
  for (size_t i = 0; i < class_nos.size(); ++i) joint.CN(static_cast<int>(i) + 1) = class_nos[i];
  Insert(data, joint);
  if (!full) {
    for (const int common_no : common_nos) data.commons.Delete(common_no);
  }
  RecountAll(data);
  return joint.No;
}

int CopyClassLessons(SchoolData& data, int source_class_no, int target_class_no) {
  if (!data.classes.Has(source_class_no) || !data.classes.Has(target_class_no)) return 0;
  std::vector<int> lesson_nos;
  // The lesson Nos are gathered first, because AddClassLesson inserts into and re-sorts this list.
  for (const CommonType& common : data.commons) {
    if (IsMember(common.CN, common.CX, source_class_no)) lesson_nos.push_back(common.Le);
  }
  int added = 0;
  for (const int lesson_no : lesson_nos) {
    // A lesson that two source class lessons share is added once, since this find then sees the
    // first add.
    if (FindClassLesson(data, target_class_no, lesson_no) != 0) continue;
    if (data.commons.Count() >= kMaxRecords) break;
    if (AddClassLesson(data, target_class_no, lesson_no) != 0) ++added;
  }
  RecountClassLoad(data, *data.classes.Find(target_class_no));
  return added;
}

}  // namespace orvanta
