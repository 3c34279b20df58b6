/*
 * Builds the window shared by the four assignment screens from an AssignmentForm: a two-by-two
 * block of captioned grids, a column of command buttons with their function keys, and a hint line.
 * Each grid gets its own RowListGrid adapter whose click, Enter and key callbacks reach the model
 * through RunCommand, and grids the model marks as searching also get a search box. Refresh
 * re-reads the command enable states, the search boxes, the grid contents and their focus. The
 * destructor detaches every grid widget before grids_ frees the adapters, which happens before the
 * child widgets are destroyed.
 */
#include "gui/assignment_form_view.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/command_keys.h"
#include "gui/grid_search_box.h"
#include "gui/model_grid_widget.h"
#include "gui/qt_user_interface.h"
#include "gui/screen_opener.h"

namespace orvanta::gui {

namespace {

using Grid = AssignmentForm::Grid;

}  // namespace

AssignmentFormView::AssignmentFormView(AssignmentForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(model.client_width(), model.client_height());
  auto* grids = new QGridLayout;
  for (int i = 0; i < AssignmentForm::kGridCount; ++i) {
    const auto which = static_cast<Grid>(i);
    // The bool becomes 0 or 1: the chooser and common grids go to column 1, the others to column
    // 0.
    const int column =
        which == AssignmentForm::kChooserGrid || which == AssignmentForm::kCommonGrid;
    // Each grid takes a caption row and a grid row below it; for the common grid the caption sits
    // at row 2, column 1 and the grid at row 3, column 1.
    const int row =
        2 * (which == AssignmentForm::kMemberLessonGrid || which == AssignmentForm::kCommonGrid);
    grids->addWidget(BoldLabel(QString::fromStdString(model.GridCaption(which)), this), row,
                     column);
    grids->addWidget(MakeGrid(which), row + 1, column);
  }
  // Only the two grid rows stretch, so the captions keep their natural height.
  grids->setRowStretch(1, 1);
  grids->setRowStretch(3, 1);

  auto* buttons = new QVBoxLayout;
  for (const ScreenCommand& command : model.commands()) {
    // The button list and the function key keep this pointer into model.commands(), so they rely
    // on that list staying in place while the window lives.
    const ScreenCommand* shown = &command;
    QAbstractButton* button = CommandButton(QString::fromStdString(command.caption),
                                            command.component.c_str(), command.run);
    buttons->addWidget(button);
    buttons_.emplace_back(shown, button);
    // The function key runs the same command as its button, wrapped in RunCommand.
    AddFunctionKey(this, command.key, [this, shown] { RunCommand(shown->run); });
  }
  buttons->addStretch();

  auto* hint = new QLabel(QString::fromStdString(model.HintText()), this);
  hint->setObjectName("HintLabel");
  hint->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addLayout(grids, 1);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(hint);
}

AssignmentFormView::~AssignmentFormView() {
  for (GridPart& part : grids_) part.widget->SetModel(nullptr);
}

QWidget* AssignmentFormView::MakeGrid(Grid which) {
  GridPart& part = grids_[which];
  // Click and Enter each run one model handler through RunCommand; key presses go to GridKey,
  // whose result tells the grid whether the key was used.
  part.model = std::make_unique<RowListGrid<RecordTable>>(
      model_.grid(which), [this, which] { RunCommand([this, which] { model_.GridClick(which); }); },
      [this, which] { RunCommand([this, which] { model_.GridEnter(which); }); },
      [this, which](const screens::GridKeyEvent& key) { return GridKey(which, key); });
  part.widget = new ModelGridWidget(this);
  part.widget->setObjectName(QString::fromStdString(model_.GridName(which)));
  part.widget->SetModel(part.model.get());
  // Grids that do not search keep a null search pointer, which Refresh checks before touching the
  // box.
  if (model_.GridSearches(which)) MakeSearchBox(which);
  return part.widget;
}

void AssignmentFormView::MakeSearchBox(Grid which) {
  GridPart& part = grids_[which];
  part.search = new GridSearchBox(
      part.widget,
      [this, which](const std::string& text) {
        // A change of search text is followed by a click, so the model reacts to the row the
        // search moved to.
        RunCommand([this, which, &text] {
          model_.grid(which).SearchChange(text);
          model_.GridClick(which);
        });
      },
      [this, which] { RunCommand([this, which] { model_.grid(which).SearchClose(); }); });
}

bool AssignmentFormView::GridKey(Grid which, const screens::GridKeyEvent& key) {
  // Keys with Control or Alt, and any key on a grid that does not search, go back to the grid
  // unused.
  if (!model_.GridSearches(which) || key.control || key.alt) return false;
  bool used = false;
  RunCommand([this, which, &key, &used] {
    used = model_.grid(which).KeyTyped(key.text);
    // Only typed text the table took counts as a click.
    if (used) model_.GridClick(which);
  });
  return used;
}

void AssignmentFormView::Activate() {
  model_.FormActivate();
  grids_[AssignmentForm::kMemberGrid].widget->setFocus();
}

void AssignmentFormView::ShowSearchBox(Grid which) {
  const RecordTable& table = model_.grid(which);
  // The box mirrors the table's search visibility and text; the table holds the state.
  grids_[which].search->Show(table.SearchVisible(), table.SearchText());
}

void AssignmentFormView::Refresh() {
  for (const auto& [command, button] : buttons_) button->setEnabled(command->Enabled());
  for (int i = 0; i < AssignmentForm::kGridCount; ++i) {
    GridPart& part = grids_[i];
    if (part.search != nullptr) ShowSearchBox(static_cast<Grid>(i));
    part.widget->Refresh();
    // Only a visible grid is scrolled to its focus cell.
    if (part.widget->isVisible()) part.widget->ScrollTo(part.model->FocusCell());
  }
}

void RegisterAssignmentScreens(AppContext& app, QtUserInterface& ui) {
  // Only this screen gets a readiness check against the data; the other three are registered
  // without one.
  Register<TTeLeForm, AssignmentFormView>(ScreenId::kTeacherAssignmentByLesson, app, ui, [&app] {
    return TeacherAssignmentByLessonReady(app.data);
  });
  Register<TTele2Form, AssignmentFormView>(ScreenId::kTeacherAssignmentByClass, app, ui);
  Register<TReLeForm, AssignmentFormView>(ScreenId::kRoomAssignmentByLesson, app, ui);
  Register<TReLe2Form, AssignmentFormView>(ScreenId::kRoomAssignmentByClass, app, ui);
}

}  // namespace orvanta::gui
