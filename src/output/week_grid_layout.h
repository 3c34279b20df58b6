#pragma once

// The week grid of a hand program, in its two directions. Both draw at (x0, y) and return the y
// below the grid.

#include <string>
#include <vector>

#include "output/print_document.h"
#include "output/print_settings.h"

namespace orvanta {

// The longest text a cell of the entity kind's week can show, in the canvas's current font: the
// short names of the lessons and of the kinds the cells name (teacher: classes, also joint class
// texts, and rooms; class: teachers and rooms; room: classes and teachers). Room names count only
// with_rooms.
int LongestCellText(PageCanvas& canvas, const SchoolData& data, EntityKind kind, bool with_rooms);

// Rows are days, columns hours (teacher, class and room).
int DrawWeekDaysVertical(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units,
                         EntityKind kind, int x0, int y);
// Rows are hours, columns days (teacher only).
int DrawWeekDaysHorizontal(PageCanvas& canvas, const PrintRequest& request,
                           const LayoutUnits& units, int x0, int y);

}  // namespace orvanta
