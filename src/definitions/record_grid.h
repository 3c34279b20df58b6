#pragma once

// One list of records in a screen that shows several lists side by side (the class-lesson and
// joint-lesson screens): the `No`s it lists, the selected row, titled columns, and for each record
// the cells, which may hold several lines (the classes of a joint lesson one under another). Row
// 0 holds the titles; a row is as high as its tallest cell. The screen model owns one per list,
// refills it after every command and sets what a selection, Enter or a double click does; the
// desktop's grid widget draws it as it is.
//
// A list may carry the search box of the lesson lists: a key typed into the grid shows the box
// with that key upper-cased (a key typed while it shows hides it), every change of its text
// selects the first listed record whose search name begins with it, Enter or Escape hides it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/grid_model.h"
#include "app/search_box.h"

namespace orvanta {

struct RecordGridColumn {
  std::string title;
  int width = 0;  // pixels at 96 dots per inch
};

class RecordGrid : public screens::GridModel {
 public:
  // Fills cell (already reset) with what column (1-based among the record columns) shows of the
  // record no.
  using CellFiller = std::function<void(int no, int column, screens::GridCell& cell)>;

  // numbered: column 0 is a fixed column of row numbers titled "No" (not part of `columns`).
  RecordGrid(std::vector<RecordGridColumn> columns, bool numbered, CellFiller cells);

  // What the screen does when the user selects a row (after the selection moved), and on Enter
  // or a double click on a record row. Unset = nothing.
  void OnSelect(std::function<void()> selected) { selected_ = std::move(selected); }
  void OnEnter(std::function<void()> entered) { entered_ = std::move(entered); }
  // Gives the grid the search box; name is what a record is searched by.
  void EnableSearch(std::function<std::string(int no)> name) { search_name_ = std::move(name); }

  // Replaces the listed records. The selection stays on the same record when it is still listed,
  // else on the same row number (the last row when the list got shorter); none when empty.
  void SetView(std::vector<int> nos);
  const std::vector<int>& view() const { return view_; }
  int ViewCount() const { return static_cast<int>(view_.size()); }
  int selected_row() const { return selected_row_; }  // 1..n; 0 when the list is empty
  int SelectedNo() const;
  void SelectRow(int row);  // rows outside 1..n are ignored
  void SelectNo(int no);    // a record that is not listed is ignored
  // The lines that record column `column` (1-based, the row numbers not counted) shows in row
  // `row`; empty outside the records.
  std::vector<std::string> CellLines(int row, int column) const;

  // The search box.
  bool SearchVisible() const { return search_.visible(); }
  const std::string& SearchText() const { return search_.text(); }
  void SearchChange(std::string_view typed);
  void SearchClose();

  // screens::GridModel
  int RowCount() const override;
  int ColumnCount() const override;
  int FixedColumnCount() const override { return numbered_ ? 1 : 0; }
  int ColumnWidth(int column) const override;
  int RowLines(int row) const override;
  void FillCell(int row, int column, screens::GridCell& cell) const override;
  screens::GridPos FocusCell() const override;
  void SelectCell(screens::GridPos pos) override;
  bool KeyPressed(const screens::GridKeyEvent& key) override;
  // A right click selects the row first, so that the pop-up menu acts on it.
  void Clicked(screens::GridPos pos, screens::GridButton button) override;
  void DoubleClicked(screens::GridPos pos) override;

 private:
  void Select(int row);
  SearchRows Searched();
  int FirstRecordColumn() const { return numbered_ ? 1 : 0; }

  std::vector<RecordGridColumn> columns_;
  bool numbered_;
  CellFiller cells_;
  std::function<void()> selected_;
  std::function<void()> entered_;
  std::function<std::string(int)> search_name_;
  std::vector<int> view_;
  int selected_row_ = 0;
  SearchBox search_;
};

}  // namespace orvanta
