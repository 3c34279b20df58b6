#pragma once

// The backup screen's file list lvFile as a grid, one row per archive.

#include <functional>
#include <utility>

#include "app/backup_form.h"
#include "app/sortable_list_grid.h"

namespace orvanta {

class BackupFileGrid : public SortableListGrid<TBackupForm> {
 public:
  // model must outlive the grid. on_change runs after a click changed the order or the
  // selection.
  BackupFileGrid(TBackupForm& model, std::function<void()> on_change)
      : SortableListGrid(model, &TBackupForm::FileCount, {135, 160}, std::move(on_change)) {}
};

}  // namespace orvanta
