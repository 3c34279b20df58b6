#pragma once

// The one window of every kit list screen (app/list_screen.h): the entry fields with their add
// command on top, the grid with its search box, the column of command buttons at the right, the
// pop-up menu of the grid and the count of listed records. Sizes, columns, fields, commands and
// keys all come from the model.

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "app/list_screen.h"
#include "app/row_list_grid.h"
#include "gui/modal_screen_dialog.h"

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace orvanta::gui {

class FieldWidgets;
class GridSearchBox;
class ModelGridWidget;

class ListScreenView : public ModalScreenDialog {
  Q_OBJECT

 public:
  // grid_name is the grid's object name (LessonGrid, ClssGrid, ...).
  ListScreenView(ListScreen& model, AppContext& app, QWidget* parent, const QString& grid_name);
  ~ListScreenView() override;

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  void RunListCommand(const ScreenCommand& command);
  bool GridKey(const screens::GridKeyEvent& key);
  void ShowMenu(const QPoint& at);

  ListScreen& model_;
  RowListGrid<ListScreen> grid_model_;
  ModelGridWidget* grid_;
  GridSearchBox* search_box_;
  QWidget* field_row_;
  std::vector<QLabel*> footer_;
  std::unique_ptr<FieldWidgets> fields_;
  std::vector<std::pair<const ScreenCommand*, QAbstractButton*>> buttons_;
  std::vector<std::pair<const ScreenCommand*, QAction*>> menu_actions_;
  QMenu* menu_ = nullptr;
  bool focus_first_field_ = false;
};

}  // namespace orvanta::gui
