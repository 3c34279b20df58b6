/*
 * Connects print types to their layout routines through the kLayouts table and builds print
 * requests from the option record. LayOutDocument applies the print font and runs one routine.
 * LayOutEntities repeats this for each entity of a hand program, with a page break between
 * entities. The entity-kind helpers map print types 1 to 6 to kinds and back.
 */
#include "output/print_document.h"

#include <utility>

#include "output/print_layouts.h"

namespace orvanta {
namespace {

// One line per print type that has a layout.
constexpr std::pair<int, LayoutRoutine> kLayouts[] = {
    {kTeacherHandProgram, &LayOutHandProgram}, {kTeacherListSheet, &LayOutListSheet},
    {kClassHandProgram, &LayOutHandProgram},   {kClassListSheet, &LayOutListSheet},
    {kRoomHandProgram, &LayOutHandProgram},    {kRoomListSheet, &LayOutListSheet},
    {kTeacherList, &LayOutTeacherList},
    {kGuidanceTeacherList, &LayOutGuidanceTeacherList},
    {kLessonDistribution, &LayOutLessonDistribution},
    {kLessonsInClasses, &LayOutLessonsInClasses},
};

// A linear search; a type missing from the table, such as 7, gives nullptr.
LayoutRoutine LayoutOf(int print_type) {
  for (const auto& [type, routine] : kLayouts) {
    if (type == print_type) return routine;
  }
  return nullptr;
}

template <typename Record>
std::vector<int> NosOf(const RecordList<Record>& list) {
  std::vector<int> nos;
  for (const Record& record : list) nos.push_back(record.No);
  return nos;
}

}  // namespace

PrintRequest MakePrintRequest(const SchoolData& data, int print_type, int entity_no,
                              const CalendarDate& today) {
  // Works on a copy, so filling default settings leaves data unchanged. The document texts are
  // read from the unchanged data.option, so defaults applied to the copy, which clear the texts,
  // do not blank them.
  OptionType option = data.option;
  EnsurePrintSettings(option, print_type);
  PrintRequest request;
  request.data = &data;
  request.print_type = print_type;
  request.entity_no = entity_no;
  request.settings = ReadPrintSettings(option, print_type);
  request.texts = DocumentTextsOf(data.option);
  request.today = today;
  return request;
}

// Pairs neighbouring types: 3 and 4 both give (type + 1) / 2 = 2, the kind for which PrintTypeOf
// returns 3 and 4.
EntityKind EntityKindOf(int print_type) { return static_cast<EntityKind>((print_type + 1) / 2); }

int PrintTypeOf(EntityKind kind, bool hand_program) {
  // For example, kind 2 gives 3 as its hand program and 4 as its list sheet.
  return 2 * static_cast<int>(kind) - (hand_program ? 1 : 0);
}

bool IsHandProgram(int print_type) {
  return print_type == kTeacherHandProgram || print_type == kClassHandProgram ||
         print_type == kRoomHandProgram;
}

std::vector<int> EntitiesOf(const SchoolData& data, EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return NosOf(data.teachers);
    case EntityKind::kClass:
      return NosOf(data.classes);
    case EntityKind::kRoom:
      // Rooms, and any kind value not listed, fall through to the room list.
      break;
  }
  return NosOf(data.rooms);
}

bool HasLayout(int print_type) { return LayoutOf(print_type) != nullptr; }

bool LayOutDocument(PageCanvas& canvas, const PrintRequest& request) {
  const LayoutRoutine routine = LayoutOf(request.print_type);
  // Nothing is drawn and the canvas font is left as it was.
  if (routine == nullptr || request.data == nullptr) return false;
  const LayoutUnits units = ApplyPrintFont(canvas, request.settings);
  routine(canvas, request, units);
  return true;
}

bool LayOutEntities(PageCanvas& canvas, PrintRequest request, const std::vector<int>& entity_nos) {
  if (!IsHandProgram(request.print_type)) return LayOutDocument(canvas, request);
  if (!HasLayout(request.print_type)) return false;
  bool first = true;
  for (int no : entity_nos) {
    // A page break comes before every entity except the first, so no blank page ends the document.
    if (!first) canvas.NewPage();
    first = false;
    request.entity_no = no;
    // Each call applies the print font again, so a font change in one entity does not carry over.
    LayOutDocument(canvas, request);
  }
  // An empty entity list returns true without drawing.
  return true;
}

std::string PrintTypeMissingMessage(int print_type) {
  return std::to_string(print_type) + " numaralı baskı türü henüz hazır değil.";
}

}  // namespace orvanta
