#pragma once

// The net backup screen's list lvFile as a grid, one row per backup.

#include <functional>
#include <utility>

#include "app/sortable_list_grid.h"
#include "cloud/backup_manager_form.h"

namespace orvanta {

class BackupManagerGrid : public SortableListGrid<TfrmBackupManager> {
 public:
  // model must outlive the grid. on_change runs after a click changed the order or the
  // selection.
  BackupManagerGrid(TfrmBackupManager& model, std::function<void()> on_change)
      : SortableListGrid(model, &TfrmBackupManager::BackupCount, {40, 260, 150},
                         std::move(on_change)) {}
};

}  // namespace orvanta
