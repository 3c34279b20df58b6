#pragma once

// The model of a definitions list screen, written once: a view list of the `No`s the screen
// shows, the selected row, a column table with titles and widths, the entry fields with
// "Kaydet" (F4), "Düzelt" (Enter or double click), "Sil" (F7) after "Bu kayıt silinecek !", the
// up and down arrows that move a record by swapping `RecNo`, the grid's search box, "Yardım"
// (F1) and "Kapat", and the enabled state of each. The view (gui/list_screen_view.h) renders any
// ListScreen; nothing about a particular screen lives in the view.
//
// How to make a new list screen:
//  1. Derive from ListScreen. In the constructor pass the form name, caption, help page and a
//     ListLayout (client size, columns with titles and widths, the count label, the entry
//     fields as a FieldSet), then list the commands with the factories below, in button order:
//       commands_ = {SaveCommand(), EditCommand(), DeleteCommand(), UpCommand(), DownCommand(),
//                    HelpCommand(), CloseCommand()};
//     adding the screen's own commands (ScreenCommand) where they belong.
//  2. Implement FillView (the `No`s shown, in list order), CellText (column 1.. of a record) and
//     DeleteRecord; override SaveRecord (build the record from add_fields(), test it, insert it;
//     call RefuseWhenFull first), EditRecord (open an EditDialog through ui.ShowEditDialog),
//     MoveRecord (SwapRecNo below) and SearchName as the screen needs.
//  3. Register the screen in gui/desktop_screens.cpp with ListScreenView, and give it a help
//     page in help/.
//  4. Test the model with AppHarness: type with AddFieldChange, click with the *Click methods.
//
// The selected record is the one in the selected row; SelectedNo() is 0 when the view is empty.

#include <string>
#include <string_view>
#include <vector>

#include "app/field_set.h"
#include "app/grid_model.h"
#include "app/modal_screen.h"
#include "app/screen_command.h"
#include "app/search_box.h"
#include "data/record_list.h"

namespace orvanta {

inline constexpr const char* kDeleteRecordQuestion = "Bu kayıt silinecek !";

struct ListColumn {
  std::string title;
  int width = 0;  // pixels at 96 dots per inch
};

struct ListLayout {
  int client_width = 0;  // pixels at 96 dots per inch
  int client_height = 0;
  std::vector<ListColumn> columns;  // column 0 is the row number "No"
  std::string count_label;          // shown before the number of listed records; empty = none
  FieldSet add_fields;              // the entry fields above the grid; may be empty
};

class ListScreen : public ModalScreen {
 public:
  ListScreen(AppContext& app, std::string_view form_name, std::string_view caption,
             std::string help_page, ListLayout layout);

  int client_width() const { return layout_.client_width; }
  int client_height() const { return layout_.client_height; }
  const std::string& help_page() const { return help_page_; }

  // Rebuilds the view and selects row 1. Screens that prepare more do it before calling this.
  virtual void FormActivate();

  // The grid: row 0 holds the titles, column 0 the row numbers; a view of n records has n + 1
  // rows, at least 2.
  int RowCount() const;
  int ColumnCount() const { return static_cast<int>(layout_.columns.size()); }
  int ColumnWidth(int column) const { return layout_.columns[column].width; }
  std::string Cell(int column, int row) const;
  // An unset colour means the grid's own; the lesson screen lists some records in maroon.
  virtual screens::GridColor RowTextColor(int /*row*/) const { return {}; }
  // The colour of a row's number (column 0); the teacher screen marks teachers with their own
  // placement settings.
  virtual screens::GridColor RowNumberColor(int /*row*/) const { return {}; }
  virtual void SelectRow(int row);  // 1..n; other rows are ignored
  int selected_row() const { return selected_row_; }
  int SelectedNo() const;
  int ViewCount() const { return static_cast<int>(view_.size()); }
  const std::vector<int>& view() const { return view_; }
  std::string CountText() const;  // the count label and the number of listed records
  // The lines under the grid; by default the count.
  virtual std::vector<std::string> FooterLines() const { return {CountText()}; }

  // The entry fields above the grid.
  const FieldSet& add_fields() const { return layout_.add_fields; }
  // A screen that shows its entry fields only while adding hides them otherwise.
  virtual bool AddFieldsVisible() const { return true; }
  void AddFieldChange(int field, std::string_view typed);

  // Every command in button order; see screen_command.h.
  const std::vector<ScreenCommand>& commands() const { return commands_; }
  // What Enter or a double click on a record row runs ("Düzelt" where the screen has it).
  void GridEnter();

  // The standard commands. Each logs its click and does nothing while disabled.
  virtual bool SaveBtnEnabled() const { return layout_.add_fields.RequiredFilled(); }
  virtual bool EditBtnEnabled() const { return !view_.empty(); }
  virtual bool DelBtnEnabled() const { return !view_.empty(); }
  bool UpBtnEnabled() const { return view_.size() >= 2 && selected_row_ > 1; }
  bool DownBtnEnabled() const { return view_.size() >= 2 && selected_row_ < ViewCount(); }
  void SaveBtnClick();
  void EditBtnClick();
  void DelBtnClick();
  void UpBtnClick();
  void DownBtnClick();
  void HelpBtnClick();
  void CloseBtnClick();

  // The search box over the grid. A key typed into the grid shows it with that key upper-cased
  // (a key typed while it shows hides it); every change selects the first listed record whose
  // SearchName begins with the text; Enter or Escape hides it and keeps the selection.
  // Returns true when the key was used (a key that types nothing is not).
  bool GridKeyTyped(std::string_view text);
  bool SearchVisible() const { return search_.visible(); }
  const std::string& SearchText() const { return search_.text(); }
  void SearchChange(std::string_view typed);
  void SearchClose();

 protected:
  virtual void FillView(std::vector<int>& view) const = 0;
  // REQUIRES: column >= 1 and no in the view.
  virtual std::string CellText(int no, int column) const = 0;
  virtual std::string SearchName(int no) const { return CellText(no, 1); }
  // The add: build, test and insert a record from the entry fields; true when it was added
  // (the fields are then cleared).
  virtual bool SaveRecord() { return false; }
  // The edit dialog of the record; true when it changed something.
  virtual bool EditRecord(int /*no*/) { return false; }
  // REQUIRES: the user confirmed.
  virtual void DeleteRecord(int no) = 0;
  // Swaps the places of two records (see SwapRecNo).
  virtual void MoveRecord(int /*no*/, int /*other_no*/) {}
  // Runs after an entry field changed (a screen whose fields depend on each other).
  virtual void AddFieldChanged(int /*field*/) {}
  // Empties the entry fields after an add; a screen that keeps a field for the next entry
  // overrides it.
  virtual void ClearAddFields() { layout_.add_fields.Clear(); }

  // "Sil" without its log line: asks kDeleteRecordQuestion, deletes, and keeps the selection on
  // the same row number (the last row when the deleted one was the last).
  void DeleteSelected();
  // True (after telling the user) when a list of `count` records can take no more.
  bool RefuseWhenFull(int count);
  // Rebuilds the view keeping the selected record if it is still listed, else the row number.
  void RebuildView();
  void SelectNo(int no);
  FieldSet& mutable_add_fields() { return layout_.add_fields; }

  ScreenCommand SaveCommand();
  ScreenCommand EditCommand();
  ScreenCommand DeleteCommand();
  ScreenCommand UpCommand();
  ScreenCommand DownCommand();
  ScreenCommand HelpCommand();
  ScreenCommand CloseCommand();

  std::vector<ScreenCommand> commands_;

 private:
  void Move(int step);
  SearchRows Searched();

  std::string help_page_;
  ListLayout layout_;
  std::vector<int> view_;
  int selected_row_ = 0;
  SearchBox search_;
};

// Swaps the RecNo of two records and puts the list in RecNo order. Nothing when either is missing.
template <typename T>
void SwapRecNo(RecordList<T>& list, int no, int other_no) {
  T* a = list.Find(no);
  T* b = list.Find(other_no);
  if (a == nullptr || b == nullptr) return;
  std::swap(a->RecNo, b->RecNo);
  list.SortByRecNo();
}

// The print types the definitions screens open the preview with (see output/print_settings.h).
inline constexpr int kTeacherListPrintType = 8;
inline constexpr int kGuidanceListPrintType = 9;
inline constexpr int kLessonDistributionPrintType = 10;
inline constexpr int kLessonsInClassesPrintType = 11;

// "Yazdır" of a definitions screen: the print preview of a whole list.
void OpenPrintPreview(AppContext& app, int print_type);

}  // namespace orvanta
