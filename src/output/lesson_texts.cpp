/*
 * Turns class lessons and week cells into the short texts used in printed timetables and lists.
 * LessonTexts gathers the names of one class lesson into a TStrObj as seen by one teacher.
 * PrintSlotLines finds the entity's record and fills the slot lines for one day and hour, from the
 * class lesson held there or otherwise from the cell's Dd entry. HasTwoShifts checks every class
 * with IsAfternoonClass.
 */
#include "output/lesson_texts.h"

#include "data/class_text.h"
#include "engine/first_members.h"
#include "tables/week_cells.h"

namespace orvanta {
namespace {

const RoomType* FirstRoom(const SchoolData& data, const CommonType& common) {
  // Only the first room is used, and only when RX is at least 1.
  return common.RX >= 1 ? data.rooms.Find(common.RN(1)) : nullptr;
}

std::string LessonShortNameOf(const SchoolData& data, int lesson_no) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  return lesson ? lesson->SLesson.Text() : std::string();
}

std::string PayMarkShortText(const SchoolData& data, int category) {
  // A category outside 1 to kPayCategories gives an empty text.
  if (category < 1 || category > kPayCategories) return {};
  return data.pay_settings.categories(category).name3.Text();
}

template <typename Record>
const CommonType* HeldCommon(const SchoolData& data, const Record& record, int d, int h) {
  // Only a positive Cm entry is looked up; 0 or less means no class lesson in that cell.
  return record.Cm(d, h) > 0 ? data.commons.Find(record.Cm(d, h)) : nullptr;
}

// The teacher line of a class or room week: none for a fixed-position class lesson.
std::string TeacherLine(const TStrObj& texts, const CommonType& common) {
  return common.spr != 0 ? std::string() : texts.first_teacher_short_name;
}

// A held class lesson gives class, lesson and optional room. Otherwise a positive Dd is read as a
// pay category, and a nonzero Pl is added with a leading space. Example: Dd 2 and Pl 3 give
// category 2's name3 and " 3".
SlotLines TeacherSlot(const SchoolData& data, const TeacherType& teacher, int d, int h,
                      bool with_rooms) {
  if (const CommonType* common = HeldCommon(data, teacher, d, h)) {
    const TStrObj texts = LessonTexts(data, *common, teacher.No);
    return {texts.class_text, texts.lesson_short_name,
            with_rooms ? texts.room_short_name : std::string()};
  }
  if (teacher.Dd(d, h) <= 0) return {};
  const int paid = teacher.Pl(d, h);
  return {PayMarkShortText(data, teacher.Dd(d, h)), paid != 0 ? " " + std::to_string(paid) : ""};
}

SlotLines ClassSlot(const SchoolData& data, const ClssType& clss, int d, int h, bool with_rooms) {
  if (const CommonType* common = HeldCommon(data, clss, d, h)) {
    const TStrObj texts = LessonTexts(data, *common);
    return {texts.lesson_short_name, TeacherLine(texts, *common),
            with_rooms ? texts.room_short_name : std::string()};
  }
  // Here a positive Dd is read as a lesson number and gives one line.
  if (clss.Dd(d, h) > 0) return {LessonShortNameOf(data, clss.Dd(d, h))};
  return {};
}

SlotLines RoomSlot(const SchoolData& data, const RoomType& room, int d, int h) {
  if (const CommonType* common = HeldCommon(data, room, d, h)) {
    const TStrObj texts = LessonTexts(data, *common);
    const ClssType* first_class = FirstClass(data, *common);
    // Room slots ignore with_rooms and show the first class, the lesson and the teacher line.
    return {first_class ? first_class->Clss.Text() : std::string(), texts.lesson_short_name,
            TeacherLine(texts, *common)};
  }
  if (room.Dd(d, h) > 0) return {LessonShortNameOf(data, room.Dd(d, h))};
  return {};
}

}  // namespace

TStrObj LessonTexts(const SchoolData& data, const CommonType& common, int teacher_no) {
  const TeacherType* first_teacher = FirstTeacher(data, common);
  // A teacher_no of 0 stands for the first teacher; it stays 0 when there is none.
  if (teacher_no == 0 && first_teacher) teacher_no = first_teacher->No;
  // TaughtLesson picks the lesson for that teacher; every text whose record is missing stays
  // empty.
  const LessonType* lesson = TaughtLesson(data, common, teacher_no);
  const RoomType* room = FirstRoom(data, common);
  TStrObj texts;
  texts.common = common.No;
  texts.teacher = teacher_no;
  texts.lesson_short_name = lesson ? lesson->SLesson.Text() : std::string();
  texts.joint_teacher_name = common.tn_name.Text();
  texts.first_teacher_short_name = first_teacher ? first_teacher->SName.Text() : std::string();
  texts.class_text = ClassText(data, common);
  texts.room_short_name = room ? room->SRoom.Text() : std::string();
  texts.first_teacher_name = first_teacher ? first_teacher->Name.Text() : std::string();
  texts.lesson_name = lesson ? lesson->Lesson.Text() : std::string();
  texts.weekly_hours = std::to_string(common.Wl);
  texts.room_name = room ? room->Room.Text() : std::string();
  return texts;
}

bool IsAfternoonClass(const ClssType& clss) {
  // True when LC1 exceeds 3 on any day from 1 to kDays.
  for (int d = 1; d <= kDays; ++d) {
    if (clss.LC1(d) > 3) return true;
  }
  return false;
}

bool HasTwoShifts(const SchoolData& data) {
  for (const ClssType& clss : data.classes) {
    if (IsAfternoonClass(clss)) return true;
  }
  return false;
}

SlotLines PrintSlotLines(const SchoolData& data, EntityKind kind, int entity_no, int d, int h,
                         bool with_rooms) {
  // An unknown entity number gives empty lines. The room case and any other kind value go to the
  // room lookup.
  switch (kind) {
    case EntityKind::kTeacher: {
      const TeacherType* teacher = data.teachers.Find(entity_no);
      return teacher ? TeacherSlot(data, *teacher, d, h, with_rooms) : SlotLines{};
    }
    case EntityKind::kClass: {
      const ClssType* clss = data.classes.Find(entity_no);
      return clss ? ClassSlot(data, *clss, d, h, with_rooms) : SlotLines{};
    }
    case EntityKind::kRoom:
      break;
  }
  const RoomType* room = data.rooms.Find(entity_no);
  return room ? RoomSlot(data, *room, d, h) : SlotLines{};
}

}  // namespace orvanta
