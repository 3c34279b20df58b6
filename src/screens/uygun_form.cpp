/*
 * Lists the rooms that suit a class lesson and gives the chosen room to it. The constructor
 * filters the school's rooms through RoomSuits and fills the list with number, name and short
 * name. Apply adds the room as a member and then restores the fixing that adding the member
 * undoes.
 */
#include "screens/uygun_form.h"

#include <utility>
#include <vector>

#include "data/recount.h"
#include "engine/hour_operations.h"
#include "engine/member_edits.h"
#include "screens/timetable_screen.h"

namespace orvanta {

TUygunForm::TUygunForm(AppContext& app, int common_no)
    : EditDialog(app, kFormName, kCaption, "", DialogLayout{420, 320}),
      common_no_(common_no),
      rooms_({{"No", 36, screens::GridAlign::kRight}, {"Derslik Adı", 180}, {"K.Adı", 80}}) {
  const CommonType* common = app.data.commons.Find(common_no);
  std::vector<ListRow> rows;
  for (const RoomType& room : app.data.rooms) {
    // For an unknown class lesson the list stays empty, so OK stays disabled.
    if (common == nullptr || !RoomSuits(room, *common)) continue;
    ListRow row;
    row.no = room.No;
    row.cells = {NumberCell(room.RecNo), TextCell(room.Room.Text()), TextCell(room.SRoom.Text())};
    rows.push_back(std::move(row));
  }
  rooms_.SetRows(std::move(rows));
}

bool TUygunForm::RoomSuits(const RoomType& room, const CommonType& common) const {
  for (int d = 1; d <= app_.data.days_in_use; ++d) {
    // Days where LC1 is 0 or less are skipped. Within LC1..LC2, capped at kHours, a slot the
    // lesson occupies (LH above 0) rules the room out when the room holds anything there or is
    // closed there.
    if (common.LC1(d) <= 0) continue;
    for (int h = common.LC1(d); h <= common.LC2(d) && h <= kHours; ++h) {
      if (common.LH(d, h) > 0 && (room.Cm(d, h) != 0 || !room.Mv(d, h))) return false;
    }
  }
  return true;
}

bool TUygunForm::Apply() {
  CommonType* common = app_.data.commons.Find(common_no_);
  const int room_no = rooms_.SelectedNo();
  if (common == nullptr || room_no == 0) return false;
  // Adding a member places the hours again, unfixed; the fixed blocks are fixed again after.
  std::vector<std::pair<int, int>> fixed;
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      const ClssType* first = app_.data.classes.Find(common->CN(1));
      // A slot counts as a block start when LH equals its own hour. The block counts as fixed when
      // the lesson's first class has Mv false there. If that class is not found, nothing is
      // recorded.
      if (common->LH(d, h) == h && first != nullptr && !first->Mv(d, h)) fixed.emplace_back(d, h);
    }
  }
  AddRoom(app_.data, common_no_, room_no);
  // Each recorded block start is made unmovable again after AddRoom placed the hours unfixed.
  for (const auto& [d, h] : fixed) SetBlockMovable(app_.data, common_no_, d, h, false);
  RecountAll(app_.data);
  return true;
}

}  // namespace orvanta
