#include "screens/week_slot.h"

#include "engine/class_lesson_members.h"
#include "screens/week_colours.h"

namespace orvanta {

namespace {

using namespace week_colours;

template <typename Record>
EntityGrids GridsOfRecord(const Record* record) {
  if (record == nullptr) return {};
  return {&record->Mv, &record->Lm, &record->Cm, &record->Dd};
}

// The kind whose business in a slot decides the first colour condition.
EntityKind CrossKind(EntityKind kind) {
  return kind == EntityKind::kTeacher ? EntityKind::kClass : EntityKind::kTeacher;
}

// The kind of the first marker: the teacher and room screens mark C's first class, the class
// screen its first teacher.
EntityKind MarkerKind(EntityKind kind) {
  return kind == EntityKind::kClass ? EntityKind::kTeacher : EntityKind::kClass;
}

template <typename Test>
bool AnyMember(const SchoolData& data, const CommonType& common, EntityKind kind, int except_no,
               Test test) {
  for (int no : MembersOf(data, common, kind)) {
    if (no != except_no && test(GridsOf(data, kind, no))) return true;
  }
  return false;
}

bool Busy(const EntityGrids& g, int d, int h) { return (*g.Cm)(d, h) > 0; }
bool Closed(const EntityGrids& g, int d, int h) { return !(*g.Mv)(d, h) && (*g.Cm)(d, h) == 0; }

bool OutsideLessonArea(const SchoolData& data, EntityKind kind, int entity_no, int d, int h) {
  const EntityGrids grids = GridsOf(data, kind, entity_no);
  if ((*grids.Lm)(d, h)) return false;
  if (kind != EntityKind::kClass) return true;
  const ClssType& clss = *data.classes.Find(entity_no);
  return h < clss.LC1(d) || h > clss.LC2(d);
}

const CommonType* HeldCommon(const SchoolData& data, const EntityGrids& grids, int d, int h) {
  const int held = (*grids.Cm)(d, h);
  return held > 0 ? data.commons.Find(held) : nullptr;
}

std::string LessonShortName(const SchoolData& data, int lesson_no) {
  const LessonType* lesson = data.lessons.Find(lesson_no);
  return lesson ? lesson->SLesson.Text() : std::string();
}

std::string FirstTeacherShortName(const SchoolData& data, const CommonType& common) {
  const std::vector<int> teachers = MembersOf(data, common, EntityKind::kTeacher);
  return teachers.empty() ? std::string() : data.teachers.Find(teachers[0])->SName.Text();
}

std::string FirstRoomName(const SchoolData& data, const CommonType& common) {
  const std::vector<int> rooms = MembersOf(data, common, EntityKind::kRoom);
  return rooms.empty() ? std::string() : data.rooms.Find(rooms[0])->Room.Text();
}

std::string PayMarkText(const SchoolData& data, int category) {
  if (category < 1 || category > kPayCategories) return std::to_string(category);
  const PayCategory& pay = data.pay_settings.categories(category);
  const std::string short_text = pay.name3.Text();
  return short_text.empty() ? pay.name2.Text() : short_text;
}

std::vector<std::string> TeacherSlotLines(const SchoolData& data, int teacher_no, int d, int h) {
  const TeacherType& teacher = *data.teachers.Find(teacher_no);
  if (const CommonType* held =
          HeldCommon(data, GridsOf(data, EntityKind::kTeacher, teacher_no), d, h)) {
    return {ClassText(data, *held), TeacherLessonName(data, *held, teacher_no),
            FirstRoomName(data, *held)};
  }
  if (teacher.Dd(d, h) > 0) return {PayMarkText(data, teacher.Dd(d, h))};
  return {};
}

std::vector<std::string> ClassSlotLines(const SchoolData& data, int class_no, int d, int h) {
  const ClssType& clss = *data.classes.Find(class_no);
  std::vector<std::string> lines;
  if (const CommonType* held =
          HeldCommon(data, GridsOf(data, EntityKind::kClass, class_no), d, h)) {
    lines = {LessonShortName(data, held->Le), FirstTeacherShortName(data, *held)};
  }
  if (clss.Dd(d, h) > 0) {
    lines.resize(2);
    lines[1] = LessonShortName(data, clss.Dd(d, h));
  }
  return lines;
}

std::vector<std::string> RoomSlotLines(const SchoolData& data, int room_no, int d, int h) {
  const CommonType* held = HeldCommon(data, GridsOf(data, EntityKind::kRoom, room_no), d, h);
  if (held == nullptr) return {};
  const std::vector<int> classes = MembersOf(data, *held, EntityKind::kClass);
  const std::string first_class =
      classes.empty() ? std::string() : data.classes.Find(classes[0])->Clss.Text();
  return {first_class, LessonShortName(data, held->Le), FirstTeacherShortName(data, *held)};
}

}  // namespace

EntityGrids GridsOf(const SchoolData& data, EntityKind kind, int no) {
  switch (kind) {
    case EntityKind::kTeacher:
      return GridsOfRecord(data.teachers.Find(no));
    case EntityKind::kClass:
      return GridsOfRecord(data.classes.Find(no));
    case EntityKind::kRoom:
      break;
  }
  return GridsOfRecord(data.rooms.Find(no));
}

std::vector<int> MembersOf(const SchoolData& data, const CommonType& common, EntityKind kind) {
  std::vector<int> nos;
  const auto collect = [&nos](const auto& record) {
    nos.push_back(record.No);
    return true;
  };
  switch (kind) {
    case EntityKind::kTeacher:
      VisitMembers(data.teachers, common.TN, common.TX, collect);
      break;
    case EntityKind::kClass:
      VisitMembers(data.classes, common.CN, common.CX, collect);
      break;
    case EntityKind::kRoom:
      VisitMembers(data.rooms, common.RN, common.RX, collect);
      break;
  }
  return nos;
}

SlotColours SlotColoursOf(const SchoolData& data, EntityKind kind, int entity_no, int common_no,
                          int d, int h) {
  SlotColours colours{kWhite, kBlack};
  const EntityGrids grids = GridsOf(data, kind, entity_no);
  if (!grids.exists()) return colours;
  const CommonType* selected = data.commons.Find(common_no);
  const CommonType* held = HeldCommon(data, grids, d, h);
  const bool free = (*grids.Cm)(d, h) == 0;
  const auto busy = [d, h](const EntityGrids& g) { return Busy(g, d, h); };
  const auto closed = [d, h](const EntityGrids& g) { return Closed(g, d, h); };
  if (selected != nullptr) {
    if (AnyMember(data, *selected, CrossKind(kind), 0, busy)) {
      colours = {kind == EntityKind::kTeacher ? kDarkGrey : kBlack, kWhite};
    } else {
      colours.background = kLightGreen;
    }
  }
  if (held != nullptr && MemberCount(held->TX) > 1) colours = {kPurple, kWhite};
  if (kind == EntityKind::kClass && (*grids.Dd)(d, h) > 0) colours.background = kMagenta;
  if (selected != nullptr && !selected->Lm(d, h)) {
    colours.background = kWhite;
    if (kind == EntityKind::kTeacher) colours.text = kBlack;
  }
  if (free && selected != nullptr) {
    if (AnyMember(data, *selected, kind, entity_no, busy)) colours.background = kSilver;
    if (AnyMember(data, *selected, kind, entity_no, closed)) colours.background = kOrange;
  }
  if (!(*grids.Mv)(d, h)) colours.background = kind == EntityKind::kTeacher ? kLightRed : kRed;
  if (selected != nullptr && held == selected) colours.text = kYellow;
  if (OutsideLessonArea(data, kind, entity_no, d, h)) colours.background = kGrey;
  if (held != nullptr && held->spr > 0) colours = {kMaroon, kWhite};
  return colours;
}

void AddSlotMarkers(const SchoolData& data, EntityKind kind, int entity_no, int common_no, int d,
                    int h, screens::GridCell& cell) {
  const EntityGrids grids = GridsOf(data, kind, entity_no);
  if (!grids.exists()) return;
  if (const CommonType* held = HeldCommon(data, grids, d, h); held && MemberCount(held->CX) > 1) {
    cell.edge_mark = kOlive;
  }
  const CommonType* selected = data.commons.Find(common_no);
  if (selected == nullptr || !(*grids.Lm)(d, h)) return;
  const auto busy = [d, h](const EntityGrids& g) { return Busy(g, d, h); };
  const auto closed = [d, h](const EntityGrids& g) { return Closed(g, d, h); };
  const EntityKind marker_kind = MarkerKind(kind);
  const std::vector<int> firsts = MembersOf(data, *selected, marker_kind);
  if (!firsts.empty()) {
    screens::GridBadge& badge = cell.badges[0];
    if (AnyMember(data, *selected, marker_kind, 0, closed)) badge.fill = kBlue;
    if (AnyMember(data, *selected, marker_kind, 0, busy)) {
      badge.frame = kDarkGrey;
    } else if ((*GridsOf(data, marker_kind, firsts[0]).Lm)(d, h)) {
      badge.frame = kGreen;
    }
  }
  if (!MembersOf(data, *selected, EntityKind::kRoom).empty()) {
    screens::GridBadge& badge = cell.badges[1];
    if (AnyMember(data, *selected, EntityKind::kRoom, 0, closed)) badge.fill = kBlue;
    badge.frame = AnyMember(data, *selected, EntityKind::kRoom, 0, busy) ? kBlack : kSilver;
  }
}

std::vector<std::string> SlotLines(const SchoolData& data, EntityKind kind, int entity_no, int d,
                                   int h) {
  if (!GridsOf(data, kind, entity_no).exists()) return {};
  switch (kind) {
    case EntityKind::kTeacher:
      return TeacherSlotLines(data, entity_no, d, h);
    case EntityKind::kClass:
      return ClassSlotLines(data, entity_no, d, h);
    case EntityKind::kRoom:
      break;
  }
  return RoomSlotLines(data, entity_no, d, h);
}

std::string TeacherLessonName(const SchoolData& data, const CommonType& common, int teacher_no) {
  int lesson_no = common.Le;
  const int n = MemberCount(common.TX);
  for (int i = 1; i <= n; ++i) {
    if (common.TN(i) == teacher_no && common.LN(i) >= 1) lesson_no = common.LN(i);
  }
  const LessonType* lesson = data.lessons.Find(lesson_no);
  return lesson ? lesson->Lesson.Text() : std::string();
}

}  // namespace orvanta
