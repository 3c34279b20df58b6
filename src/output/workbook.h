#pragma once

// A workbook held in memory: named sheets of cells with texts or numbers, and the layout a
// printed timetable needs (row heights, column widths, merged ranges, alignment, 90° text,
// fonts, borders, page breaks and the page set-up). Nothing touches a file until the workbook is
// saved (workbook_file.h), so a workbook that fails half-way is never seen by anyone.
//
// Rows and columns count from 1. Formatting applies to the cells of a range as they are when it
// is called; a cell that has never been written gets the format and stays empty. Texts are UTF-8;
// a line feed "\n" starts a new line inside the cell (the cell then wraps its text).
//
// A Workbook is not thread-safe. Sheet references stay valid as long as their workbook lives.

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "output/cell_address.h"

namespace orvanta::output {

enum class HorizontalAlignment { kGeneral, kLeft, kCenter, kRight };
enum class VerticalAlignment { kBottom, kCenter, kTop };
// Line weights as a spreadsheet names them; a hairline is the thinnest visible line.
enum class BorderWeight { kNone, kHairline, kThin, kMedium, kThick };
enum class Edge { kLeft, kRight, kTop, kBottom };

struct CellStyle {
  std::string font_name;  // empty: the workbook's default font
  double font_size = 0;   // in points; 0: the default size
  bool bold = false;
  HorizontalAlignment horizontal = HorizontalAlignment::kGeneral;
  VerticalAlignment vertical = VerticalAlignment::kBottom;
  bool wrap = false;    // set by a text with a line feed
  bool shrink = false;  // a text wider than the cell is shown smaller instead of cut off
  int rotation = 0;     // degrees, -90..90; 90 reads upwards
  BorderWeight left = BorderWeight::kNone;
  BorderWeight right = BorderWeight::kNone;
  BorderWeight top = BorderWeight::kNone;
  BorderWeight bottom = BorderWeight::kNone;

  auto operator<=>(const CellStyle&) const = default;
};

// No value, a text, or a number.
using CellValue = std::variant<std::monostate, std::string, double>;

struct Cell {
  CellValue value;
  CellStyle style;
};

// Printing of a sheet. Margins are in points (1/72 inch); a negative margin keeps the default.
struct PageSetup {
  bool landscape = false;
  double top_margin = -1;
  double bottom_margin = -1;
  double left_margin = -1;
  double right_margin = -1;
};

// The position of a cell, row first, so that cells sort row by row.
using CellKey = std::pair<int, int>;

// Every function taking a row, column or range throws std::out_of_range when it lies outside the
// sheet (see cell_address.h); the sheet is then unchanged.
class Sheet {
 public:
  explicit Sheet(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  void SetText(int row, int column, std::string_view text);
  void SetNumber(int row, int column, double value);
  // An empty value; the cell keeps its format.
  void Clear(int row, int column);

  // Row height in points; column width in characters of the default font.
  void SetRowHeight(int row, double points);
  void SetColumnWidth(int column, double characters);

  // Joins the range into one cell showing the value of its top-left cell. Throws
  // std::invalid_argument when the range overlaps a range merged before; merging the same range
  // twice is no error.
  void Merge(const CellRange& range);

  void SetHorizontalAlignment(const CellRange& range, HorizontalAlignment alignment);
  void SetVerticalAlignment(const CellRange& range, VerticalAlignment alignment);
  // Throws std::out_of_range for degrees outside -90..90.
  void SetOrientation(const CellRange& range, int degrees);
  void SetFontName(const CellRange& range, std::string_view name);
  void SetFontSize(const CellRange& range, double points);
  void SetBold(const CellRange& range, bool bold);
  void SetShrinkToFit(const CellRange& range);
  // Every edge of every cell in the range, inner lines included.
  void SetBorders(const CellRange& range, BorderWeight weight);
  // One outer edge of the range only (the right edge: the right side of its last column).
  void SetEdge(const CellRange& range, Edge edge, BorderWeight weight);

  // A manual page break above row; row 1 has nothing above it and is ignored.
  void AddPageBreakBefore(int row);
  PageSetup& page_setup() { return page_setup_; }

  // What a writer or a test reads back.
  const std::map<CellKey, Cell>& cells() const { return cells_; }
  const Cell* FindCell(int row, int column) const;
  const std::map<int, double>& row_heights() const { return row_heights_; }
  const std::map<int, double>& column_widths() const { return column_widths_; }
  const std::vector<CellRange>& merged_ranges() const { return merged_; }
  // Rows with a break above them, ascending, each once.
  const std::vector<int>& page_breaks() const { return page_breaks_; }
  const PageSetup& page_setup() const { return page_setup_; }

 private:
  Cell& At(int row, int column);
  template <typename Change>
  void Format(const CellRange& range, Change change);

  std::string name_;
  std::map<CellKey, Cell> cells_;
  std::map<int, double> row_heights_;
  std::map<int, double> column_widths_;
  std::vector<CellRange> merged_;
  std::vector<int> page_breaks_;
  PageSetup page_setup_;
};

class Workbook {
 public:
  // Adds a sheet at the end. The name is made one a workbook accepts: characters it forbids
  // (: \ / ? * [ ]) become "_", it is cut to 31 characters, an empty name becomes "Sayfa" and the
  // sheet number, and a name already used (upper and lower case alike) gets " (2)", " (3)" ...
  // within the 31 characters. sheet.name() tells the name given.
  Sheet& AddSheet(std::string_view name);

  int sheet_count() const { return static_cast<int>(sheets_.size()); }
  // REQUIRES: 1 <= number <= sheet_count().
  Sheet& sheet(int number) { return *sheets_.at(number - 1); }
  const Sheet& sheet(int number) const { return *sheets_.at(number - 1); }

 private:
  bool NameTaken(std::string_view name) const;

  std::vector<std::unique_ptr<Sheet>> sheets_;
};

// The longest sheet name a workbook allows, in characters.
inline constexpr int kMaxSheetNameLength = 31;

// The first characters of a UTF-8 text, never cutting a character in two.
std::string CutToCharacters(std::string_view text, int characters);

}  // namespace orvanta::output
