/*
 * Works out what a slot of the week grid looks like. Each teacher, class or room record is seen
 * through its EntityGrids pointers. SlotColoursOf chooses the background and text colour, weighing
 * the selected class lesson and the lesson held in the slot against the members of both.
 * AddSlotMarkers adds the olive edge and the two badges.
 */
#include "screens/week_slot.h"

#include "engine/class_lesson_members.h"
#include "screens/week_colours.h"

namespace orvanta {

namespace {

using namespace week_colours;

template <typename Record>
EntityGrids GridsOfRecord(const Record* record) {
  // A missing record gives a default EntityGrids, which callers test with exists() before reading
  // it.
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
    // except_no leaves the entity itself out of the test; callers pass 0 to test every member.
    if (no != except_no && test(GridsOf(data, kind, no))) return true;
  }
  return false;
}

bool Busy(const EntityGrids& g, int d, int h) { return (*g.Cm)(d, h) > 0; }
// Closed means not open (Mv false) and holding nothing, so a closed slot that holds a lesson
// counts as busy only.
bool Closed(const EntityGrids& g, int d, int h) { return !(*g.Mv)(d, h) && (*g.Cm)(d, h) == 0; }

bool OutsideLessonArea(const SchoolData& data, EntityKind kind, int entity_no, int d, int h) {
  const EntityGrids grids = GridsOf(data, kind, entity_no);
  // A slot inside Lm is always inside. Teachers and rooms are outside otherwise; a class is also
  // inside when h lies within its LC1..LC2 for that day.
  if ((*grids.Lm)(d, h)) return false;
  if (kind != EntityKind::kClass) return true;
  const ClssType& clss = *data.classes.Find(entity_no);
  return h < clss.LC1(d) || h > clss.LC2(d);
}

const CommonType* HeldCommon(const SchoolData& data, const EntityGrids& grids, int d, int h) {
  const int held = (*grids.Cm)(d, h);
  return held > 0 ? data.commons.Find(held) : nullptr;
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
  // Rooms are handled after the switch, so the function returns on every path.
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

// The rules run in order and later ones override earlier ones. For example, a slot where a closed
// teacher holds a lesson with spr above 0 ends up maroon, not light red.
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
    // The teacher screen checks the selected lesson's classes and the other screens its teachers.
    // If any is busy, the slot is dark grey (teacher) or black with white text; otherwise it is
    // light green.
    if (AnyMember(data, *selected, CrossKind(kind), 0, busy)) {
      colours = {kind == EntityKind::kTeacher ? kDarkGrey : kBlack, kWhite};
    } else {
      colours.background = kLightGreen;
    }
  }
  if (held != nullptr && MemberCount(held->TX) > 1) colours = {kPurple, kWhite};
  if (kind == EntityKind::kClass && (*grids.Dd)(d, h) > 0) colours.background = kMagenta;
  // Outside the selected lesson's Lm the background returns to white.
  if (selected != nullptr && !selected->Lm(d, h)) {
    colours.background = kWhite;
    if (kind == EntityKind::kTeacher) colours.text = kBlack;
  }
  // In a free slot, silver marks another member of the same kind as busy; orange, which wins,
  // marks one as closed.
  if (free && selected != nullptr) {
    if (AnyMember(data, *selected, kind, entity_no, busy)) colours.background = kSilver;
    if (AnyMember(data, *selected, kind, entity_no, closed)) colours.background = kOrange;
  }
  if (!(*grids.Mv)(d, h)) colours.background = kind == EntityKind::kTeacher ? kLightRed : kRed;
  if (selected != nullptr && held == selected) colours.text = kYellow;
  if (OutsideLessonArea(data, kind, entity_no, d, h)) colours.background = kGrey;
  // Checked last, so spr above 0 overrides every colour chosen before.
  if (held != nullptr && held->spr > 0) colours = {kMaroon, kWhite};
  return colours;
}

void AddSlotMarkers(const SchoolData& data, EntityKind kind, int entity_no, int common_no, int d,
                    int h, screens::GridCell& cell) {
  const EntityGrids grids = GridsOf(data, kind, entity_no);
  if (!grids.exists()) return;
  // The olive edge marks a held lesson with more than one class.
  if (const CommonType* held = HeldCommon(data, grids, d, h); held && MemberCount(held->CX) > 1) {
    cell.edge_mark = kOlive;
  }
  const CommonType* selected = data.commons.Find(common_no);
  // Badges are added only with a selected lesson and a slot inside the entity's Lm.
  if (selected == nullptr || !(*grids.Lm)(d, h)) return;
  const auto busy = [d, h](const EntityGrids& g) { return Busy(g, d, h); };
  const auto closed = [d, h](const EntityGrids& g) { return Closed(g, d, h); };
  const EntityKind marker_kind = MarkerKind(kind);
  const std::vector<int> firsts = MembersOf(data, *selected, marker_kind);
  if (!firsts.empty()) {
    screens::GridBadge& badge = cell.badges[0];
    // Badge 0 is filled blue if any marker-kind member is closed. Its frame is dark grey if any
    // such member is busy, or green when the first member's Lm allows the slot.
    if (AnyMember(data, *selected, marker_kind, 0, closed)) badge.fill = kBlue;
    if (AnyMember(data, *selected, marker_kind, 0, busy)) {
      badge.frame = kDarkGrey;
    } else if ((*GridsOf(data, marker_kind, firsts[0]).Lm)(d, h)) {
      badge.frame = kGreen;
    }
  }
  if (!MembersOf(data, *selected, EntityKind::kRoom).empty()) {
    screens::GridBadge& badge = cell.badges[1];
    // Badge 1 covers rooms: filled blue if a room is closed, framed black if one is busy and
    // silver otherwise.
    if (AnyMember(data, *selected, EntityKind::kRoom, 0, closed)) badge.fill = kBlue;
    badge.frame = AnyMember(data, *selected, EntityKind::kRoom, 0, busy) ? kBlack : kSilver;
  }
}

}  // namespace orvanta
