/*
 * Shows the seven board lists as grids, one ListGrid per list. Each grid reads its rows from the
 * form's current Board on demand and keeps no copy, so Refresh must replace board_ first and then
 * tell every grid to redraw. Refresh reads the clock once and uses that reading both for
 * ComputeBoard and for TimeText, so the shown time matches the lists. The Saatler button opens the
 * hour texts dialog and refreshes afterwards, because new start texts can change the current hour.
 */
#include "board/pano_form.h"

#include <cstdio>

#include "definitions/dlc_form.h"

namespace orvanta {

// One of the seven lists: "No" and "Adı Soyadı", then "Sınıf" and "Nb.Yr." where the list
// shows them.
class TPanoForm::ListGrid : public screens::GridModel {
 public:
  ListGrid(const TPanoForm& form, BoardList list) : form_(form), list_(list) {}

  // Row 0 is the title row, so an empty list still has one row.
  int RowCount() const override { return 1 + static_cast<int>(Rows().size()); }
  int ColumnCount() const override {
    // Two base columns plus one for each extra column the list shows; the bools add as 0 or 1, so
    // the count is 2 to 4.
    return 2 + BoardListShowsClass(list_) + BoardListShowsPlace(list_);
  }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override {
    if (column == 0) return 30;
    if (column == 1) return 140;
    // In lists that show Nb.Yr., column 2 is 50 wide and column 3 is 85 wide; otherwise any extra
    // column is 60 wide.
    return BoardListShowsPlace(list_) ? (column == 2 ? 50 : 85) : 60;
  }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    // Data row r shows Rows()[r - 1] and is numbered r, so numbering starts at 1 under the title
    // row.
    cell.lines.push_back(row == 0 ? Title(column) : Text(Rows()[row - 1], row, column));
  }
  void Changed() const { NotifyChanged(); }

 private:
  const std::vector<BoardRow>& Rows() const { return form_.board().List(list_); }
  std::string Title(int column) const {
    static const char* const kTitles[] = {"No", "Adı Soyadı", "Sınıf", "Nb.Yr."};
    return kTitles[column];
  }
  static std::string Text(const BoardRow& row, int number, int column) {
    switch (column) {
      case 0: return std::to_string(number);
      case 1: return row.name;
      case 2: return row.class_text;
      default: return row.place;
    }
  }

  // Held by reference because the form owns the grids and so outlives them.
  const TPanoForm& form_;
  BoardList list_;
};

TPanoForm::TPanoForm(AppContext& app) : ModalScreen(app, kFormName, kCaption) {
  for (int i = 0; i < kBoardListCount; ++i) {
    // One grid per BoardList value, in enum order, matching GridName's T1Grid to T7Grid.
    grids_[i] = std::make_unique<ListGrid>(*this, static_cast<BoardList>(i));
  }
}

TPanoForm::~TPanoForm() = default;

void TPanoForm::Refresh() {
  refreshed_at_ = app_.clock.Now();
  board_ = ComputeBoard(app_.data, refreshed_at_);
  // The grids read board_ only when drawn, so notifying them after the assignment makes them show
  // the new lists.
  for (const auto& grid : grids_) grid->Changed();
}

void TPanoForm::SpeedButton1Click() {
  LogClick("Saatler", "SpeedButton1");
  TDLCEditForm dialog(app_);
  app_.ui.ShowEditDialog(dialog);
  // The dialog may have changed the hour start texts that CurrentHour reads, so the lists are
  // computed again.
  Refresh();
}

void TPanoForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

screens::GridModel& TPanoForm::Grid(BoardList list) { return *grids_[static_cast<int>(list)]; }

const char* TPanoForm::GridName(BoardList list) const {
  static const char* const kNames[kBoardListCount] = {"T1Grid", "T2Grid", "T3Grid", "T4Grid",
                                                      "T5Grid", "T6Grid", "T7Grid"};
  return kNames[static_cast<int>(list)];
}

std::string TPanoForm::TimeText() const {
  char text[64];
  // An hour of 0 means the first lesson has not started, and every list is empty then.
  if (board_.current_hour == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d  İlk ders saati başlamadı", refreshed_at_.hour,
                  refreshed_at_.minute);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d  %d. saat", refreshed_at_.hour,
                  refreshed_at_.minute, board_.current_hour);
  }
  return text;
}

}  // namespace orvanta
