#pragma once

// One slot of a teacher's, class's or room's week as the timetable screens paint it: the colours
// in their order of precedence and the markers of the selected class lesson (the texts:
// tables/week_cells.h). Reads the data and changes nothing.

#include <string>
#include <vector>

#include "app/grid_model.h"
#include "data/class_text.h"
#include "data/school_data.h"
#include "engine/manual_placement.h"

namespace orvanta {

// The grids every entity kind carries; all null when the entity does not exist.
struct EntityGrids {
  const pb_type* Mv = nullptr;
  const pb_type* Lm = nullptr;
  const cm_type* Cm = nullptr;
  const cm_type* Dd = nullptr;
  bool exists() const { return Cm != nullptr; }
};
EntityGrids GridsOf(const SchoolData& data, EntityKind kind, int no);

// The members of one kind of a class lesson, in member order, existing records only.
std::vector<int> MembersOf(const SchoolData& data, const CommonType& common, EntityKind kind);

struct SlotColours {
  screens::GridColor background;
  screens::GridColor text;
};

// The colours of slot (d, h) of the entity, with common_no selected (0 = none). Conditions are
// applied in order, a later one winning:
//  1. selected C: one of its cross members (teacher screen: classes; class and room screens:
//     teachers) has a lesson there: dark grey (black on the class and room screens) / white;
//     otherwise light green;
//  2. the slot's class lesson has more than one teacher: purple / white;
//  3. class screen: the class's Dd holds an out-of-lesson activity: magenta;
//  4. C's Lm false there: white (teacher screen: white / black);
//  5. free slot, another member of C of the entity's kind has a lesson there: silver;
//  6. free slot, another member of C of the entity's kind is closed there: orange;
//  7. the entity's Mv false: light red (teacher screen), red (class and room screens);
//  8. the slot holds C: text yellow;
//  9. outside the entity's lesson area (class: Lm false and outside LC1..LC2): grey;
// 10. the slot's class lesson has a fixed position (spr > 0): maroon / white.
SlotColours SlotColoursOf(const SchoolData& data, EntityKind kind, int entity_no, int common_no,
                          int d, int h);

// The markers of the selected class lesson C in slot (d, h), inside the entity's lesson area:
// badge 0 for C's first class (class screen: first teacher), filled blue when such a member of C
// is closed there, framed dark when one has a lesson there, else light green when the first one
// may have lessons there; badge 1, when C has a room, filled blue when a room of C is closed
// there, framed black when one is busy. The olive edge mark: the slot's class lesson is joint.
void AddSlotMarkers(const SchoolData& data, EntityKind kind, int entity_no, int common_no, int d,
                    int h, screens::GridCell& cell);

}  // namespace orvanta
