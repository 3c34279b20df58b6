#pragma once

// The layout routines of the print types, one per document. Each draws its document for the
// request on the canvas; LayOutDocument has applied the print font and passes the units.
// Registered in print_document.cpp, one line per print type.

#include <string>

#include "output/page_canvas.h"
#include "output/print_document.h"
#include "output/print_settings.h"

namespace orvanta {

using LayoutRoutine = void (*)(PageCanvas& canvas, const PrintRequest& request,
                               const LayoutUnits& units);

// Print types 1, 3, 5: one teacher's, class's or room's timetable letter.
void LayOutHandProgram(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units);
// Print types 2, 4, 6: every teacher, class or room one block of rows.
void LayOutListSheet(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units);
// Print type 8: every teacher's row, the duty column left empty for handwriting.
void LayOutTeacherList(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units);
// Print type 9: the teachers who are class teachers ("REHBER ÖĞRETMENLER LİSTESİ").
void LayOutGuidanceTeacherList(PageCanvas& canvas, const PrintRequest& request,
                               const LayoutUnits& units);
// Print type 10: every teacher's lessons with their hours and classes.
void LayOutLessonDistribution(PageCanvas& canvas, const PrintRequest& request,
                              const LayoutUnits& units);
// Print type 11: the class lessons of every class that has lesson hours.
void LayOutLessonsInClasses(PageCanvas& canvas, const PrintRequest& request,
                            const LayoutUnits& units);

}  // namespace orvanta

namespace orvanta {

// The three header lines of the option record, bold, each centred on the page width, at y,
// y + RH and y + 2 RH with RH = 1.5 h. Returns the y below the header (y + h + 3 RH). Shared by
// hand programs and the lists (print types 8 to 11).
int DrawDocumentHeader(PageCanvas& canvas, const OptionType& option, const PrintSettings& settings,
                       const LayoutUnits& units, int y);

}  // namespace orvanta
