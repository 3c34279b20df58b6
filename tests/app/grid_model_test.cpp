// The grid types every screen model fills and the grid widget paints: what a fresh or reset cell
// means, the defaults a model inherits, and the change notification the widget repaints on.

#include "app/grid_model.h"

#include <gtest/gtest.h>

#include "app/row_list_grid.h"

namespace orvanta::testing {
namespace {

using screens::GridCell;
using screens::GridColor;
using screens::GridCorner;
using screens::GridModel;
using screens::GridPos;

TEST(GridColorTest, AnUnsetColourIsNotBlack) {
  EXPECT_FALSE(GridColor{}.is_set);
  EXPECT_TRUE(GridColor::Rgb(0, 0, 0).is_set);
  EXPECT_NE(GridColor{}, GridColor::Rgb(0, 0, 0));  // "the grid's own" differs from black
  EXPECT_EQ(GridColor::Rgb(128, 0, 0), GridColor::Rgb(128, 0, 0));
  EXPECT_NE(GridColor::Rgb(128, 0, 0), GridColor::Rgb(0, 0, 128));
}

TEST(GridPosTest, OnlyNonNegativeCellsAreValid) {
  EXPECT_FALSE(GridPos{}.IsValid());
  EXPECT_TRUE((GridPos{0, 0}).IsValid());
  EXPECT_FALSE((GridPos{3, -1}).IsValid());
  EXPECT_FALSE((GridPos{-1, 3}).IsValid());
}

TEST(GridCellTest, ResetForgetsEverythingButKeepsTheLineStorage) {
  GridCell cell;
  cell.lines = {"9A", "MAT", "A.YIL"};
  cell.bold = true;
  cell.selected = true;
  cell.align = screens::GridAlign::kRight;
  cell.background = GridColor::Rgb(255, 0, 0);
  cell.text = GridColor::Rgb(0, 0, 255);
  cell.SetMarker(GridCorner::kBottomRight, GridColor::Rgb(0, 128, 0));
  EXPECT_EQ(cell.markers[3], GridColor::Rgb(0, 128, 0));
  const size_t capacity = cell.lines.capacity();

  cell.Reset();

  const GridCell fresh;
  EXPECT_TRUE(cell.lines.empty());
  EXPECT_EQ(cell.lines.capacity(), capacity);  // the painter reuses one cell for every cell
  EXPECT_EQ(cell.bold, fresh.bold);
  EXPECT_EQ(cell.selected, fresh.selected);
  EXPECT_EQ(cell.align, fresh.align);
  EXPECT_EQ(cell.background, fresh.background);
  EXPECT_EQ(cell.text, fresh.text);
  EXPECT_EQ(cell.markers, fresh.markers);
}

// The least a model implements; everything else keeps the base's behaviour.
class TinyGrid : public GridModel {
 public:
  int RowCount() const override { return 3; }
  int ColumnCount() const override { return 2; }
  int ColumnWidth(int /*column*/) const override { return 40; }
  void FillCell(int row, int column, GridCell& cell) const override {
    cell.lines.push_back(std::to_string(row) + "," + std::to_string(column));
  }
  void Change() { NotifyChanged(); }
};

TEST(GridModelTest, DefaultsAreOneTitleRowNoFocusAndNoKeyTaken) {
  TinyGrid grid;
  EXPECT_EQ(grid.FixedRowCount(), 1);
  EXPECT_EQ(grid.FixedColumnCount(), 0);
  EXPECT_EQ(grid.RowLines(2), 1);
  EXPECT_FALSE(grid.FocusCell().IsValid());
  grid.SelectCell({1, 1});  // the base ignores it, so the widget reads no focus back
  EXPECT_FALSE(grid.FocusCell().IsValid());
  EXPECT_FALSE(grid.KeyPressed({screens::GridKey::kEnter, "", false, false, false}));
}

TEST(GridModelTest, ChangesReachTheLatestListenerOnly) {
  TinyGrid grid;
  grid.Change();  // nobody listens yet: nothing happens
  int first = 0;
  int second = 0;
  grid.SetChangedListener([&] { ++first; });
  grid.Change();
  grid.SetChangedListener([&] { ++second; });
  grid.Change();
  grid.Change();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  grid.SetChangedListener({});  // the widget lets go of the model
  grid.Change();
  EXPECT_EQ(second, 2);
}

// A list model with coloured rows and row numbers, the way the lesson and teacher screens are.
struct ColouredList {
  int RowCount() const { return 3; }
  int ColumnCount() const { return 2; }
  int ColumnWidth(int /*column*/) const { return 50; }
  std::string Cell(int column, int row) const {
    return row == 0 ? "T" : std::to_string(row * 10 + column);
  }
  int selected_row() const { return selected; }
  void SelectRow(int row) {
    if (row >= 1 && row <= 2) selected = row;
  }
  GridColor RowTextColor(int row) const { return row == 2 ? kMaroon : GridColor{}; }
  GridColor RowNumberColor(int row) const { return row == 1 ? kRed : GridColor{}; }

  static constexpr GridColor kMaroon = GridColor::Rgb(128, 0, 0);
  static constexpr GridColor kRed = GridColor::Rgb(255, 0, 0);
  int selected = 1;
};

static_assert(ColouredRowListModel<ColouredList>);
static_assert(NumberColouredRowListModel<ColouredList>);

TEST(RowListGridTest, RowColoursGoToTheRecordCellsAndNumberColoursToTheNumbers) {
  ColouredList list;
  RowListGrid<ColouredList> grid(list);
  auto fill = [&](int row, int column) {
    GridCell cell;
    grid.FillCell(row, column, cell);
    return cell;
  };
  EXPECT_EQ(fill(1, 0).text, ColouredList::kRed);
  EXPECT_EQ(fill(1, 1).text, GridColor{});
  EXPECT_EQ(fill(2, 0).text, GridColor{});
  EXPECT_EQ(fill(2, 1).text, ColouredList::kMaroon);
  EXPECT_EQ(fill(0, 0).text, GridColor{});  // titles keep the grid's colours
  EXPECT_EQ(fill(0, 1).lines, (std::vector<std::string>{"T"}));
  EXPECT_EQ(grid.FixedColumnCount(), 1);
  EXPECT_EQ(grid.FocusCell(), (GridPos{1, 1}));
  grid.SelectCell({5, 1});  // beyond the list: the model keeps its row
  EXPECT_EQ(grid.FocusCell(), (GridPos{1, 1}));
}

}  // namespace
}  // namespace orvanta::testing
