// The shared screen kit: field kinds, the list-screen pattern (view, selection, delete rule,
// moves, search, commands) and the edit dialog, on a small list screen over the rooms.

#include <gtest/gtest.h>

#include "app/edit_dialog.h"
#include "app/field_set.h"
#include "app/list_screen.h"
#include "app/row_list_grid.h"
#include "data/list_operations.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

// One row of the filter table: FilterTyped(kind, typed, capacity) must give exactly kept; the rows
// with a capacity of 0 show the text kept uncut.
struct FilterCase {
  const char* name;
  FieldKind kind;
  const char* typed;
  int capacity;
  const char* kept;
};

// Worked rows: names are upper-cased by the Turkish rule (i to İ, ı to I); "ğğğğ" cut to 2 gives
// "ĞĞ", so capacity counts letters, not UTF-8 bytes; yes/no keeps one of E or H, a later E or H
// replacing it ("Eh" gives "H") and other keys leaving it ("Hx" gives "H"); a check field turns
// any non-empty text into "1".
const FilterCase kFilterCases[] = {
    {"NameUpperCasedTurkish", FieldKind::kName, "çiğdem ışık", 0, "ÇİĞDEM IŞIK"},
    {"NameCutToCapacity", FieldKind::kName, "matematik", 4, "MATE"},
    {"NameCutCountsLetters", FieldKind::kName, "ğğğğ", 2, "ĞĞ"},
    {"DigitsOnly", FieldKind::kDigits, "1a2-3", 0, "123"},
    {"DigitsCut", FieldKind::kDigits, "12345", 2, "12"},
    {"FormKeepsPlus", FieldKind::kSettlementForm, "2+2+x1", 0, "2+2+1"},
    {"YesNoUpperCased", FieldKind::kYesNo, "e", 1, "E"},
    {"YesNoRefusesOthers", FieldKind::kYesNo, "x", 1, ""},
    {"YesNoNextKeyReplaces", FieldKind::kYesNo, "Eh", 1, "H"},
    {"YesNoKeepsAnswerOnOtherKey", FieldKind::kYesNo, "Hx", 1, "H"},
    {"TextAsTyped", FieldKind::kText, "Pazartesi", 12, "Pazartesi"},
    {"CheckIsOneOrEmpty", FieldKind::kCheck, "yes", 0, "1"},
};

class FieldFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Compares the whole filtered string, so a stray kept character fails the case as surely as a
// missing one.
TEST_P(FieldFilterTest, KeepsWhatTheKindAllows) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(FilterTyped(c.kind, c.typed, c.capacity), c.kept);
}

// Each instance is named after the row's name field, so a failure reports which kind and input
// broke; those names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the first field has its fifth element set to true; RequiredFilled turns true once that
// field holds text, and Clear empties every field so it turns false again.
TEST(FieldSetTest, RequiredFieldsAndNumbers) {
  FieldSet fields({{"A", "Edit1", FieldKind::kName, 8, true},
                   {"B", "Edit2", FieldKind::kDigits, 2, false}});
  EXPECT_FALSE(fields.RequiredFilled());
  // The digits field "07" later reads as 7, so Number parses the text as a decimal number rather
  // than returning it as typed.
  EXPECT_EQ(fields.Number(1), 0);  // empty reads as 0
  fields.SetText(0, "x");
  fields.SetText(1, "07");
  EXPECT_TRUE(fields.RequiredFilled());
  EXPECT_EQ(fields.Number(1), 7);
  fields.Clear();
  EXPECT_FALSE(fields.RequiredFilled());
}

// A minimal list screen over the rooms: the pattern, nothing else.
class RoomList : public ListScreen {
 public:
  // The widths 30 and 100 come back through ColumnWidth, and the "Sayı :" label becomes "Sayı : 0"
  // on an empty list; "test.html" is the page HelpBtnClick opens.
  explicit RoomList(AppContext& app)
      : ListScreen(app, "TTestForm", "TEST", "test.html",
                   {300, 200, {{"No", 30}, {"Ad", 100}}, "Sayı :",
                    FieldSet({{"Ad", "Edit1", FieldKind::kName, 30, true}})}) {
    // Every button the tests press must have its command here; GridEnter reaches EditRecord
    // through EditCommand.
    commands_ = {SaveCommand(), EditCommand(), DeleteCommand(), UpCommand(),
                 DownCommand(), HelpCommand(), CloseCommand()};
  }
  // Counts EditRecord calls so a test can see that Enter reached the edit command without a real
  // edit dialog.
  int edits = 0;

 protected:
  // The view holds room numbers in container order, and grid row n (from 1) shows view[n-1]; so
  // after a RecNo swap reorders the container, the rows change order too.
  void FillView(std::vector<int>& view) const override {
    for (const RoomType& room : app_.data.rooms) view.push_back(room.No);
  }
  // Every column shows the room name; Find is not checked for null because each number came from
  // the rooms when the view was filled.
  std::string CellText(int no, int /*column*/) const override {
    return app_.data.rooms.Find(no)->Room.Text();
  }
  // Returning false tells the screen nothing was added; RefuseWhenFull shows the full-list message
  // once the count reaches kMaxRecords.
  bool SaveRecord() override {
    if (RefuseWhenFull(app_.data.rooms.Count())) return false;
    RoomType room = SetDefaults(app_.data.rooms);
    // The add field already holds the filtered, upper-cased text, so "lab" is stored as "LAB".
    room.Room.SetText(add_fields().Text(0));
    Insert(app_.data, room);
    return true;
  }
  // Reports success so the screen treats the edit as done.
  bool EditRecord(int /*no*/) override {
    ++edits;
    return true;
  }
  void DeleteRecord(int no) override { app_.data.rooms.Delete(no); }
  // Swapping RecNo is the whole move: after B moves up, the first stored room has RecNo 1.
  void MoveRecord(int no, int other_no) override { SwapRecNo(app_.data.rooms, no, other_no); }
};

// RowListGrid<RoomList> in the grid test compiles only because RoomList meets RowListModel;
// FieldSet must not count as a coloured row model.
static_assert(RowListModel<RoomList>);
static_assert(!ColouredRowListModel<FieldSet>);

// h_ is declared before list_, so the harness exists when list_ is built from h_.app; swapping
// them would hand the screen an unbuilt context.
class ListScreenTest : public ::testing::Test {
 protected:
  // Rooms go in through SetDefaults and Insert, and FormActivate comes last so the view it fills
  // holds them.
  void WithRooms(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      RoomType room = SetDefaults(h_.data.rooms);
      room.Room.SetText(name);
      Insert(h_.data, room);
    }
    list_.FormActivate();
  }
  // Reads column 1 of rows 1 to ViewCount; row 0 is the title row.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int row = 1; row <= list_.ViewCount(); ++row) names.push_back(list_.Cell(1, row));
    return names;
  }

  AppHarness h_;
  RoomList list_{h_.app};
};

// With no rooms the grid still has 2 rows (titles and one blank), nothing is selected (SelectedNo
// 0), and edit and delete stay disabled.
TEST_F(ListScreenTest, GridHasTitlesRowNumbersAndAtLeastTwoRows) {
  WithRooms({});
  EXPECT_EQ(list_.RowCount(), 2);
  EXPECT_EQ(list_.Cell(0, 0), "No");
  EXPECT_EQ(list_.Cell(1, 0), "Ad");
  EXPECT_EQ(list_.SelectedNo(), 0);
  EXPECT_FALSE(list_.EditBtnEnabled());
  EXPECT_FALSE(list_.DelBtnEnabled());
  EXPECT_EQ(list_.ColumnWidth(1), 100);
  EXPECT_EQ(list_.CountText(), "Sayı : 0");
}

// A click while save is disabled must add nothing; once the required name holds text, save appends
// "LAB" after "A" and empties the add field.
TEST_F(ListScreenTest, SaveWaitsForTheRequiredFieldThenAddsAndClears) {
  WithRooms({"A"});
  EXPECT_FALSE(list_.SaveBtnEnabled());
  list_.SaveBtnClick();  // F4 while disabled
  EXPECT_EQ(h_.data.rooms.Count(), 1);
  list_.AddFieldChange(0, "lab");
  list_.SaveBtnClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "LAB"}));
  EXPECT_EQ(list_.add_fields().Text(0), "");
}

TEST_F(ListScreenTest, AFullListRefusesTheAddWithAMessage) {
  // Append fills the list to exactly kMaxRecords, so the next save meets the limit.
  for (int i = 0; i < kMaxRecords; ++i) h_.data.rooms.Append(SetDefaults(h_.data.rooms));
  list_.FormActivate();
  list_.AddFieldChange(0, "ONE MORE");
  list_.SaveBtnClick();
  EXPECT_EQ(h_.data.rooms.Count(), kMaxRecords);
  EXPECT_EQ(h_.ui.Messages(), (std::vector<std::string>{kListFullMessage}));
}

// rows is how many rooms exist, deleted_row the selected row that is deleted (from 1), and
// expected_row the selection afterwards, where 0 means nothing selected.
struct DeleteCase {
  const char* name;
  int rows;
  int deleted_row;
  int expected_row;
};

class ListScreenDeleteTest : public ListScreenTest,
                             public ::testing::WithParamInterface<DeleteCase> {};

// No answer is queued, so the harness's confirmation lets the delete go ahead; the last UI call
// must be the confirmation text.
TEST_P(ListScreenDeleteTest, SelectionStaysOnTheRowNumberOrTheNewLastRow) {
  const DeleteCase& c = GetParam();
  for (int i = 0; i < c.rows; ++i) h_.data.rooms.Append(SetDefaults(h_.data.rooms));
  list_.FormActivate();
  list_.SelectRow(c.deleted_row);
  list_.DelBtnClick();
  EXPECT_EQ(h_.ui.calls().back().text, "Bu kayıt silinecek !");
  EXPECT_EQ(list_.ViewCount(), c.rows - 1);
  EXPECT_EQ(list_.selected_row(), c.expected_row);
}

// Middle: 4 rows, delete 2, stay on 2. Last: delete 4 of 4, go to the new last row 3. A single row
// deleted leaves 0.
INSTANTIATE_TEST_SUITE_P(Rows, ListScreenDeleteTest,
                         ::testing::Values(DeleteCase{"middle", 4, 2, 2},
                                           DeleteCase{"last", 4, 4, 3},
                                           DeleteCase{"one_left", 2, 2, 1},
                                           DeleteCase{"none_left", 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListScreenTest, CancelledDeleteKeepsTheRecord) {
  WithRooms({"A", "B"});
  // A queued false declines the confirmation, so both rooms must remain.
  h_.ui.QueueConfirmation(false);
  list_.DelBtnClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

// Up on row 2 swaps rooms 1 and 2 and moves the selection to row 1; on row 3 of 3 down is disabled
// and its click ignored; down from row 1 restores A, B, C with the selection on row 2.
TEST_F(ListScreenTest, UpAndDownSwapRecNoAndTheSelectionFollows) {
  WithRooms({"A", "B", "C"});
  EXPECT_FALSE(list_.UpBtnEnabled());  // row 1 cannot move up
  list_.SelectRow(2);
  list_.UpBtnClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(list_.selected_row(), 1);
  EXPECT_EQ(h_.data.rooms.At(0).RecNo, 1);
  list_.SelectRow(3);
  EXPECT_FALSE(list_.DownBtnEnabled());
  list_.DownBtnClick();  // nothing while disabled
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C"}));
  list_.SelectRow(1);
  list_.DownBtnClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(list_.selected_row(), 2);
}

// A key typed on the grid opens the search box with that key upper-cased; the selection jumps to
// the first row whose name begins with it: "F" gives FİZİK (row 2), "FE" gives FEN LAB (row 3),
// and "i" becomes "İ" for İNGİLİZCE (row 4). Closing keeps the selection, a second key on an open
// box hides it, and an empty key is not handled.
TEST_F(ListScreenTest, SearchBoxSelectsTheFirstNameThatBeginsWithTheText) {
  WithRooms({"KİMYA", "FİZİK", "FEN LAB", "İNGİLİZCE"});
  EXPECT_TRUE(list_.GridKeyTyped("f"));
  EXPECT_TRUE(list_.SearchVisible());
  EXPECT_EQ(list_.SearchText(), "F");
  EXPECT_EQ(list_.selected_row(), 2);
  list_.SearchChange("fe");
  EXPECT_EQ(list_.selected_row(), 3);
  list_.SearchChange("i");  // upper-cased by the Turkish rule: İ
  EXPECT_EQ(list_.selected_row(), 4);
  list_.SearchClose();
  EXPECT_FALSE(list_.SearchVisible());
  EXPECT_EQ(list_.selected_row(), 4);
  EXPECT_TRUE(list_.GridKeyTyped("x"));
  EXPECT_TRUE(list_.GridKeyTyped("y"));  // a second key hides it again
  EXPECT_FALSE(list_.SearchVisible());
  EXPECT_FALSE(list_.GridKeyTyped(""));
}

TEST_F(ListScreenTest, EnterRunsTheEditCommandAndHelpOpensThePage) {
  WithRooms({"A"});
  list_.GridEnter();
  EXPECT_EQ(list_.edits, 1);
  list_.HelpBtnClick();
  EXPECT_EQ(h_.ui.HelpPages(), (std::vector<std::string>{"test.html"}));
  list_.CloseBtnClick();
  EXPECT_TRUE(list_.closed());
}

// RowCount 3 is the title row plus two rooms; SelectCell and FillCell take the row first. Enter
// raises the enter callback once, and a double click on an unselected row adds nothing, so enters
// stays 1.
TEST_F(ListScreenTest, TheGridShowsTheModelAndSelectsThroughIt) {
  WithRooms({"A", "B"});
  int selections = 0;
  int enters = 0;
  RowListGrid<RoomList> grid(list_, [&] { ++selections; }, [&] { ++enters; });
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.ColumnWidth(0), 30);
  grid.SelectCell({2, 1});
  EXPECT_EQ(list_.selected_row(), 2);
  EXPECT_EQ(selections, 1);
  screens::GridCell cell;
  grid.FillCell(2, 1, cell);
  EXPECT_EQ(cell.lines, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(cell.selected);
  EXPECT_TRUE(grid.KeyPressed({screens::GridKey::kEnter, "", false, false, false}));
  grid.DoubleClicked({1, 1});  // not the selected row
  EXPECT_EQ(enters, 1);
}

// An edit dialog over a room name that refuses "X".
class RoomNameDialog : public EditDialog {
 public:
  // The field starts with the room's current name, so an untouched OK writes it back unchanged.
  RoomNameDialog(AppContext& app, RoomType& room)
      : EditDialog(app, "TTestEditForm", "TEST [DÜZELT]", "test.html",
                   {300, 100, 0, FieldSet({{"Ad", "Edit1", FieldKind::kName, 30, true}})}),
        room_(room) {
    mutable_fields().SetText(0, room.Room.Text());
  }

 protected:
  // Field text is upper-cased by the name kind, so typed "x" reaches Apply as "X"; returning false
  // keeps the dialog open with the room untouched.
  bool Apply() override {
    if (fields().Text(0) == "X") {
      app_.ui.ShowMessage("refused");
      return false;
    }
    room_.Room.SetText(fields().Text(0));
    return true;
  }

 private:
  // Held by reference: the room must outlive the dialog, and writes go straight into the caller's
  // record.
  RoomType& room_;
};

// Empty field: OK disabled, click ignored. "x" is refused by Apply. "lab" is written as "LAB" and
// closes with kOk. A second dialog cancelled after typing leaves "LAB" and gives kCancel.
TEST(EditDialogTest, WritesOnlyOnAnAcceptedTamam) {
  AppHarness h;
  RoomType room{};
  room.Room.SetText("A");
  {
    RoomNameDialog dialog(h.app, room);
    dialog.FieldChange(0, "");
    EXPECT_FALSE(dialog.OkBtnEnabled());
    dialog.OkBtnClick();
    EXPECT_FALSE(dialog.closed());
    dialog.FieldChange(0, "x");
    dialog.OkBtnClick();  // refused: stays open, nothing written
    EXPECT_FALSE(dialog.closed());
    EXPECT_EQ(room.Room.Text(), "A");
    dialog.FieldChange(0, "lab");
    dialog.OkBtnClick();
    EXPECT_TRUE(dialog.closed());
    EXPECT_EQ(dialog.result(), ScreenResult::kOk);
    EXPECT_EQ(room.Room.Text(), "LAB");
  }
  RoomNameDialog dialog(h.app, room);
  dialog.FieldChange(0, "other");
  dialog.CancelBtnClick();
  EXPECT_EQ(dialog.result(), ScreenResult::kCancel);
  EXPECT_EQ(room.Room.Text(), "LAB");
}

}  // namespace
}  // namespace orvanta::testing
