/*
 * Recomputes the derived counters and hour masks of classes, class lessons, teachers and rooms
 * from their stored fields. RecountAll runs the steps in a fixed order. First, for each class, it
 * sets the available hours from its span, the lesson load and the hour mask Lm. Next, each class
 * lesson's mask becomes the intersection of its classes' masks. Last, each teacher's and room's
 * mask becomes the union of the masks of the class lessons that name it. Days and hours are
 * 1-based, and every mask is scanned per day to set LC1/LC2, the first and last usable hour, both
 * 0 for a day with none.
 */
#include "data/recount.h"

#include <algorithm>

#include "data/class_lesson_members.h"

namespace orvanta {
namespace {

int LessonHours(const SchoolData& data, const CommonType& common) {
  const LessonType* lesson = data.lessons.Find(common.Le);
  // A class lesson whose lesson is missing adds no hours.
  return lesson != nullptr ? lesson->Wl : 0;
}

// First and last hour of day d with mask true, 0 when none.
template <typename Mask>
std::pair<int, int> UsableSpan(const Mask& mask, int d) {
  int first = 0;
  int last = 0;
  // Gaps inside the span do not shorten it: a mask true at hours 3, 4 and 7 gives {3, 7}.
  for (int h = 1; h <= kHours; ++h) {
    if (mask(d, h)) {
      if (first == 0) first = h;
      last = h;
    }
  }
  return {first, last};
}

void RecountClassMask(ClssType& clss) {
  for (int d = 1; d <= kDays; ++d) {
    const int first = clss.LC1(d);
    const int last = clss.LC2(d);
    for (int h = 1; h <= kHours; ++h) {
      // An hour is usable unless it has Cm 0 with Mv false, lies outside LC1..LC2, or the day has
      // no span. With LC1 2 and LC2 6, hours 1 and 7 are never usable.
      const bool closed_and_free = clss.Cm(d, h) == 0 && !clss.Mv(d, h);
      clss.Lm(d, h) = !(closed_and_free || first == 0 || last == 0 || h < first || h > last);
    }
  }
}

int ClassAvailableHours(const ClssType& clss, int days_in_use) {
  int hours = 0;
  for (int d = 1; d <= days_in_use; ++d) {
    // Counts whole spans, including their closed hours: LC1 2 and LC2 6 add 5. Days past
    // days_in_use, and days with either bound 0, add nothing.
    if (clss.LC1(d) != 0 && clss.LC2(d) != 0) hours += clss.LC2(d) - clss.LC1(d) + 1;
  }
  return hours;
}

void RecountCommonMask(const SchoolData& data, CommonType& common) {
  // The mask starts all true and is narrowed by each class, so class lessons whose classes are all
  // missing stay usable at every hour. The class masks must already be recounted.
  common.Lm.Fill(Boolean{1});
  for (int i = 1; i <= MemberCount(common.CX); ++i) {
    const ClssType* clss = data.classes.Find(common.CN(i));
    // Class numbers that no longer resolve are skipped, not treated as blocking.
    if (clss == nullptr) continue;
    for (int k = 0; k < kDays * kHours; ++k) {
      common.Lm.items[k] = common.Lm.items[k] && clss->Lm.items[k];
    }
  }
  for (int d = 1; d <= kDays; ++d) {
    const auto [first, last] = UsableSpan(common.Lm, d);
    common.LC1(d) = first;
    common.LC2(d) = last;
  }
}

void RecountTeacher(const SchoolData& data, TeacherType& teacher) {
  int required = 0;
  teacher.Lm.Fill(Boolean{0});
  // Each class lesson listing the teacher widens the mask, so the class-lesson masks must be
  // recounted before this runs.
  for (const CommonType& common : data.commons) {
    if (!IsMember(common.TN, common.TX, teacher.No)) continue;
    // Uses the class lesson's own Wl, not the lesson's Wl as rooms and classes do.
    required += common.Wl;
    for (int k = 0; k < kDays * kHours; ++k) {
      teacher.Lm.items[k] = teacher.Lm.items[k] || common.Lm.items[k];
    }
  }
  // Only the low byte is kept, so a total of 300 is stored as 44.
  teacher.LET = static_cast<uint8_t>(required & 0xFF);
  int available = 0;
  for (int d = 1; d <= kDays; ++d) {
    const auto [first, last] = UsableSpan(teacher.Lm, d);
    teacher.LC1(d) = first;
    teacher.LC2(d) = last;
    // Spans are set for every day, but availability is counted only on days in use that have a
    // span.
    if (d > data.days_in_use || first == 0) continue;
    for (int h = first; h <= last; ++h) {
      if (teacher.Lm(d, h)) ++available;
      // An hour can both add (mask true) and subtract (Mv false, Cm 0), so the two cancel for such
      // hours.
      if (!teacher.Mv(d, h) && teacher.Cm(d, h) == 0) --available;
    }
  }
  teacher.DAT = static_cast<uint8_t>(available & 0xFF);
}

void RecountRoom(const SchoolData& data, RoomType& room) {
  int required = 0;
  int with_teacher = 0;
  room.Lm.Fill(Boolean{0});
  for (const CommonType& common : data.commons) {
    if (!IsMember(common.RN, common.RX, room.No)) continue;
    const int hours = LessonHours(data, common);
    required += hours;
    // Hours of class lessons with at least one teacher.
    if (common.TX > 0) with_teacher += hours;
    for (int k = 0; k < kDays * kHours; ++k) {
      room.Lm.items[k] = room.Lm.items[k] || common.Lm.items[k];
    }
  }
  room.LET = required;
  room.TLE = with_teacher;
  for (int d = 1; d <= kDays; ++d) {
    const auto [first, last] = UsableSpan(room.Lm, d);
    // Spans are narrowed to a byte here, unlike for teachers and class lessons.
    room.LC1(d) = static_cast<uint8_t>(first);
    room.LC2(d) = static_cast<uint8_t>(last);
  }
}

}  // namespace

void RecountClassLoad(SchoolData& data, ClssType& clss) {
  int required = 0;
  int with_teacher = 0;
  for (const CommonType& common : data.commons) {
    if (!IsMember(common.CN, common.CX, clss.No)) continue;
    const int hours = LessonHours(data, common);
    required += hours;
    if (common.TX > 0) with_teacher += hours;
  }
  clss.LET = required;
  clss.TLE = with_teacher;
}

void RecountAll(SchoolData& data) {
  // DAT depends only on LC1/LC2 and days_in_use, so it can be taken before the mask is rebuilt.
  for (ClssType& clss : data.classes) {
    clss.DAT = ClassAvailableHours(clss, data.days_in_use);
    RecountClassLoad(data, clss);
    RecountClassMask(clss);
  }
  for (CommonType& common : data.commons) RecountCommonMask(data, common);
  for (TeacherType& teacher : data.teachers) RecountTeacher(data, teacher);
  for (RoomType& room : data.rooms) RecountRoom(data, room);
}

}  // namespace orvanta
