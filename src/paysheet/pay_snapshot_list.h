#pragma once

// The list of pay snapshots both snapshot dialogs show: the files of the pay settings folder,
// newest date first, with the date each name carries and when the file was written.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/grid_model.h"
#include "archive/archive_folder.h"

namespace orvanta {

class PaySnapshotList : public screens::GridModel {
 public:
  // Lists folder again (see ListPaySnapshots) and selects the file named selected_name, else the
  // first one. Throws IoError when the folder cannot be listed; the list is then empty.
  void Load(const std::filesystem::path& folder, const std::string& selected_name = {});

  const std::vector<ArchiveFile>& files() const { return files_; }
  // The selected file; empty when the list is empty.
  std::filesystem::path Selected() const;
  std::string SelectedName() const;
  // 1-based row of the grid; 0 when nothing is selected.
  int selected_row() const { return selected_; }
  void SelectRow(int row);

  // Runs on a double click on a file row, after that row is selected.
  void SetDoubleClickAction(std::function<void()> action) { double_click_ = std::move(action); }

  int RowCount() const override { return 1 + static_cast<int>(files_.size()); }
  int ColumnCount() const override { return 3; }
  int ColumnWidth(int column) const override;
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override;
  void SelectCell(screens::GridPos pos) override { SelectRow(pos.row); }
  void DoubleClicked(screens::GridPos pos) override;

 private:
  std::vector<ArchiveFile> files_;
  int selected_ = 0;
  std::function<void()> double_click_;
};

}  // namespace orvanta
