#pragma once

// The new table ("YENİ TABLO OLUŞTURULMASI"): clears chosen kinds of timetable content while
// keeping every definition (lessons, classes, rooms, teachers, class lessons).

#include <functional>

#include "data/school_data.h"

namespace orvanta {

// The six choices, named as orvanta-cli names them (--program, --closed, ...).
struct NewTableChoices {
  bool program = false;     // "Programı Sil": removes every movable placed hour
  bool closed = false;      // "Kapalı Alanları Sil": opens closed slots, unfixes fixed blocks
  bool activities = false;  // "Ders Dışı'ları Sil": clears out-of-lesson and pay marks
  bool electives = false;   // "Seçmeli'leri Sil": removes the fixed-position lessons
  bool duties = false;      // "Nöbetleri Temizle": clears every teacher's duties
  bool special = false;     // "Özel Ayarları Sil": resets the teachers' special settings

  bool Any() const { return program || closed || activities || electives || duties || special; }
};

// Runs the chosen actions in their fixed order: closed slots, program, out-of-lesson marks,
// fixed-position lessons, duties, special settings. Blocks of class lessons with spr above 0
// survive "closed" and "program"; only "electives" removes them (their Pt then is 0, so the
// activation places those with a full fixed position again). Hours of class lessons without
// teachers stay, since only the teachers' weeks are walked. After the duties are cleared
// save_all runs (when set); nothing else is written. All changes go through the placement
// operations, so every counter stays in step.
void ClearTimetable(SchoolData& data, const NewTableChoices& choices,
                    const std::function<void()>& save_all = {});

}  // namespace orvanta
