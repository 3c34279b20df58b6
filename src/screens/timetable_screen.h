#pragma once

// What the teacher, class and room timetable screens share: the list of entities, the list of
// the selected entity's class lessons, the week grid of the selected entity with the selected
// class lesson, the manual path (double click, F8) and the hand-over of the selection between
// the screens. Each screen supplies its rows and its own keys and commands.

#include <functional>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/screen_command.h"
#include "data/hour_totals.h"
#include "screens/list_grid.h"
#include "screens/timetable_host.h"
#include "screens/week_grid.h"

namespace orvanta {

class TimetableScreen {
 public:
  TimetableScreen(AppContext& app, TimetableHost& host, EntityKind kind,
                  std::vector<ListGridColumn> entity_columns,
                  std::vector<ListGridColumn> common_columns);
  virtual ~TimetableScreen() = default;
  TimetableScreen(const TimetableScreen&) = delete;
  TimetableScreen& operator=(const TimetableScreen&) = delete;

  EntityKind kind() const { return kind_; }
  ListGrid& entity_grid() { return entity_grid_; }
  ListGrid& common_grid() { return common_grid_; }
  const ListGrid& common_grid() const { return common_grid_; }
  WeekGrid& week() { return week_; }

  int entity_no() const { return entity_grid_.SelectedNo(); }
  int common_no() const { return common_grid_.SelectedNo(); }
  // The teacher of the selected class-lesson row (class screen); the entity on the teacher
  // screen.
  virtual int row_teacher_no() const;

  // The screen's list (the prerequisite of showing it); false when it is empty.
  bool BuildList();
  // Opening or switching to the screen: hour rows recomputed, lists filled with their first rows
  // selected, then the handed-over entity and class lesson selected.
  virtual void FormActivate();

  // Selecting an entity row or a class-lesson row (also by the arrow keys).
  virtual void EntityGridClick();
  virtual void CommonGridClick();
  // Selects the entity / class lesson when listed; false otherwise.
  bool FindGridEntity(int no);
  bool FindGridCommon(int common_no, int teacher_no = -1);

  // The week grid: a click focuses the slot; the double click places or removes one hour.
  virtual void Grid1Click();
  void Grid1DblClick();
  // F8: closes or opens a free slot, fixes or unfixes a placed block.
  virtual void ToggleFocusedSlot();
  // "Yazdır": the print dialog for the selected entity; afterwards the screen is activated again
  // showing the entity the preview last showed.
  void OpenPrintDialog();

  // "Toplam", "Yerleşen", "Kalan" of the whole program set.
  HourTotals totals() const { return ComputeHourTotals(app_.data); }

  // The view's refresh after anything changed that the screen shows.
  std::function<void()> on_changed;

  // The status bar texts.
  virtual std::vector<std::string> StatusTexts() const = 0;
  virtual const std::vector<ScreenCommand>& buttons() const = 0;

 protected:
  virtual std::vector<ListRow> EntityRows() const = 0;
  virtual std::vector<ListRow> CommonRows() const = 0;
  virtual int HandedOverEntity() const = 0;
  // Before the lists are filled on activation.
  virtual void PrepareActivation() {}

  // Rebuilds the rows keeping the selections, repaints the week, tells the view.
  void Refresh();
  void ShowWeek();
  void Changed() const {
    if (on_changed) on_changed();
  }

  AppContext& app_;
  TimetableHost& host_;

 private:
  EntityKind kind_;
  ListGrid entity_grid_;
  ListGrid common_grid_;
  WeekGrid week_;
};

// Rows of the class names of a class lesson, one under the other (the joint class name alone when
// used), bold when joint; and the row height that goes with them.
ListCell ClassNamesCell(const SchoolData& data, const CommonType& common);
ListCell NamesCell(std::vector<std::string> lines);
ListCell TextCell(std::string text);
ListCell NumberCell(int number);

// The row of a class lesson in a teacher's or a room's list: its classes, lesson_name, the
// lesson's short name (bold when several teachers share it), the weekly hours, others (the
// names of its members of the other kind) and the hours left to place; one line high.
ListRow MemberCommonRow(const SchoolData& data, const CommonType& common, std::string lesson_name,
                        std::vector<std::string> others);

}  // namespace orvanta
