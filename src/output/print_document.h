#pragma once

// The entry point of every printed document: the preview, the printer, the PDF writer and
// "orvanta-cli print" hand a request to LayOutDocument, which runs the layout routine of the
// print type on a canvas.

#include <string>
#include <vector>

#include "data/school_data.h"
#include "duty/day_calendar.h"
#include "engine/manual_placement.h"
#include "output/page_canvas.h"
#include "output/print_settings.h"

namespace orvanta {

struct PrintRequest {
  const SchoolData* data = nullptr;  // must outlive the layout
  int print_type = kTeacherHandProgram;
  // The teacher, class or room of a hand program (print types 1, 3, 5); unused by the others.
  int entity_no = 0;
  bool print_rooms = false;  // "Derslikleri Yazdır"
  PrintSettings settings;    // of print_type
  DocumentTexts texts;
  // Today's date: it gives the school year text of the teacher's letter and the duty calendar.
  CalendarDate today;
};

// The request for print_type with the settings and document texts stored in the data's option
// record (defaults where the record has none).
PrintRequest MakePrintRequest(const SchoolData& data, int print_type, int entity_no,
                              const CalendarDate& today);

// Print types 1..6 belong to an entity kind: 2 * kind - 1 is its hand program, 2 * kind its list
// sheet.
EntityKind EntityKindOf(int print_type);
int PrintTypeOf(EntityKind kind, bool hand_program);
bool IsHandProgram(int print_type);

// The teachers, classes or rooms in list order: the entities a hand program prints.
std::vector<int> EntitiesOf(const SchoolData& data, EntityKind kind);

// A print type that has a layout routine.
bool HasLayout(int print_type);
// Lays out the document on the canvas, starting on its current page: one entity for hand
// programs, the whole document (as many pages as printing needs) for the others. The canvas font
// is applied from the request's settings first. False, with nothing drawn, for a print type
// without a layout.
bool LayOutDocument(PageCanvas& canvas, const PrintRequest& request);
// Hand programs of several entities as one document: a new page before every entity but the
// first. For other print types the document itself, entity_nos ignored.
bool LayOutEntities(PageCanvas& canvas, PrintRequest request, const std::vector<int>& entity_nos);

// The Turkish message for a print type without a layout.
std::string PrintTypeMissingMessage(int print_type);

}  // namespace orvanta
