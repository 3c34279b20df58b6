#pragma once

// The room screen "DERSLİKLER" and its edit dialog. Rooms keep the order of entry and of the up
// and down arrows; name and short name are unique among the rooms. Deleting a room frees its
// cells and leaves its class lessons placed for their teachers and classes. The screen writes
// every record file when it closes.

#include "app/edit_dialog.h"
#include "app/list_screen.h"

namespace orvanta {

inline constexpr const char* kDuplicateRoomMessage =
    "Aynı \"İsim\" veya \"Kısa İsim\"'e sahip bir başka Derslik olduğundan kaydedilemedi!";

class TRoomForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TRoomForm";
  static constexpr const char* kCaption = "DERSLİKLER";
  enum Field { Edit1, Edit2 };

  explicit TRoomForm(AppContext& app);

  // Writes all record files. Throws IoError.
  void FormClose() override;

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  bool SaveRecord() override;
  bool EditRecord(int no) override;
  void DeleteRecord(int no) override;
  void MoveRecord(int no, int other_no) override;
};

class TRoomEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TRoomEditForm";
  static constexpr const char* kCaption = "DERSLİKLER [DÜZELT]";
  enum Field { Edit1, Edit2 };

  // REQUIRES: the room exists.
  TRoomEditForm(AppContext& app, int room_no);

 protected:
  bool Apply() override;

 private:
  int room_no_;
};

}  // namespace orvanta
