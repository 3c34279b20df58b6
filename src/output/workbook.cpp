/*
 * Keeps a workbook in memory. A Sheet stores cells in a map keyed by (row, column), created on
 * first write or format, beside maps of row heights and column widths, a list of merged ranges and
 * a sorted list of page breaks. Each public entry checks its row, column or range with
 * RequireSheetRange before changing anything, so a bad address throws out_of_range with the sheet
 * untouched. All style setters go through Format, which visits every cell of the range. AddSheet
 * cleans a name of forbidden characters, cuts it by UTF-8 characters and makes it unique without
 * regard to case.
 */
#include "output/workbook.h"

#include <algorithm>
#include <stdexcept>

#include "base/turkish_text.h"

namespace orvanta::output {

namespace {

void RequireSheetRange(const CellRange& range) {
  if (!IsValid(range)) throw std::out_of_range("Hücre aralığı sayfanın dışında");
}

// Bounds are inclusive on both axes, so ranges sharing a single cell overlap.
bool RangesOverlap(const CellRange& a, const CellRange& b) {
  return a.first_row <= b.last_row && b.first_row <= a.last_row &&
         a.first_column <= b.last_column && b.first_column <= a.last_column;
}

// Sheet names clash in a workbook without regard to case; folding the dotted and dotless i both
// to "I" keeps names apart that no reader would take for the same.
std::string FoldedSheetName(std::string_view name) {
  std::string folded = TurkishUpper(name);
  // The search resumes at the replaced spot; the one-byte "I" cannot match the two-byte "İ", so
  // the loop moves on.
  for (size_t at = folded.find("İ"); at != std::string::npos; at = folded.find("İ", at)) {
    folded.replace(at, std::string_view("İ").size(), "I");
  }
  return folded;
}

std::string AllowedSheetCharacters(std::string_view name) {
  std::string allowed(name);
  // These characters are all single ASCII bytes, so the bytes of multi-byte UTF-8 characters are
  // never changed.
  std::replace_if(
      allowed.begin(), allowed.end(),
      [](char c) { return std::string_view(":\\/?*[]").find(c) != std::string_view::npos; }, '_');
  // A leading or trailing apostrophe cannot be told apart from the quotes of a formula.
  if (!allowed.empty() && allowed.front() == '\'') allowed.front() = '_';
  if (!allowed.empty() && allowed.back() == '\'') allowed.back() = '_';
  return allowed;
}

}  // namespace

// Counts characters by skipping continuation bytes (10xxxxxx): "Öğr" cut to 2 gives "Öğ", four
// bytes. A count of 0 gives "".
std::string CutToCharacters(std::string_view text, int characters) {
  size_t end = 0;
  for (int count = 0; end < text.size(); ++count) {
    if (count == characters) break;
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

Cell& Sheet::At(int row, int column) {
  RequireSheetRange(CellAt(row, column));
  // operator[] creates an empty cell on first use; FindCell reads without creating.
  return cells_[{row, column}];
}

template <typename Change>
void Sheet::Format(const CellRange& range, Change change) {
  RequireSheetRange(range);
  for (int row = range.first_row; row <= range.last_row; ++row) {
    for (int column = range.first_column; column <= range.last_column; ++column) {
      // Cells never written are created here, which is how a formatted blank cell appears in
      // cells().
      change(cells_[{row, column}].style, row, column);
    }
  }
}

void Sheet::SetText(int row, int column, std::string_view text) {
  Cell& cell = At(row, column);
  cell.value = std::string(text);
  // Wrapping is only switched on; a later single-line text leaves it set.
  if (text.find('\n') != std::string_view::npos) cell.style.wrap = true;
}

void Sheet::SetNumber(int row, int column, double value) { At(row, column).value = value; }

void Sheet::Clear(int row, int column) { At(row, column).value = std::monostate{}; }

void Sheet::SetRowHeight(int row, double points) {
  RequireSheetRange(CellAt(row, 1));
  // A second call for the same row replaces the earlier height.
  row_heights_[row] = points;
}

void Sheet::SetColumnWidth(int column, double characters) {
  RequireSheetRange(CellAt(1, column));
  column_widths_[column] = characters;
}

void Sheet::Merge(const CellRange& range) {
  RequireSheetRange(range);
  // An identical range returns before the overlap test, which would otherwise reject it.
  if (std::find(merged_.begin(), merged_.end(), range) != merged_.end()) return;
  for (const CellRange& earlier : merged_) {
    if (RangesOverlap(earlier, range)) {
      throw std::invalid_argument("Birleştirilen hücreler " + RangeText(earlier) +
                                  " aralığıyla çakışıyor: " + RangeText(range));
    }
  }
  merged_.push_back(range);
}

void Sheet::SetHorizontalAlignment(const CellRange& range, HorizontalAlignment alignment) {
  Format(range, [alignment](CellStyle& style, int, int) { style.horizontal = alignment; });
}

void Sheet::SetVerticalAlignment(const CellRange& range, VerticalAlignment alignment) {
  Format(range, [alignment](CellStyle& style, int, int) { style.vertical = alignment; });
}

void Sheet::SetOrientation(const CellRange& range, int degrees) {
  // Checked before Format, so no cell is changed by a bad angle.
  if (degrees < -90 || degrees > 90)
    throw std::out_of_range("Yazı açısı -90 ile 90 arasında olmalı");
  Format(range, [degrees](CellStyle& style, int, int) { style.rotation = degrees; });
}

void Sheet::SetFontName(const CellRange& range, std::string_view name) {
  Format(range, [name](CellStyle& style, int, int) { style.font_name = name; });
}

void Sheet::SetFontSize(const CellRange& range, double points) {
  Format(range, [points](CellStyle& style, int, int) { style.font_size = points; });
}

void Sheet::SetBold(const CellRange& range, bool bold) {
  Format(range, [bold](CellStyle& style, int, int) { style.bold = bold; });
}

void Sheet::SetShrinkToFit(const CellRange& range) {
  Format(range, [](CellStyle& style, int, int) { style.shrink = true; });
}

void Sheet::SetBorders(const CellRange& range, BorderWeight weight) {
  Format(range, [weight](CellStyle& style, int, int) {
    // Every cell gets all four edges, so two neighbours both carry the line between them.
    style.left = style.right = style.top = style.bottom = weight;
  });
}

void Sheet::SetEdge(const CellRange& range, Edge edge, BorderWeight weight) {
  switch (edge) {
    case Edge::kLeft:
      // Each edge narrows the range to its one outer column or row: rows 2..4 and columns 3..5
      // with kRight format column 5, rows 2..4.
      return Format({range.first_row, range.first_column, range.last_row, range.first_column},
                    [weight](CellStyle& style, int, int) { style.left = weight; });
    case Edge::kRight:
      return Format({range.first_row, range.last_column, range.last_row, range.last_column},
                    [weight](CellStyle& style, int, int) { style.right = weight; });
    case Edge::kTop:
      return Format({range.first_row, range.first_column, range.first_row, range.last_column},
                    [weight](CellStyle& style, int, int) { style.top = weight; });
    case Edge::kBottom:
      return Format({range.last_row, range.first_column, range.last_row, range.last_column},
                    [weight](CellStyle& style, int, int) { style.bottom = weight; });
  }
}

void Sheet::AddPageBreakBefore(int row) {
  RequireSheetRange(CellAt(row, 1));
  // The check comes first, so row 0 still throws while row 1 is silently ignored.
  if (row == 1) return;
  const auto at = std::lower_bound(page_breaks_.begin(), page_breaks_.end(), row);
  // The sorted insert, skipped for a row already there, keeps page_breaks ascending with each row
  // once.
  if (at == page_breaks_.end() || *at != row) page_breaks_.insert(at, row);
}

const Cell* Sheet::FindCell(int row, int column) const {
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? nullptr : &found->second;
}

bool Workbook::NameTaken(std::string_view name) const {
  const std::string folded = FoldedSheetName(name);
  return std::any_of(sheets_.begin(), sheets_.end(), [&folded](const auto& sheet) {
    // Existing names are folded the same way, so "Sınıf" and "SINIF" clash.
    return FoldedSheetName(sheet->name()) == folded;
  });
}

Sheet& Workbook::AddSheet(std::string_view name) {
  std::string base = CutToCharacters(AllowedSheetCharacters(name), kMaxSheetNameLength);
  // An empty cleaned name takes the next sheet number: with 3 sheets it becomes "Sayfa4".
  if (base.empty()) base = "Sayfa" + std::to_string(sheet_count() + 1);
  std::string unique = base;
  for (int n = 2; NameTaken(unique); ++n) {
    const std::string suffix = " (" + std::to_string(n) + ")";
    // The suffix is ASCII, so its byte size equals its character count. A 31-character name
    // becomes its first 27 characters plus " (2)".
    unique = CutToCharacters(base, kMaxSheetNameLength - static_cast<int>(suffix.size())) + suffix;
  }
  sheets_.push_back(std::make_unique<Sheet>(unique));
  return *sheets_.back();
}

}  // namespace orvanta::output
