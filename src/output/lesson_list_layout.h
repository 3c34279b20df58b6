#pragma once

// The list of an entity's class lessons printed under the week grid of its hand program.

#include <string>
#include <vector>

#include "output/print_document.h"
#include "output/print_settings.h"

namespace orvanta {

struct LessonListColumn {
  std::string title;
  int width_in_w = 0;
  bool centred = false;
};

struct LessonList {
  std::vector<LessonListColumn> columns;
  std::vector<std::vector<std::string>> rows;  // one text per column
};

// teacher: "Sınıf", "Dersin Adı", "HDS", "Derslik", a row per class lesson of the teacher;
// class: "Dersin Adı", "HDS", "Öğretmen", "Derslik", a row per teacher of every class lesson of
// the class that has no fixed position (spr = 0); room: "Sınıf", "Dersin Adı", "HDS", "Öğretmen",
// a row per class lesson in the room. Class lessons in list order.
LessonList LessonListOf(const SchoolData& data, EntityKind kind, int entity_no);

// Bold titles in the first row below y, then a row per entry, each 1.5 h high with its text h/4
// below the row top, framed by lines. Returns the y below the table.
int DrawLessonList(PageCanvas& canvas, const PrintSettings& settings, const LayoutUnits& units,
                   const LessonList& list, int x0, int y);

}  // namespace orvanta
