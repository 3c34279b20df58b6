/*
 * A grid model over the pay snapshot files. Row 0 holds the column titles and rows 1..n the files.
 * selected_ is that 1-based row, or 0 when the list is empty. Load and SelectRow notify the grid.
 * DoubleClicked selects through SelectRow before it runs the stored action.
 */
#include "paysheet/pay_snapshot_list.h"

#include "app/backup_file_list.h"
#include "paysheet/pay_snapshots.h"

namespace orvanta {
namespace {

std::string SnapshotDateColumn(const std::string& name) {
  const auto date = PaySnapshotDate(name);
  return date ? PayDateText(*date) : std::string();
}

}  // namespace

void PaySnapshotList::Load(const std::filesystem::path& folder, const std::string& selected_name) {
  // The list and selection are cleared before listing, so a throwing ListPaySnapshots leaves an
  // empty list with no selection.
  files_.clear();
  selected_ = 0;
  files_ = ListPaySnapshots(folder);
  for (size_t i = 0; i < files_.size(); ++i) {
    // The loop does not stop at a match, so with repeated names the last one is selected.
    if (files_[i].name == selected_name) selected_ = static_cast<int>(i) + 1;
  }
  // This stays 0 only when the list is empty.
  if (selected_ == 0 && !files_.empty()) selected_ = 1;
  NotifyChanged();
}

std::filesystem::path PaySnapshotList::Selected() const {
  // Row r is file r - 1.
  return selected_ == 0 ? std::filesystem::path() : files_[selected_ - 1].path;
}

std::string PaySnapshotList::SelectedName() const {
  return selected_ == 0 ? std::string() : files_[selected_ - 1].name;
}

void PaySnapshotList::SelectRow(int row) {
  if (row < 1 || row > static_cast<int>(files_.size())) return;
  selected_ = row;
  NotifyChanged();
}

int PaySnapshotList::ColumnWidth(int column) const {
  static const int kWidths[] = {150, 110, 140};
  return kWidths[column];
}

void PaySnapshotList::FillCell(int row, int column, screens::GridCell& cell) const {
  static const char* const kTitles[] = {"Dosya Adı", "Uygulama Tarihi", "Kayıt Tarihi"};
  // Row 0 holds only the titles and is never marked selected.
  if (row == 0) return cell.lines.push_back(kTitles[column]);
  const ArchiveFile& file = files_[row - 1];
  cell.selected = row == selected_;
  if (column == 0) return cell.lines.push_back(file.name);
  if (column == 1) return cell.lines.push_back(SnapshotDateColumn(file.name));
  // Column 2 holds the file's modification time; column 1 holds the date taken from the name,
  // empty when the name has none.
  cell.lines.push_back(DateTimeText(file.modified));
}

screens::GridPos PaySnapshotList::FocusCell() const {
  return selected_ == 0 ? screens::GridPos{} : screens::GridPos{selected_, 0};
}

void PaySnapshotList::DoubleClicked(screens::GridPos pos) {
  // The title row and rows past the end are ignored, and the action does not run for them.
  if (pos.row < 1 || pos.row > static_cast<int>(files_.size())) return;
  SelectRow(pos.row);
  if (double_click_) double_click_();
}

}  // namespace orvanta
