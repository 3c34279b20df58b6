#pragma once

// Who is where right now, from the wall clock, the hour start texts of the option record and the
// timetable: the seven lists of the information board. Reads the data, writes nothing.

#include <array>
#include <string>
#include <vector>

#include "base/clock.h"
#include "data/school_data.h"

namespace orvanta {

enum class BoardList {
  kInLesson,        // "DERSTEKİ ÖĞRETMENLER"
  kTeachersRoom,    // "ÖĞRETMEN ODASI": between two lessons
  kNotStarted,      // "DERSİ BAŞLAMAYANLAR"
  kFinished,        // "DERSİ BİTENLER"
  kNoLessonsToday,  // "BU GÜN DERSİ OLMAYANLAR"
  kMorningDuty,     // "SABAH NÖBETÇİ ÖĞRETMENLER"
  kAfternoonDuty,   // "ÖĞLE NÖBETÇİ ÖĞRETMENLER"
};
inline constexpr int kBoardListCount = 7;

const char* BoardListTitle(BoardList list);
// Which of the extra columns "Sınıf" and "Nb.Yr." a list shows.
bool BoardListShowsClass(BoardList list);
bool BoardListShowsPlace(BoardList list);

struct BoardRow {
  int teacher_no = 0;
  std::string name;
  std::string class_text;  // the class of the teacher's current slot, if any
  std::string place;       // the duty place, in the duty lists
};

struct Board {
  int current_hour = 0;  // Hx: 0 before the first lesson
  int weekday = 0;       // Dx: Monday 1 .. Sunday 7
  int day_index = 0;     // today in the duty calendar
  std::array<std::vector<BoardRow>, kBoardListCount> lists;

  const std::vector<BoardRow>& List(BoardList list) const {
    return lists[static_cast<int>(list)];
  }
};

// The largest hour whose start text is set and sorts before "HH:MM" of now, as text; 0 when none.
int CurrentHour(const OptionType& option, const LocalDateTime& now);

// Every list in teacher list order. Before the first lesson hour every list is empty.
Board ComputeBoard(const SchoolData& data, const LocalDateTime& now);

}  // namespace orvanta
