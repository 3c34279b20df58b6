#pragma once

// One list of a screen with several lists (definitions/record_grid.h) in its window: a bold
// caption over the grid, the grid's search box when the list has one, and the grid's pop-up
// menu. Every user action on the grid runs as a command of the window.

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/screen_command.h"
#include "definitions/record_grid.h"
#include "gui/command_grid.h"

class QAction;
class QLabel;
class QMenu;

namespace orvanta::gui {

class GridSearchBox;
class ModelGridWidget;

class RecordGridPanel : public QWidget {
  Q_OBJECT

 public:
  // list must outlive the panel. grid_name is the grid's object name (ClssGrid, ...).
  RecordGridPanel(RecordGrid& list, const QString& caption, const QString& grid_name,
                  CommandGrid::Runner run, QWidget* parent);
  ~RecordGridPanel() override;

  // Adds a command to the grid's pop-up menu. REQUIRES: command outlives the panel.
  void AddMenuCommand(const ScreenCommand& command);
  ModelGridWidget* grid() const { return grid_; }
  // The width of all columns at 96 dots per inch: what a layout gives the panel, in proportion.
  int ColumnsWidth() const;
  // Shows the list's current state: rows, selection, search box, enabled menu entries.
  void Refresh();

 private:
  RecordGrid& list_;
  CommandGrid::Runner run_;
  CommandGrid commands_grid_;
  ModelGridWidget* grid_;
  GridSearchBox* search_box_;
  QMenu* menu_ = nullptr;
  std::vector<std::pair<const ScreenCommand*, QAction*>> menu_actions_;
};

}  // namespace orvanta::gui
