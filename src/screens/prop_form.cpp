/*
 * Builds the class lesson's property dialog with three lists: teachers, classes and rooms. Each
 * list pairs a member grid filled from MembersOf with a week grid that shows the selected member
 * alongside the lesson. The lesson number is taken from app_.timetable.dialog_common_no at
 * construction. The summary getters look the lesson up on every call and return empty values once
 * it no longer exists.
 */
#include "screens/prop_form.h"

#include "definitions/class_lesson_lists.h"
#include "screens/timetable_screen.h"
#include "screens/week_slot.h"

namespace orvanta {

namespace {

// kKinds and kTitles are indexed by the same list number, so their orders must match.
constexpr std::array<EntityKind, 3> kKinds = {EntityKind::kTeacher, EntityKind::kClass,
                                              EntityKind::kRoom};
constexpr std::array<const char*, 3> kTitles = {"Öğretmenler", "Sınıflar", "Derslikler"};

// Numbers come from MembersOf and must name existing records, since Find's result is dereferenced.
std::string MemberName(const SchoolData& data, EntityKind kind, int no) {
  switch (kind) {
    case EntityKind::kTeacher:
      return data.teachers.Find(no)->Name.Text();
    case EntityKind::kClass:
      return data.classes.Find(no)->Clss.Text();
    case EntityKind::kRoom:
      break;
  }
  return data.rooms.Find(no)->Room.Text();
}

}  // namespace

TPropForm::TPropForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption), common_no_(app.timetable.dialog_common_no) {
  const CommonType* common = app.data.commons.Find(common_no_);
  for (int list = 0; list < 3; ++list) {
    members_[list] = std::make_unique<ListGrid>(std::vector<ListGridColumn>{{kTitles[list], 160}});
    weeks_[list] = std::make_unique<WeekGrid>(app.data, kKinds[list], 1);
    std::vector<ListRow> rows;
    for (int no : common ? MembersOf(app.data, *common, kKinds[list]) : std::vector<int>{}) {
      ListRow row;
      row.no = no;
      row.cells = {TextCell(MemberName(app.data, kKinds[list], no))};
      rows.push_back(std::move(row));
    }
    members_[list]->SetRows(std::move(rows));
    // list is captured by value, so each member grid shows its own week.
    members_[list]->on_select = [this, list] { ShowMember(list); };
    // SetRows runs no on_select, so the first member's week, or member 0 for an empty list, is
    // shown here.
    ShowMember(list);
  }
}

void TPropForm::ShowMember(int list) {
  weeks_[list]->Show(members_[list]->SelectedNo(), common_no_);
}

std::string TPropForm::LessonName() const {
  const CommonType* common = app_.data.commons.Find(common_no_);
  return common ? orvanta::LessonName(app_.data, common->Le) : std::string();
}

int TPropForm::WeeklyHours() const {
  const CommonType* common = app_.data.commons.Find(common_no_);
  return common ? common->Wl : 0;
}

int TPropForm::Remaining() const {
  const CommonType* common = app_.data.commons.Find(common_no_);
  // The unplaced hours: Wl 5 and Pt 3 give 2.
  return common ? common->Wl - common->Pt : 0;
}

}  // namespace orvanta
