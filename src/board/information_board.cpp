/*
 * Works out, for the current weekday and lesson hour, which teachers are in a lesson, between
 * lessons, not yet started, finished or free all day, and who has morning or afternoon duty.
 * ComputeBoard finds the hour from the option's start texts, then puts each teacher into at most
 * one lesson list and any duty lists, adding the class or duty place where the list shows it.
 */
#include "board/information_board.h"

#include <cstdio>

#include "data/class_text.h"
#include "duty/day_calendar.h"
#include "duty/duty_assignments.h"

namespace orvanta {
namespace {

// Indexed by a list's integer value, so the order follows BoardList.
constexpr const char* kTitles[kBoardListCount] = {
    "DERSTEKİ ÖĞRETMENLER",    "ÖĞRETMEN ODASI",           "DERSİ BAŞLAMAYANLAR",
    "DERSİ BİTENLER",          "BU GÜN DERSİ OLMAYANLAR",  "SABAH NÖBETÇİ ÖĞRETMENLER",
    "ÖĞLE NÖBETÇİ ÖĞRETMENLER"};

bool Busy(const TeacherType& teacher, int day, int hour) {
  return teacher.Cm(day, hour) > 0 || teacher.Dd(day, hour) > 0;
}

bool BusyWithin(const TeacherType& teacher, int day, int first, int last) {
  for (int hour = first; hour <= last; ++hour) {
    if (Busy(teacher, day, hour)) return true;
  }
  return false;
}

// Example with lessons in hours 2 and 5: hour 3 gives the teachers' room, hour 1 not started, hour
// 6 finished.
BoardList LessonList(const TeacherType& teacher, int day, int hour) {
  if (Busy(teacher, day, hour)) return BoardList::kInLesson;
  const bool earlier = BusyWithin(teacher, day, 1, hour - 1);
  const bool later = BusyWithin(teacher, day, hour + 1, kHours);
  if (earlier && later) return BoardList::kTeachersRoom;
  if (later) return BoardList::kNotStarted;
  return BoardList::kFinished;
}

std::string CurrentClass(const SchoolData& data, const TeacherType& teacher, int day, int hour) {
  const CommonType* common = data.commons.Find(teacher.Cm(day, hour));
  return common == nullptr ? std::string() : ClassText(data, *common);
}

}  // namespace

const char* BoardListTitle(BoardList list) { return kTitles[static_cast<int>(list)]; }

bool BoardListShowsClass(BoardList list) {
  return list == BoardList::kInLesson || BoardListShowsPlace(list);
}

bool BoardListShowsPlace(BoardList list) {
  return list == BoardList::kMorningDuty || list == BoardList::kAfternoonDuty;
}

int CurrentHour(const OptionType& option, const LocalDateTime& now) {
  char time_text[16];
  // "HH:MM" texts compare correctly as strings, so the start texts must have the same form.
  std::snprintf(time_text, sizeof time_text, "%02d:%02d", now.hour, now.minute);
  int current = 0;
  for (int hour = 1; hour <= kHours; ++hour) {
    const std::string start = option.hour_start_texts(hour).Text();
    // The last hour whose start is strictly earlier wins: with starts "08:30" and "09:20", 09:20
    // still gives hour 1 and 08:29 gives 0.
    if (!start.empty() && start < time_text) current = hour;
  }
  return current;
}

Board ComputeBoard(const SchoolData& data, const LocalDateTime& now) {
  Board board;
  const CalendarDate today = DateOf(now);
  board.current_hour = CurrentHour(data.option, now);
  board.weekday = Weekday(today);
  board.day_index = DayCalendar(today).IndexOf(today);
  // Before the first hour the lists stay empty, though the weekday and day index are set.
  if (board.current_hour == 0) return board;
  const int day = board.weekday;
  const int hour = board.current_hour;
  auto add = [&](BoardList list, const TeacherType& teacher, std::string place = {}) {
    board.lists[static_cast<int>(list)].push_back(
        {teacher.No, teacher.Name.Text(),
         BoardListShowsClass(list) ? CurrentClass(data, teacher, day, hour) : std::string(),
         std::move(place)});
  };
  for (const TeacherType& teacher : data.teachers) {
    if (teacher.LTP(day) == 0) {
      add(BoardList::kNoLessonsToday, teacher);
    } else if (BusyWithin(teacher, day, 1, kHours)) {
      add(LessonList(teacher, day, hour), teacher);
    }
    for (const auto& [shift, list] : {std::pair{kMorningShift, BoardList::kMorningDuty},
                                     std::pair{kAfternoonShift, BoardList::kAfternoonDuty}}) {
      // Duty lists are checked for every teacher, apart from the lesson lists; a zero place means
      // no duty, and an unknown place still lists the teacher with an empty place.
      const int place = DutyOn(teacher, shift, board.day_index);
      if (place == 0) continue;
      const DutyType* duty = data.duties.Find(place);
      add(list, teacher, duty == nullptr ? std::string() : duty->Duty.Text());
    }
  }
  return board;
}

}  // namespace orvanta
