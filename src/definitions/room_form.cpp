/*
 * Lists the rooms in stored order in a ListScreen with number, name and short-name columns, and
 * supplies the add, edit, delete and move steps on the room list of the shared data. Adding reads
 * the two fields of the screen's add area. Editing opens TRoomEditForm, which changes a copy and
 * writes it back only while the name and short name stay unique. Closing saves every record file
 * after the base close.
 */
#include "definitions/room_form.h"

#include <algorithm>

#include "data/list_operations.h"
#include "engine/definition_deletes.h"

namespace orvanta {

namespace {

// The short-name capacity is a parameter: the list screen passes 8, and the edit dialog passes 8
// or the stored short name's size, whichever is larger.
FieldSet RoomFields(int short_capacity) {
  return FieldSet({{"Derslik Adı", "Edit1", FieldKind::kName, 30, true, false, 220},
                   {"Kısa Adı", "Edit2", FieldKind::kName, short_capacity, true, false, 90}});
}

}  // namespace

TRoomForm::TRoomForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "derslikler.html",
                 {480, 460, {{"No", 34}, {"Derslik Adı", 220}, {"K.Adı", 90}},
                  "Derslik Sayısı :", RoomFields(8)}) {
  commands_ = {SaveCommand(), EditCommand(), DeleteCommand(), UpCommand(),
               DownCommand(), HelpCommand(), CloseCommand()};
}

void TRoomForm::FillView(std::vector<int>& view) const {
  for (const RoomType& room : app_.data.rooms) view.push_back(room.No);
}

std::string TRoomForm::CellText(int no, int column) const {
  const RoomType* room = app_.data.rooms.Find(no);
  if (room == nullptr) return {};
  return column == 1 ? room->Room.Text() : room->SRoom.Text();
}

bool TRoomForm::SaveRecord() {
  // The full check comes first, so no record is built when the list cannot take one.
  if (RefuseWhenFull(app_.data.rooms.Count())) return false;
  RoomType room = SetDefaults(app_.data.rooms);
  room.Room.SetText(add_fields().Text(Edit1));
  room.SRoom.SetText(add_fields().Text(Edit2));
  // A duplicate leaves the data untouched, because the record is inserted only after this check.
  if (!IsUnique(app_.data.rooms, room)) {
    app_.ui.ShowMessage(kDuplicateRoomMessage);
    return false;
  }
  Insert(app_.data, room);
  // The view is rebuilt before SelectNo so that the new record is listed and can be selected.
  RebuildView();
  SelectNo(room.No);
  return true;
}

bool TRoomForm::EditRecord(int no) {
  TRoomEditForm dialog(app_, no);
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void TRoomForm::DeleteRecord(int no) { DeleteRoom(app_.data, no); }

void TRoomForm::MoveRecord(int no, int other_no) { SwapRecNo(app_.data.rooms, no, other_no); }

void TRoomForm::FormClose() {
  // Saving follows the base close, and an IoError from SaveAll reaches the caller.
  ListScreen::FormClose();
  app_.SaveAll();
}

TRoomEditForm::TRoomEditForm(AppContext& app, int room_no)
    : EditDialog(app, kFormName, kCaption, "derslikler.html",
                 {420, 150, 110,
                  RoomFields(std::max<int>(8, app.data.rooms.Find(room_no)->SRoom.Size()))}),
      room_no_(room_no) {
  // The constructor relies on the stated requirement and dereferences the lookup without a check.
  const RoomType& room = *app.data.rooms.Find(room_no);
  mutable_fields().SetText(Edit1, room.Room.Text());
  mutable_fields().SetText(Edit2, room.SRoom.Text());
}

bool TRoomEditForm::Apply() {
  RoomType* room = app_.data.rooms.Find(room_no_);
  // Refuses the change when no room has this number.
  if (room == nullptr) return false;
  // The uniqueness check runs on a copy, so a duplicate leaves the stored room unchanged.
  RoomType copy = *room;
  copy.Room.SetText(fields().Text(Edit1));
  copy.SRoom.SetText(fields().Text(Edit2));
  if (!IsUnique(app_.data.rooms, copy)) {
    app_.ui.ShowMessage(kDuplicateRoomMessage);
    return false;
  }
  *room = copy;
  return true;
}

}  // namespace orvanta
