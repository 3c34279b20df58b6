/*
 * Answers each list query with one pass over a record list: NosWhere keeps, in list order, the No
 * of every record a predicate accepts, and MemberLines turns a class lesson's member Nos into one
 * text line per visited record. AssignableLessons first makes an extra pass over the class lessons
 * to mark the lessons they use.
 */
#include "definitions/class_lesson_lists.h"

#include "engine/class_lesson_members.h"

namespace orvanta {
namespace {

// Keeps list order and copies only Nos; duplicates appear only if the list itself repeats a No.
template <typename List, typename Picks>
std::vector<int> NosWhere(const List& list, Picks picks) {
  std::vector<int> nos;
  for (const auto& record : list) {
    if (picks(record)) nos.push_back(record.No);
  }
  return nos;
}

// One line per record that VisitMembers visits for the count given, in visiting order.
template <typename List, typename NameOf>
std::vector<std::string> MemberLines(const List& list, const ANType& nos, int32_t count,
                                     NameOf name_of) {
  std::vector<std::string> lines;
  VisitMembers(list, nos, count, [&](const auto& record) {
    lines.push_back(name_of(record));
    return true;
  });
  return lines;
}

}  // namespace

std::vector<int> ClassLessonsOfLesson(const SchoolData& data, int lesson_no) {
  // Counts classes through MemberCount, while SingleClassLessonsOf and JointClassLessons compare
  // CX directly.
  return NosWhere(data.commons,
                  [&](const CommonType& c) { return c.Le == lesson_no && MemberCount(c.CX) >= 1; });
}

std::vector<int> ClassLessonsOfClass(const SchoolData& data, int class_no) {
  return NosWhere(data.commons,
                  [&](const CommonType& c) { return IsMember(c.CN, c.CX, class_no); });
}

std::vector<int> ClassLessonsOfTeacher(const SchoolData& data, int teacher_no) {
  return NosWhere(data.commons,
                  [&](const CommonType& c) { return IsMember(c.TN, c.TX, teacher_no); });
}

std::vector<int> ClassLessonsOfRoom(const SchoolData& data, int room_no) {
  return NosWhere(data.commons, [&](const CommonType& c) { return IsMember(c.RN, c.RX, room_no); });
}

std::vector<int> SingleClassLessonsOf(const SchoolData& data, int lesson_no) {
  return NosWhere(data.commons,
                  [&](const CommonType& c) { return c.Le == lesson_no && c.CX == 1; });
}

std::vector<int> JointClassLessons(const SchoolData& data) {
  return NosWhere(data.commons, [](const CommonType& c) { return c.CX > 1; });
}

std::vector<int> ClassLessonsWithoutTeacher(const SchoolData& data) {
  return NosWhere(data.commons, [](const CommonType& c) { return MemberCount(c.TX) == 0; });
}

std::vector<int> ClassLessonsWithoutRoom(const SchoolData& data) {
  return NosWhere(data.commons, [](const CommonType& c) { return MemberCount(c.RX) == 0; });
}

std::vector<int> TaughtLessons(const SchoolData& data) {
  return NosWhere(data.lessons, [](const LessonType& l) { return l.Dr && l.Sc == 0; });
}

std::vector<int> JoinableLessons(const SchoolData& data) {
  return NosWhere(data.lessons, [](const LessonType& l) { return bool(l.Dr); });
}

std::vector<int> ElectiveLessons(const SchoolData& data) {
  return NosWhere(data.lessons, [](const LessonType& l) { return l.Sc == 1; });
}

std::vector<int> AssignableLessons(const SchoolData& data) {
  // Indexed by lesson No from 1 to kMaxRecords; class lessons whose Le falls outside that range,
  // or with no class, mark nothing. For example, a class lesson with Le 3 and one class marks
  // entry 3, and lesson 3 is listed if its Spr is 0.
  std::vector<bool> given(kMaxRecords + 1, false);
  for (const CommonType& c : data.commons) {
    if (MemberCount(c.CX) >= 1 && c.Le >= 1 && c.Le <= kMaxRecords) given[c.Le] = true;
  }
  return NosWhere(data.lessons, [&](const LessonType& l) { return l.Spr == 0 && given[l.No]; });
}

std::vector<int> ClassesWithLessons(const SchoolData& data) {
  return NosWhere(data.classes, [](const ClssType& c) { return c.LET > 0; });
}

// Trace with classes 4, 9, 2: target 9 returns 4; target 4 skips itself, records 9 as first_other
// and returns 9 at the end. A target absent from the list also returns the first class.
int DefaultCopySource(const SchoolData& data, int target_class_no) {
  int before = 0;
  int first_other = 0;
  for (const ClssType& clss : data.classes) {
    if (clss.No == target_class_no) {
      if (before != 0) return before;
      continue;
    }
    if (first_other == 0) first_other = clss.No;
    before = clss.No;
  }
  return first_other;
}

std::vector<std::string> ClassLines(const SchoolData& data, const CommonType& common) {
  // With use_cn set the joint name replaces the class list entirely.
  if (common.use_cn) return {common.cn_name.Text()};
  return MemberLines(data.classes, common.CN, common.CX,
                     [](const ClssType& c) { return c.Clss.Text(); });
}

std::vector<std::string> TeacherLines(const SchoolData& data, const CommonType& common,
                                      bool short_names) {
  if (common.use_tn) return {common.tn_name.Text()};
  return MemberLines(data.teachers, common.TN, common.TX, [&](const TeacherType& t) {
    return short_names ? t.SName.Text() : t.Name.Text();
  });
}

std::vector<std::string> RoomLines(const SchoolData& data, const CommonType& common) {
  return MemberLines(data.rooms, common.RN, common.RX,
                     [](const RoomType& r) { return r.Room.Text(); });
}

std::string LessonName(const SchoolData& data, int lesson_no) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  // An unknown lesson No gives an empty name.
  return lesson == nullptr ? std::string() : lesson->Lesson.Text();
}

}  // namespace orvanta
