/*
 * Turns the Workbook model into an .xlsx file through libxlsxwriter. WriteXlsxFile opens the
 * writer and writes the sheets in order, stopping at the first error. For each sheet it writes
 * column widths, row heights (given ones plus fitted ones for wrapped text), merged ranges, cells
 * and page setup. The writer is always closed. A FormatTable shared by all sheets turns each
 * distinct non-default CellStyle into one lxw_format. The model counts rows and columns from 1 and
 * the library from 0, so each call subtracts one.
 */
#include "output/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

namespace orvanta::output {

namespace {

constexpr double kDefaultFontSize = 11;
// Width in characters of the default font, used for columns given no width.
constexpr double kDefaultColumnWidth = 8.43;
// A character of the default font (Calibri 11) is 7 pixels wide, 5.25 points; a cell keeps
// about 5 pixels of padding.
constexpr double kDefaultCharacterPoints = 5.25;
// About 5 pixels at 0.75 point per pixel.
constexpr double kCellPaddingPoints = 3.75;
// Points; a fitted height at or below this is not written.
constexpr double kDefaultRowHeight = 15;
constexpr double kPointsPerInch = 72;
// The most manual page breaks a sheet may hold.
constexpr size_t kMaxPageBreaks = 1023;
constexpr uint8_t kA4Paper = 9;

uint8_t BorderCode(BorderWeight weight) {
  switch (weight) {
    case BorderWeight::kNone:
      return LXW_BORDER_NONE;
    case BorderWeight::kHairline:
      return LXW_BORDER_HAIR;
    case BorderWeight::kThin:
      return LXW_BORDER_THIN;
    case BorderWeight::kMedium:
      return LXW_BORDER_MEDIUM;
    case BorderWeight::kThick:
      return LXW_BORDER_THICK;
  }
  // Reached only for a value outside the enumerators.
  return LXW_BORDER_NONE;
}

uint8_t HorizontalCode(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::kGeneral:
      return LXW_ALIGN_NONE;
    case HorizontalAlignment::kLeft:
      return LXW_ALIGN_LEFT;
    case HorizontalAlignment::kCenter:
      return LXW_ALIGN_CENTER;
    case HorizontalAlignment::kRight:
      return LXW_ALIGN_RIGHT;
  }
  return LXW_ALIGN_NONE;
}

uint8_t VerticalCode(VerticalAlignment alignment) {
  switch (alignment) {
    case VerticalAlignment::kBottom:
      return LXW_ALIGN_VERTICAL_BOTTOM;
    case VerticalAlignment::kCenter:
      return LXW_ALIGN_VERTICAL_CENTER;
    case VerticalAlignment::kTop:
      return LXW_ALIGN_VERTICAL_TOP;
  }
  return LXW_ALIGN_VERTICAL_BOTTOM;
}

// One format per distinct style, shared by every cell that has it; the default style needs none.
class FormatTable {
 public:
  explicit FormatTable(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* For(const CellStyle& style) {
    // The default style maps to no format, so such cells take the workbook default and add nothing
    // to the table.
    if (style == CellStyle{}) return nullptr;
    // Creates the format only the first time a style is seen; later lookups return the same
    // pointer.
    auto [at, added] = formats_.try_emplace(style, nullptr);
    if (added) at->second = Make(style);
    return at->second;
  }

 private:
  lxw_format* Make(const CellStyle& style) {
    lxw_format* format = workbook_add_format(workbook_);
    if (!style.font_name.empty()) format_set_font_name(format, style.font_name.c_str());
    if (style.font_size > 0) format_set_font_size(format, style.font_size);
    if (style.bold) format_set_bold(format);
    // format_set_align takes horizontal and vertical codes alike, and calling it twice sets both.
    // Values equal to the library defaults are left unset.
    if (style.horizontal != HorizontalAlignment::kGeneral) {
      format_set_align(format, HorizontalCode(style.horizontal));
    }
    if (style.vertical != VerticalAlignment::kBottom) {
      format_set_align(format, VerticalCode(style.vertical));
    }
    if (style.wrap) format_set_text_wrap(format);
    if (style.shrink) format_set_shrink(format);
    if (style.rotation != 0) format_set_rotation(format, static_cast<int16_t>(style.rotation));
    // Borders are always set; kNone writes no border.
    format_set_left(format, BorderCode(style.left));
    format_set_right(format, BorderCode(style.right));
    format_set_top(format, BorderCode(style.top));
    format_set_bottom(format, BorderCode(style.bottom));
    return format;
  }

  // The formats belong to this libxlsxwriter workbook and are freed when it closes, so the table
  // must not be used after WriteXlsxFile returns.
  lxw_workbook* workbook_;
  std::map<CellStyle, lxw_format*> formats_;
};

bool InTallMerge(const Sheet& sheet, int row, int column) {
  return std::any_of(sheet.merged_ranges().begin(), sheet.merged_ranges().end(),
                     [row, column](const CellRange& range) {
                       // Only merges spanning more than one row count, because their text is
                       // spread over several rows and cannot be fitted to one.
                       return range.first_row < range.last_row && range.Contains(row, column);
                     });
}

// Characters of a line, counting a UTF-8 sequence (a Turkish letter) as one.
double CharactersOf(std::string_view line) {
  return static_cast<double>(std::count_if(line.begin(), line.end(), [](char c) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ğ", two bytes,
    // counts as one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The lines a text takes in a column width characters wide: a line longer than the column wraps
// onto further lines. Widths count characters of the default font; the capitals and digits of
// timetable texts take about 0.6 of the font size each.
double WrappedLines(std::string_view text, double font_size, double width) {
  // For the default width: 8.43 × 5.25 − 3.75 ≈ 40.5 points per line. The floor of 1 keeps the
  // division below from failing on a zero or very narrow width.
  const double line_points = std::max(width * kDefaultCharacterPoints - kCellPaddingPoints, 1.0);
  double lines = 0;
  for (size_t start = 0;;) {
    // When there is no further newline, find returns npos, so the segment runs to the end of the
    // text.
    const size_t end = std::min(text.find('\n', start), text.size());
    const double points = CharactersOf(text.substr(start, end - start)) * 0.6 * font_size;
    // Ten characters at 11 points take 10 × 0.6 × 11 = 66 points, and 66 / 40.5 rounds up to 2
    // lines. An empty line still counts as one.
    lines += std::max(1.0, std::ceil(points / line_points));
    if (end == text.size()) return lines;
    start = end + 1;
  }
}

double LinesHeight(const Cell& cell, double width) {
  const auto* text = std::get_if<std::string>(&cell.value);
  // Numbers, blanks and rotated text are not fitted.
  if (text == nullptr || cell.style.rotation != 0) return 0;
  const double size = cell.style.font_size > 0 ? cell.style.font_size : kDefaultFontSize;
  // Two lines at 11 points give 2 × 11 × 1.3 + 3 = 31.6 points.
  return WrappedLines(*text, size, width) * size * 1.3 + 3;
}

lxw_error WriteCell(lxw_worksheet* worksheet, int row, int column, const Cell& cell,
                    lxw_format* format) {
  const auto r = static_cast<lxw_row_t>(row - 1);
  const auto c = static_cast<lxw_col_t>(column - 1);
  if (const auto* text = std::get_if<std::string>(&cell.value)) {
    return worksheet_write_string(worksheet, r, c, text->c_str(), format);
  }
  if (const auto* number = std::get_if<double>(&cell.value)) {
    return worksheet_write_number(worksheet, r, c, *number, format);
  }
  // Any value that is neither text nor number is written as a blank, so its format still shows.
  return worksheet_write_blank(worksheet, r, c, format);
}

lxw_error WriteMerges(lxw_worksheet* worksheet, const Sheet& sheet, FormatTable& formats) {
  for (const CellRange& range : sheet.merged_ranges()) {
    const Cell* corner = sheet.FindCell(range.first_row, range.first_column);
    // The library writes the given string into the corner and blanks the rest of the range. The
    // merge is made before WriteCells so that the corner's real value written later is not
    // overwritten. A range with no corner cell gets the default style.
    const lxw_error error = worksheet_merge_range(
        worksheet, range.first_row - 1, range.first_column - 1, range.last_row - 1,
        range.last_column - 1, "", formats.For(corner ? corner->style : CellStyle{}));
    if (error != LXW_NO_ERROR) return error;
  }
  return LXW_NO_ERROR;
}

lxw_error WriteCells(lxw_worksheet* worksheet, const Sheet& sheet, FormatTable& formats) {
  for (const auto& [key, cell] : sheet.cells()) {
    lxw_format* format = formats.For(cell.style);
    // An empty cell with the default style has nothing to write.
    if (format == nullptr && std::holds_alternative<std::monostate>(cell.value)) continue;
    const lxw_error error = WriteCell(worksheet, key.first, key.second, cell, format);
    if (error != LXW_NO_ERROR) return error;
  }
  return LXW_NO_ERROR;
}

std::vector<int> RowsWithCells(const Sheet& sheet) {
  std::vector<int> rows;
  for (const auto& entry : sheet.cells()) {
    // The cells map is ordered by (row, column), so cells of one row are adjacent and comparing
    // with the last entry is enough to drop repeats.
    if (rows.empty() || rows.back() != entry.first.first) rows.push_back(entry.first.first);
  }
  return rows;
}

lxw_error WriteRowHeights(lxw_worksheet* worksheet, const Sheet& sheet) {
  std::map<int, double> heights = sheet.row_heights();
  for (int row : RowsWithCells(sheet)) {
    const double fitting = FittingRowHeight(sheet, row);
    // try_emplace keeps a height the sheet already gives, so a given height always wins over a
    // fitted one.
    if (fitting > 0) heights.try_emplace(row, fitting);
  }
  for (const auto& [row, height] : heights) {
    const lxw_error error = worksheet_set_row(worksheet, row - 1, height, nullptr);
    if (error != LXW_NO_ERROR) return error;
  }
  return LXW_NO_ERROR;
}

lxw_error WriteColumnWidths(lxw_worksheet* worksheet, const Sheet& sheet) {
  for (const auto& [column, width] : sheet.column_widths()) {
    const lxw_error error = worksheet_set_column(worksheet, column - 1, column - 1, width, nullptr);
    if (error != LXW_NO_ERROR) return error;
  }
  return LXW_NO_ERROR;
}

double Inches(double points, double default_inches) {
  // A negative value means unset. For example, 36 points gives 0.5 inch.
  return points < 0 ? default_inches : points / kPointsPerInch;
}

lxw_error WritePage(lxw_worksheet* worksheet, const Sheet& sheet, std::vector<lxw_row_t>& breaks) {
  const PageSetup& page = sheet.page_setup();
  // Schools print on A4; left unset, the spreadsheet takes its own default (Letter in many), on
  // which the attendance forms side by side no longer fit one page.
  worksheet_set_paper(worksheet, kA4Paper);
  if (page.landscape) worksheet_set_landscape(worksheet);
  // The defaults a new sheet has: 0.7 inch left and right, 0.75 top and bottom.
  worksheet_set_margins(worksheet, Inches(page.left_margin, 0.7), Inches(page.right_margin, 0.7),
                        Inches(page.top_margin, 0.75), Inches(page.bottom_margin, 0.75));
  for (int row : sheet.page_breaks()) {
    // Page breaks beyond the limit are dropped.
    if (breaks.size() == kMaxPageBreaks) break;
    breaks.push_back(static_cast<lxw_row_t>(row - 1));
  }
  if (breaks.empty()) return LXW_NO_ERROR;
  breaks.push_back(0);  // the list ends with a zero
  // The library keeps this pointer until the workbook closes, which is why the vector lives in
  // SheetBuffers and not here.
  return worksheet_set_h_pagebreaks(worksheet, breaks.data());
}

// The writer keeps a pointer to the page-break list until the workbook is closed.
struct SheetBuffers {
  std::vector<lxw_row_t> breaks;
};

lxw_error WriteSheet(lxw_workbook* workbook, const Sheet& sheet, FormatTable& formats,
                     SheetBuffers& buffers) {
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name().c_str());
  // Any refusal by the library is reported as a name already in use.
  if (worksheet == nullptr) return LXW_ERROR_SHEETNAME_ALREADY_USED;
  for (auto step : {WriteColumnWidths, WriteRowHeights}) {
    if (const lxw_error error = step(worksheet, sheet); error != LXW_NO_ERROR) return error;
  }
  if (const lxw_error error = WriteMerges(worksheet, sheet, formats); error != LXW_NO_ERROR) {
    return error;
  }
  if (const lxw_error error = WriteCells(worksheet, sheet, formats); error != LXW_NO_ERROR) {
    return error;
  }
  return WritePage(worksheet, sheet, buffers.breaks);
}

}  // namespace

// Cells are keyed (row, column), so lower_bound on {row, 0} finds the row's first cell and the
// loop stops at the next row. Only wrapping cells outside tall merges are measured, each in its
// column's width (8.43 when none is given). The tallest is returned only if it beats 15 points.
// One wrapped line at 11 points gives 17.3, which is returned.
double FittingRowHeight(const Sheet& sheet, int row) {
  double height = 0;
  for (auto at = sheet.cells().lower_bound({row, 0});
       at != sheet.cells().end() && at->first.first == row; ++at) {
    if (!at->second.style.wrap || InTallMerge(sheet, row, at->first.second)) continue;
    const auto width = sheet.column_widths().find(at->first.second);
    height = std::max(height, LinesHeight(at->second, width != sheet.column_widths().end()
                                                          ? width->second
                                                          : kDefaultColumnWidth));
  }
  return height > kDefaultRowHeight ? height : 0;
}

std::string WriteXlsxFile(const Workbook& workbook, const std::filesystem::path& file) {
  lxw_workbook_options options{};
  // Default options. The writer returns null when it cannot create the file.
  lxw_workbook* book = workbook_new_opt(file.string().c_str(), &options);
  if (book == nullptr) return "the writer could not start";
  FormatTable formats(book);
  // One buffer per sheet, sized before the loop so the vector never reallocates while the library
  // holds pointers into it.
  std::vector<SheetBuffers> buffers(static_cast<size_t>(workbook.sheet_count()));
  lxw_error error = LXW_NO_ERROR;
  for (int n = 1; n <= workbook.sheet_count() && error == LXW_NO_ERROR; ++n) {
    error = WriteSheet(book, workbook.sheet(n), formats, buffers[static_cast<size_t>(n - 1)]);
  }
  // Closing also frees the writer when a sheet failed; the file is then incomplete.
  const lxw_error closed = workbook_close(book);
  // A sheet's error takes precedence over the close result.
  if (error == LXW_NO_ERROR) error = closed;
  // lxw_strerror supplies the library's English text for the reason.
  return error == LXW_NO_ERROR ? std::string() : std::string(lxw_strerror(error));
}

}  // namespace orvanta::output
