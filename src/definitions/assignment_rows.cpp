/*
 * Builds the TableRow lists of the assignment grids. Each function walks a list of Nos, or the
 * whole teacher or room list, looks each record up in SchoolData and turns its fields into cells,
 * keeping the No as the row key. Multi-member cells hold one line per member, taken from
 * VisitMembers or the *Lines helpers of class_lesson_lists. Apart from AssignedTeacherRows,
 * lookups are dereferenced without a null check, so callers pass Nos that exist in the data.
 */
#include "definitions/assignment_rows.h"

#include "definitions/assignment.h"
#include "definitions/class_lesson_lists.h"
#include "engine/class_lesson_members.h"

namespace orvanta {

namespace {

// Colour of whole rows whose class lesson has spr of at least 1.
constexpr screens::GridColor kFixedPositionColor = screens::GridColor::Rgb(128, 0, 0);

// Always full names and never tn_name, so each assigned teacher gets a line of their own.
std::vector<std::string> TeacherNames(const SchoolData& data, const CommonType& common) {
  std::vector<std::string> names;
  VisitMembers(data.teachers, common.TN, common.TX, [&](const TeacherType& teacher) {
    names.push_back(teacher.Name.Text());
    return true;
  });
  return names;
}

std::vector<std::string> MemberNames(const SchoolData& data, const CommonType& common, bool rooms) {
  return rooms ? RoomLines(data, common) : TeacherNames(data, common);
}

TableRow MemberLessonRow(const SchoolData& data, const CommonType& common, bool rooms,
                         int member_no) {
  // For a teacher the lesson shown comes from TeacherLessonNo for that teacher; a room shows the
  // class lesson's own Le.
  const int lesson_no = rooms ? common.Le : TeacherLessonNo(data, common.No, member_no);
  const LessonType* lesson = data.lessons.Find(lesson_no);
  const std::string short_name = lesson == nullptr ? std::string() : lesson->SLesson.Text();
  // The short-name cell is flagged only on teacher screens when MemberCount(TX) is above 1; an
  // unknown lesson gives an empty short name.
  const bool shared = !rooms && MemberCount(common.TX) > 1;
  return {common.No,
          {TableCell(ClassLines(data, common)), LessonName(data, lesson_no),
           TableCell({short_name}, shared), HoursText(common.Wl)},
          common.spr >= 1 ? kFixedPositionColor : screens::GridColor{}};
}

}  // namespace

// Zero hours give an empty cell and, for example, 5 gives "5".
std::string HoursText(int hours) { return hours == 0 ? std::string() : std::to_string(hours); }

std::vector<TableRow> TeacherRows(const SchoolData& data) {
  std::vector<TableRow> rows;
  for (const TeacherType& t : data.teachers) {
    // LET is always written as a number, including 0, unlike the hours columns.
    rows.push_back({t.No, {t.Name.Text(), t.Branch.Text(), std::to_string(t.LET)}, {}});
  }
  return rows;
}

std::vector<TableRow> RoomRows(const SchoolData& data) {
  std::vector<TableRow> rows;
  for (const RoomType& r : data.rooms) {
    rows.push_back({r.No, {r.Room.Text(), r.SRoom.Text(), std::to_string(r.LET)}, {}});
  }
  return rows;
}

std::vector<TableRow> LessonRows(const SchoolData& data, const std::vector<int>& lessons) {
  std::vector<TableRow> rows;
  for (int no : lessons) {
    const LessonType& lesson = *data.lessons.Find(no);
    rows.push_back({no, {lesson.Lesson.Text(), HoursText(lesson.Wl)}, {}});
  }
  return rows;
}

std::vector<TableRow> ClassRows(const SchoolData& data, const std::vector<int>& classes) {
  std::vector<TableRow> rows;
  for (int no : classes) {
    const ClssType& clss = *data.classes.Find(no);
    rows.push_back({no, {clss.Clss.Text(), std::to_string(clss.LET)}, {}});
  }
  return rows;
}

std::vector<TableRow> MemberLessonRows(const SchoolData& data, bool rooms, int member_no) {
  std::vector<TableRow> rows;
  const std::vector<int> commons =
      rooms ? ClassLessonsOfRoom(data, member_no) : ClassLessonsOfTeacher(data, member_no);
  for (int no : commons) {
    rows.push_back(MemberLessonRow(data, *data.commons.Find(no), rooms, member_no));
  }
  return rows;
}

// By lesson each row has two cells after the No, and by class three, matching CommonColumns.
std::vector<TableRow> CommonRows(const SchoolData& data, const std::vector<int>& commons,
                                 bool rooms, bool by_lesson) {
  std::vector<TableRow> rows;
  for (int no : commons) {
    const CommonType& common = *data.commons.Find(no);
    TableCell members(MemberNames(data, common, rooms));
    if (by_lesson) {
      rows.push_back({no, {TableCell(ClassLines(data, common)), std::move(members)}, {}});
    } else {
      rows.push_back(
          {no, {LessonName(data, common.Le), HoursText(common.Wl), std::move(members)}, {}});
    }
  }
  return rows;
}

std::vector<TableRow> ClassLessonRows(const SchoolData& data, const std::vector<int>& commons) {
  std::vector<TableRow> rows;
  for (int no : commons) {
    const CommonType& common = *data.commons.Find(no);
    rows.push_back(
        {no,
         {TableCell(ClassLines(data, common)), LessonName(data, common.Le), HoursText(common.Wl)},
         {}});
  }
  return rows;
}

std::vector<TableRow> AssignedTeacherRows(const SchoolData& data, int common_no) {
  std::vector<TableRow> rows;
  const CommonType* common = data.commons.Find(common_no);
  // An unknown class lesson No gives no rows rather than failing.
  if (common == nullptr) return rows;
  VisitMembers(data.teachers, common->TN, common->TX, [&](const TeacherType& teacher) {
    rows.push_back({teacher.No, {teacher.Name.Text()}, {}});
    return true;
  });
  return rows;
}

}  // namespace orvanta
