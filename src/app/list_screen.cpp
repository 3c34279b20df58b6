/*
 * Implements the list-screen model over a view of record numbers that FillView fills, with
 * selected_row_ as a 1-based row into it and 0 meaning no selection. Each add, edit, delete, move
 * or activation refills the view and then restores the selection, by record number or by row. The
 * command factories bind buttons and keys to the *Click methods; each of those logs the click and
 * checks its enabled test again.
 */
#include "app/list_screen.h"

#include <algorithm>

namespace orvanta {

ListScreen::ListScreen(AppContext& app, std::string_view form_name, std::string_view caption,
                       std::string help_page, ListLayout layout)
    : ModalScreen(app, form_name, caption),
      help_page_(std::move(help_page)),
      layout_(std::move(layout)) {}

void ListScreen::FormActivate() {
  view_.clear();
  FillView(view_);
  selected_row_ = 0;
  // selected_row_ is cleared first because SelectRow ignores row 1 of an empty view, which must
  // leave no selection.
  SelectRow(1);
}

// An empty view still gets a title row and one blank row: 0 records give 2 rows, 5 records give 6.
int ListScreen::RowCount() const { return std::max(ViewCount() + 1, 2); }

std::string ListScreen::Cell(int column, int row) const {
  if (row == 0) return column < ColumnCount() ? layout_.columns[column].title : std::string();
  if (row < 1 || row > ViewCount()) return {};
  // Column 0 numbers the rows from 1, not by the record's No.
  if (column == 0) return std::to_string(row);
  return CellText(view_[row - 1], column);
}

void ListScreen::SelectRow(int row) {
  if (row < 1 || row > ViewCount()) return;
  selected_row_ = row;
}

int ListScreen::SelectedNo() const {
  return selected_row_ >= 1 && selected_row_ <= ViewCount() ? view_[selected_row_ - 1] : 0;
}

void ListScreen::SelectNo(int no) {
  const auto it = std::find(view_.begin(), view_.end(), no);
  // A no that is not listed leaves the selection as it was.
  if (it != view_.end()) selected_row_ = static_cast<int>(it - view_.begin()) + 1;
}

std::string ListScreen::CountText() const {
  if (layout_.count_label.empty()) return {};
  return layout_.count_label + " " + std::to_string(ViewCount());
}

void ListScreen::RebuildView() {
  const int no = SelectedNo();
  const int row = selected_row_;
  view_.clear();
  FillView(view_);
  selected_row_ = 0;
  if (no != 0) SelectNo(no);
  // Example: record 42 is selected in row 3. If 42 is listed at row 5 afterwards, row 5 is
  // selected; if it is gone and 2 records remain, clamp gives row 2.
  if (selected_row_ == 0 && !view_.empty()) selected_row_ = std::clamp(row, 1, ViewCount());
}

void ListScreen::AddFieldChange(int field, std::string_view typed) {
  layout_.add_fields.SetText(field, typed);
  AddFieldChanged(field);
}

bool ListScreen::RefuseWhenFull(int count) {
  if (count < kMaxRecords) return false;
  app_.ui.ShowMessage(kListFullMessage);
  return true;
}

void ListScreen::GridEnter() {
  for (const ScreenCommand& command : commands_) {
    // Commands placed in the add row are skipped, so Enter in the grid never runs an entry-field
    // command.
    if (command.key == CommandKey::kEnter && command.place != CommandPlace::kAddRow) {
      command.run();
      return;
    }
  }
}

void ListScreen::SaveBtnClick() {
  LogClick("Kaydet", "SaveBtn");
  if (!SaveBtnEnabled()) return;
  // The fields are cleared and the view refilled only after a successful add, so a refused add
  // keeps what the user typed.
  if (!SaveRecord()) return;
  ClearAddFields();
  RebuildView();
}

void ListScreen::EditBtnClick() {
  LogClick("Düzelt", "EditBtn");
  if (!EditBtnEnabled()) return;
  if (EditRecord(SelectedNo())) RebuildView();
}

void ListScreen::DelBtnClick() {
  LogClick("Sil", "DelBtn");
  DeleteSelected();
}

void ListScreen::DeleteSelected() {
  if (!DelBtnEnabled() || !app_.ui.Confirm(kDeleteRecordQuestion)) return;
  // The row is taken before deleting. With 3 records, deleting row 3 selects row 2; deleting row 1
  // keeps row 1, which now shows the next record.
  const int row = selected_row_;
  DeleteRecord(SelectedNo());
  view_.clear();
  FillView(view_);
  selected_row_ = 0;
  if (!view_.empty()) selected_row_ = std::min(row, ViewCount());
}

void ListScreen::UpBtnClick() {
  LogClick("", "UpBtn");
  if (UpBtnEnabled()) Move(-1);
}

void ListScreen::DownBtnClick() {
  LogClick("", "DownBtn");
  if (DownBtnEnabled()) Move(1);
}

void ListScreen::Move(int step) {
  const int no = SelectedNo();
  // Reached only after the Up or Down enabled test, which keeps selected_row_ - 1 + step inside
  // the view. Moving row 2 up swaps with the record in row 1, and the moved record is then found
  // again by its No.
  MoveRecord(no, view_[selected_row_ - 1 + step]);
  view_.clear();
  FillView(view_);
  SelectNo(no);
}

void ListScreen::HelpBtnClick() {
  LogClick("Yardım", "HelpBtn");
  app_.ui.OpenHelp(help_page_);
}

void ListScreen::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(result());
}

bool ListScreen::GridKeyTyped(std::string_view text) { return search_.KeyTyped(text, Searched()); }

void ListScreen::SearchChange(std::string_view typed) { search_.Change(typed, Searched()); }

void ListScreen::SearchClose() { search_.Close(); }

SearchRows ListScreen::Searched() {
  // Rows given to and taken from the search are 1-based, like selected_row_.
  return {ViewCount(), [this](int row) { return SearchName(view_[row - 1]); },
          [this](int row) { selected_row_ = row; }};
}

ScreenCommand ListScreen::SaveCommand() {
  return {"Kaydet", "SaveBtn", CommandKey::kF4, CommandPlace::kAddRow,
          [this] { return SaveBtnEnabled(); }, [this] { SaveBtnClick(); }};
}

ScreenCommand ListScreen::EditCommand() {
  return {"Düzelt", "EditBtn", CommandKey::kEnter, CommandPlace::kButtons,
          [this] { return EditBtnEnabled(); }, [this] { EditBtnClick(); }};
}

ScreenCommand ListScreen::DeleteCommand() {
  return {"Sil", "DelBtn", CommandKey::kF7, CommandPlace::kButtons,
          [this] { return DelBtnEnabled(); }, [this] { DelBtnClick(); }};
}

ScreenCommand ListScreen::UpCommand() {
  return {"▲", "UpBtn", CommandKey::kNone, CommandPlace::kButtons,
          [this] { return UpBtnEnabled(); }, [this] { UpBtnClick(); }};
}

ScreenCommand ListScreen::DownCommand() {
  return {"▼", "DownBtn", CommandKey::kNone, CommandPlace::kButtons,
          [this] { return DownBtnEnabled(); }, [this] { DownBtnClick(); }};
}

ScreenCommand ListScreen::HelpCommand() {
  return HelpButton([this] { HelpBtnClick(); });
}

ScreenCommand ListScreen::CloseCommand() {
  return CloseButton([this] { CloseBtnClick(); });
}

void OpenPrintPreview(AppContext& app, int print_type) {
  app.print.print_type = print_type;
  // Clearing entity_nos makes the preview cover the whole list.
  app.print.entity_nos.clear();
  app.ShowScreen(ScreenId::kPrintPreview);
}

}  // namespace orvanta
