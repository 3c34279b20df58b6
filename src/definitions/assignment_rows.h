#pragma once

// What the grids of the teacher and room assignment screens show: one TableRow per record, in
// the order of the given Nos (list order). Cells are column 1.. of each grid.

#include <string>
#include <vector>

#include "data/school_data.h"
#include "definitions/record_table.h"

namespace orvanta {

// Weekly hours as the grids show them: blank when 0.
std::string HoursText(int hours);

// "Adı Soyadı", "Branşı", "Top." of every teacher.
std::vector<TableRow> TeacherRows(const SchoolData& data);
// "Derslik Adı", "K.Adı", "Top" of every room.
std::vector<TableRow> RoomRows(const SchoolData& data);
// "Dersin Adı", "HDS".
std::vector<TableRow> LessonRows(const SchoolData& data, const std::vector<int>& lessons);
// "Sınıfın Adı", "Top.".
std::vector<TableRow> ClassRows(const SchoolData& data, const std::vector<int>& classes);

// The class lessons of a teacher (rooms false) or a room: "Sınıf" (one line per class),
// "Dersin Adı" (for a teacher, the elective recorded for that teacher, else the class lesson's
// lesson), "Kısa Adı" (bold when the class lesson has more than one teacher), "H". A class lesson
// with a fixed position is written in maroon.
std::vector<TableRow> MemberLessonRows(const SchoolData& data, bool rooms, int member_no);

// Class lessons with their teachers (rooms false) or rooms, one line per member: by lesson
// "Sınıf" and the members; by class "Dersin Adı", "HDS" and the members. Teachers are listed by
// name even where a joint teacher name is shown elsewhere: here the user assigns them one by one.
std::vector<TableRow> CommonRows(const SchoolData& data, const std::vector<int>& commons,
                                 bool rooms, bool by_lesson);

// "Sınıf", "Dersin Adı", "HDS".
std::vector<TableRow> ClassLessonRows(const SchoolData& data, const std::vector<int>& commons);

// "Adı Soyadı" of the teachers of a class lesson, in their order.
std::vector<TableRow> AssignedTeacherRows(const SchoolData& data, int common_no);

}  // namespace orvanta
