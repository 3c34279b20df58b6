/*
 * Builds the changed program report. FormActivate reads today's snapshot lists and finds the
 * changed entities, the three list models show them by kind, and the two week models draw the
 * selected entity's current and snapshot weeks through FillWeekCell. ListClick is the one place
 * that changes the selection. It sets the mode to the clicked kind and refreshes all five models,
 * so the weeks always follow the list clicked last.
 */
#include "tables/change_form.h"

#include <algorithm>
#include <string>

#include "archive/archive_error.h"
#include "tables/day_snapshot.h"
#include "tables/snapshot_commands.h"
#include "tables/week_colours.h"

namespace orvanta {

using screens::GridCell;
using screens::GridPos;

class TChangeForm::ListModel : public screens::GridModel {
 public:
  ListModel(TChangeForm& form, EntityKind kind) : form_(form), kind_(kind) {}

  // At least one data row, so an empty list still shows one blank row.
  int RowCount() const override { return 1 + std::max<int>(1, Nos().size()); }
  int ColumnCount() const override { return 2; }
  int ColumnWidth(int column) const override { return column == 0 ? 40 : 250; }
  void FillCell(int row, int column, GridCell& cell) const override {
    if (row == 0) {
      // Kinds count from 1, so kind - 1 indexes the titles in teacher, class, room order, as it
      // does selected_ and lists_.
      cell.lines = {column == 0 ? "No" : kNameTitles[static_cast<int>(kind_) - 1]};
      return;
    }
    if (row > static_cast<int>(Nos().size())) return;
    const int no = Nos()[row - 1];
    cell.lines = {column == 0 ? std::to_string(no) : EntityName(form_.app_.data, kind_, no)};
    // A row is highlighted only in the list of the current mode.
    cell.selected = form_.mode_ == kind_ && form_.Selected(kind_) == no;
  }
  GridPos FocusCell() const override {
    const std::vector<int>& nos = Nos();
    for (size_t i = 0; i < nos.size(); ++i) {
      if (nos[i] == form_.Selected(kind_)) return {1 + static_cast<int>(i), 1};
    }
    return {};
  }
  // The row is passed unchecked; ListClick turns a row outside the list into no selection.
  void SelectCell(GridPos pos) override { form_.ListClick(kind_, pos.row); }
  void Clicked(GridPos pos, screens::GridButton) override {
    if (pos.row >= 1) form_.ListClick(kind_, pos.row);
  }
  void Changed() const { NotifyChanged(); }

 private:
  static constexpr const char* kNameTitles[] = {"Adı Soyadı", "Sınıfın Adı", "Derslik Adı"};
  const std::vector<int>& Nos() const { return form_.changed_.Of(kind_); }

  TChangeForm& form_;
  EntityKind kind_;
};

class TChangeForm::WeekModel : public screens::GridModel {
 public:
  WeekModel(TChangeForm& form, bool current) : form_(form), current_(current) {}

  int RowCount() const override { return 1 + kDays; }
  int ColumnCount() const override { return 1 + kHoursShown; }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override { return column == 0 ? 40 : 56; }
  void FillCell(int row, int column, GridCell& cell) const override {
    // Row 0 and column 0 are sky-blue titles: short day names down the side, hour numbers across,
    // and an empty corner.
    if (row == 0 || column == 0) {
      cell.background = week_colours::kSkyBlue;
      cell.text = week_colours::kBlack;
      if (row > 0) cell.lines = {form_.app_.data.option.short_day_names(row).Text()};
      if (column > 0) cell.lines = {std::to_string(column)};
      cell.align = screens::GridAlign::kCenter;
      return;
    }
    form_.FillWeekCell(current_, row, column, cell);
  }
  void Changed() const { NotifyChanged(); }

 private:
  TChangeForm& form_;
  bool current_;
};

TChangeForm::TChangeForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      snapshot_(std::make_unique<SnapshotLists>()),
      lists_{std::make_unique<ListModel>(*this, EntityKind::kTeacher),
             std::make_unique<ListModel>(*this, EntityKind::kClass),
             std::make_unique<ListModel>(*this, EntityKind::kRoom)},
      new_week_(std::make_unique<WeekModel>(*this, true)),
      old_week_(std::make_unique<WeekModel>(*this, false)) {}

TChangeForm::~TChangeForm() = default;

void TChangeForm::FormActivate() {
  PresetResult(ScreenResult::kCancel);
  if (!DaySnapshotExists(app_.data, app_.clock)) {
    app_.ui.ShowMessage(kNoSnapshotMessage);
    return Close(ScreenResult::kCancel);
  }
  snapshot_ = std::make_unique<SnapshotLists>();
  try {
    ReadSnapshotLists(DaySnapshotFile(app_.data, app_.clock), app_.data.paths.work_folder,
                      *snapshot_);
  } catch (const IoError& error) {  // a damaged archive or a damaged record file inside it
    // Only the two damaged-snapshot errors are reported and end the dialog; any other IoError goes
    // on to the caller.
    if (!dynamic_cast<const DamagedArchiveError*>(&error) &&
        !dynamic_cast<const DamagedFileError*>(&error)) {
      throw;
    }
    app_.log.Write(kFormName, "FormActivate", error.what());
    app_.ui.ShowMessage(std::string(kDamagedSnapshotReportMessage) + "\n\n" + error.what());
    return Close(ScreenResult::kCancel);
  }
  changed_ = FindChangedEntities(app_.data, *snapshot_);
  selected_ = {};
  // Starts in teacher mode on the first changed teacher, or with no selection (0) when no teacher
  // changed.
  ListClick(EntityKind::kTeacher, 1);
}

screens::GridModel& TChangeForm::List(EntityKind kind) {
  return *lists_[static_cast<int>(kind) - 1];
}

screens::GridModel& TChangeForm::NewWeek() { return *new_week_; }
screens::GridModel& TChangeForm::OldWeek() { return *old_week_; }

void TChangeForm::ListClick(EntityKind kind, int row) {
  const std::vector<int>& nos = changed_.Of(kind);
  mode_ = kind;
  selected_[static_cast<int>(kind) - 1] =
      row >= 1 && row <= static_cast<int>(nos.size()) ? nos[row - 1] : 0;
  Notify();
}

void TChangeForm::SpeedButton1Click() {
  LogClick("Yazdır", "SpeedButton1");
  const int no = Selected(mode_);
  if (no == 0) return;
  PrintHandOver& print = app_.print;
  print.entity_kind = mode_;
  print.EntityNo(mode_) = no;
  print.entity_nos = changed_.Of(mode_);
  app_.ShowScreen(ScreenId::kPrintDialog);
  // The restriction to the changed entities is cleared once the print dialog returns, so it holds
  // for this opening only.
  print.entity_nos.clear();
}

void TChangeForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kCancel);
}

void TChangeForm::FillWeekCell(bool current, int d, int h, GridCell& cell) const {
  using namespace week_colours;
  cell.background = kLightGreen;
  cell.align = screens::GridAlign::kCenter;
  const int no = Selected(mode_);
  // With nothing selected, every cell stays light green and empty.
  if (no == 0) return;
  const int now = CurrentSlot(app_.data, mode_, no, d, h);
  const int then = SnapshotSlot(*snapshot_, mode_, no, d, h);
  const int shown = current ? now : then;
  if (shown >= 1) {
    cell.lines = {ChangeCellText(app_.data, mode_, shown)};
    cell.background = kBlack;
    cell.text = kWhite;
  }
  // Both weeks mark a differing slot maroon. E.g. a lesson now and a free slot in the snapshot
  // (then 0) show the lesson on maroon in the new week and an empty maroon cell in the old one.
  if (now != then) cell.background = kMaroon;
}

void TChangeForm::Notify() {
  for (const auto& list : lists_) list->Changed();
  new_week_->Changed();
  old_week_->Changed();
}

}  // namespace orvanta
