#pragma once

// "UYGUNLARI GÖSTER": for a class lesson without room, the rooms (in list order) that are free
// and open in every slot the class lesson occupies within its usable span on the days in use.
// "Tamam" ("Bu Dersliğe Ver") gives the selected room to the class lesson: the room joins its
// members and takes all its placed hours, which keep their fixing.

#include "app/edit_dialog.h"
#include "screens/list_grid.h"

namespace orvanta {

class TUygunForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TUygunForm";
  static constexpr const char* kCaption = "UYGUNLARI GÖSTER";

  TUygunForm(AppContext& app, int common_no);

  screens::GridModel* grid() override { return &rooms_; }
  std::string GridCaption() const override { return "Bu Dersliğe Ver: uygun derslikler"; }
  const ListGrid& rooms() const { return rooms_; }
  ListGrid& rooms() { return rooms_; }
  bool OkBtnEnabled() const override { return rooms_.SelectedNo() > 0; }

 protected:
  bool Apply() override;

 private:
  bool RoomSuits(const RoomType& room, const CommonType& common) const;

  int common_no_;
  ListGrid rooms_;
};

}  // namespace orvanta
