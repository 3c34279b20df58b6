#pragma once

// The window of the teacher and room assignment screens (definitions/assignment_form.h): the
// teachers (rooms) and their class lessons on the left, the lessons (classes) and their class
// lessons on the right, the command buttons at the right edge and a line saying how to assign.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/row_list_grid.h"
#include "definitions/assignment_form.h"
#include "gui/modal_screen_dialog.h"

class QAbstractButton;

namespace orvanta::gui {

class GridSearchBox;
class ModelGridWidget;
class QtUserInterface;

class AssignmentFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  AssignmentFormView(AssignmentForm& model, AppContext& app, QWidget* parent);
  ~AssignmentFormView() override;

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  struct GridPart {
    std::unique_ptr<RowListGrid<RecordTable>> model;
    ModelGridWidget* widget = nullptr;
    GridSearchBox* search = nullptr;  // only on the grids that search
  };

  QWidget* MakeGrid(AssignmentForm::Grid which);
  void MakeSearchBox(AssignmentForm::Grid which);
  bool GridKey(AssignmentForm::Grid which, const screens::GridKeyEvent& key);
  void ShowSearchBox(AssignmentForm::Grid which);

  AssignmentForm& model_;
  std::array<GridPart, AssignmentForm::kGridCount> grids_;
  std::vector<std::pair<const ScreenCommand*, QAbstractButton*>> buttons_;
};

// Registers the four assignment screens; the lesson-oriented teacher screen is offered only when
// it has lessons to show.
void RegisterAssignmentScreens(AppContext& app, QtUserInterface& ui);

}  // namespace orvanta::gui
