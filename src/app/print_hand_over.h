#pragma once

// What a screen that prints hands to the print dialog, the preview and the range question, and
// what they hand back. The preview keeps the teacher, class and room it showed here between
// openings, so a timetable screen can show the entity the preview last showed.

#include <vector>

#include "engine/manual_placement.h"

namespace orvanta {

// The answer of "YAZDIR": which entities of the preview's list a hand program prints.
enum class PrintRange { kSelection, kFromSelection, kAll };

struct PrintHandOver {
  int print_type = 1;  // 1..11, see output/print_settings.h
  EntityKind entity_kind = EntityKind::kTeacher;
  // The entity each kind shows; 0 = the first of the list.
  int teacher_no = 0;
  int class_no = 0;
  int room_no = 0;
  // The entities the preview offers, in list order; empty = every one of the kind. The changed
  // program report hands its changed entities here.
  std::vector<int> entity_nos;
  bool print_rooms = false;  // "Derslikleri Yazdır"
  int days_direction = 0;    // the print dialog's radio, read by the workbook export
  PrintRange range = PrintRange::kSelection;

  int& EntityNo(EntityKind kind) {
    return kind == EntityKind::kTeacher ? teacher_no
                                        : (kind == EntityKind::kClass ? class_no : room_no);
  }
};

}  // namespace orvanta
