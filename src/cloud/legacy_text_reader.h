#pragma once

// The bracket-text format older versions uploaded: one line (Windows-1254) cut at "{" into the
// sections options, lessons, classes, rooms, teachers, class lessons and duty places, each at
// "[" into records and each record at "]" into fields; at every level the text before the first
// separator is ignored. Numbers are decimal, booleans "1", lists "," + value..., grids the cells
// that differ from the defaults ("," + row + "," + column [+ "," + value]).

#include <string_view>

#include "data/school_data.h"

namespace orvanta {

// True when line has the shape of the format (seven sections, no NUL byte), so that other data
// (an archive, say) is never read as it.
bool LooksLikeLegacyText(std::string_view line);

// Reads line into data: resets the option record to its defaults and reads it, then adds every
// record with Insert. The caller has emptied the lists. A malformed number reads as 0 in the
// options, lesson, class (1 for its No and RecNo) and teacher sections; in the room,
// class-lesson and duty-place sections it ends the reading (logged under ("TParseObj", "Init"))
// and what was read stays. Records whose No is out of range or already taken are skipped (and
// logged), so a damaged line never corrupts the lists.
void ReadLegacyText(SchoolData& data, std::string_view line);

}  // namespace orvanta
