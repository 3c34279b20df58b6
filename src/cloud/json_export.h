#pragma once

// The JSON export of a program set's definitions and placements: one line, meant for other
// programs (nothing here reads it back). Root members commonList, lessonList, teacherList,
// classList and roomsList, each holding one array (commons, lessons, teachers, classes, rooms)
// of one object per record in ascending No order, "index" being the 1-based position in that
// array. Member names are the record fields' names with the first letter lower-cased and a
// description appended to some (wl_WeeklyLessonHours); grids are arrays of rows. A class lesson
// carries its lesson and the full objects of its teachers, classes and rooms.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/school_data.h"

namespace orvanta {

nlohmann::ordered_json JsonExport(const SchoolData& data);

// Writes JsonExport(data) as one line (UTF-8). Throws IoError.
void WriteJsonExport(const SchoolData& data, const std::filesystem::path& file);

}  // namespace orvanta
