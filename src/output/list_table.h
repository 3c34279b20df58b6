#pragma once

// The ruled table of the teacher and class lists (print types 8 to 11): columns side by side from
// a left edge, each a number of character widths wide scaled by the horizontal scale, rows of one
// height. The table draws texts and lines only where its caller asks, so each list decides its
// own rules and page breaks.

#include <string>
#include <string_view>
#include <vector>

#include "output/page_canvas.h"
#include "output/print_settings.h"

namespace orvanta {

struct TableColumn {
  std::string title;
  int width_in_w = 0;
  bool centred = false;  // numbers sit in the middle of their column
};

class ListTable {
 public:
  // The canvas, settings and units must outlive the table. row_height is in device units.
  ListTable(PageCanvas& canvas, const PrintSettings& settings, const LayoutUnits& units,
            std::vector<TableColumn> columns, int left, int row_height);

  int left() const { return left_; }
  int right() const { return lefts_.back(); }
  int row_height() const { return row_height_; }
  // REQUIRES: column < number of columns.
  int column_left(size_t column) const { return lefts_[column]; }
  int column_width(size_t column) const { return lefts_[column + 1] - lefts_[column]; }

  // The bold titles, each centred in its column, in the row whose top is top. Returns the y
  // below the row.
  int DrawTitles(int top);
  // A text in the row whose top is top: half a character width from the column's left edge, or
  // centred for a centred column; vertically centred in the row. Normal or bold as the canvas
  // font stands.
  void DrawCell(size_t column, int top, std::string_view text);
  // One text per column from the first; fewer texts leave the last columns empty. Returns the y
  // below the row.
  int DrawRow(int top, const std::vector<std::string>& texts);

  // A thin line at y from the left edge of column from_column to the right edge of the table.
  void DrawRule(int y, size_t from_column = 0);
  // The frame of the rows between top and bottom: thick outer lines, thin lines between columns.
  void DrawFrame(int top, int bottom);

  void Bold(bool bold);

 private:
  PageCanvas& canvas_;
  const PrintSettings& settings_;
  const LayoutUnits& units_;
  std::vector<TableColumn> columns_;
  std::vector<int> lefts_;  // the left edge of every column, then the right edge of the table
  int left_;
  int row_height_;
};

// Splits the words into lines joined by single spaces, each at most width wide in the canvas's
// current font; a word wider than width alone is cut to the characters that fit. No words give
// no lines.
std::vector<std::string> WrapWords(PageCanvas& canvas, const std::vector<std::string>& words,
                                   int width);

}  // namespace orvanta
