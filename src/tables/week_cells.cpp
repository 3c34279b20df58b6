/*
 * Builds the text lines of one week slot for teacher, class and room weeks. WeekCellLines looks up
 * the entity and hands it to TeacherLines, ClassLines or RoomLines. These read the slot's class
 * lesson from Cm and, for teachers and classes, the Dd mark. The small helpers turn member numbers
 * into names through TextOf, which gives an empty string for any missing record.
 */
#include "tables/week_cells.h"

#include "engine/first_members.h"

namespace orvanta {
namespace {

template <typename T, typename Text>
std::string TextOf(const T* record, Text text) {
  return record ? text(*record) : std::string();
}

std::string LessonShortName(const SchoolData& data, int lesson_no) {
  return TextOf(data.lessons.Find(lesson_no),
                [](const LessonType& lesson) { return lesson.SLesson.Text(); });
}

std::string FirstTeacherShortName(const SchoolData& data, const CommonType& common) {
  return TextOf(FirstTeacher(data, common),
                [](const TeacherType& teacher) { return teacher.SName.Text(); });
}

std::string FirstClassName(const SchoolData& data, const CommonType& common) {
  return TextOf(FirstClass(data, common), [](const ClssType& clss) { return clss.Clss.Text(); });
}

std::string FirstRoomName(const SchoolData& data, const CommonType& common) {
  // With RX below 1 no room is looked up and the line stays empty.
  const RoomType* room = common.RX >= 1 ? data.rooms.Find(common.RN(1)) : nullptr;
  return TextOf(room, [](const RoomType& r) { return r.Room.Text(); });
}

// A pay mark's category text: its short text, else its name.
std::string PayMarkText(const SchoolData& data, int category) {
  // Example: category 0, or 99 when it exceeds kPayCategories, is shown as the number itself, "0"
  // or "99".
  if (category < 1 || category > kPayCategories) return std::to_string(category);
  const PayCategory& pay = data.pay_settings.categories(category);
  const std::string short_text = pay.name3.Text();
  return short_text.empty() ? pay.name2.Text() : short_text;
}

std::vector<std::string> TeacherLines(const SchoolData& data, const TeacherType& teacher, int d,
                                      int h) {
  // A placed class lesson takes precedence: the pay mark shows only on a slot whose Cm finds no
  // class lesson.
  if (const CommonType* common = data.commons.Find(teacher.Cm(d, h))) {
    return {ClassText(data, *common), TaughtLessonName(data, *common, teacher.No),
            FirstRoomName(data, *common)};
  }
  if (teacher.Dd(d, h) > 0) return {PayMarkText(data, teacher.Dd(d, h))};
  return {};
}

std::vector<std::string> ClassLines(const SchoolData& data, const ClssType& clss, int d, int h) {
  std::vector<std::string> lines;
  if (const CommonType* common = data.commons.Find(clss.Cm(d, h))) {
    lines = {LessonShortName(data, common->Le), FirstTeacherShortName(data, *common)};
  }
  if (clss.Dd(d, h) > 0) {
    // resize(2) keeps the lesson line when there is one, or adds an empty first line on a free
    // slot. The activity's short name then replaces the teacher line, with Dd used as a lesson
    // number. Example: lines "Math" and the teacher's short name with Dd 5 become "Math" and
    // lesson 5's short name.
    lines.resize(2);
    lines[1] = LessonShortName(data, clss.Dd(d, h));
  }
  return lines;
}

std::vector<std::string> RoomLines(const SchoolData& data, const CommonType& common) {
  return {FirstClassName(data, common), LessonShortName(data, common.Le),
          FirstTeacherShortName(data, common)};
}

}  // namespace

const LessonType* TaughtLesson(const SchoolData& data, const CommonType& common, int teacher_no) {
  // The loop is bounded by both TX and kMaxMembers, whichever is smaller.
  for (int i = 1; i <= common.TX && i <= kMaxMembers; ++i) {
    if (common.TN(i) == teacher_no && common.LN(i) >= 1) {
      // An LN that names no existing lesson falls through to the later members and finally to Le.
      if (const LessonType* elective = data.lessons.Find(common.LN(i))) return elective;
    }
  }
  return data.lessons.Find(common.Le);
}

std::string TaughtLessonName(const SchoolData& data, const CommonType& common, int teacher_no) {
  return TextOf(TaughtLesson(data, common, teacher_no),
                [](const LessonType& lesson) { return lesson.Lesson.Text(); });
}

std::vector<std::string> WeekCellLines(const SchoolData& data, EntityKind kind, int entity_no,
                                       int d, int h) {
  switch (kind) {
    case EntityKind::kTeacher: {
      const TeacherType* teacher = data.teachers.Find(entity_no);
      return teacher ? TeacherLines(data, *teacher, d, h) : std::vector<std::string>{};
    }
    case EntityKind::kClass: {
      const ClssType* clss = data.classes.Find(entity_no);
      return clss ? ClassLines(data, *clss, d, h) : std::vector<std::string>{};
    }
    case EntityKind::kRoom: {
      const RoomType* room = data.rooms.Find(entity_no);
      // A room slot without a class lesson gives no lines; rooms have no Dd line.
      const CommonType* common = room ? data.commons.Find(room->Cm(d, h)) : nullptr;
      return common ? RoomLines(data, *common) : std::vector<std::string>{};
    }
  }
  return {};
}

}  // namespace orvanta
