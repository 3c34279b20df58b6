/*
 * Converts between row and column numbers and spreadsheet text such as "B2" and "A1:C3".
 * ParseRange splits at the colon and reads each cell as letters followed by digits. Span then
 * orders the corners, so reversed ranges come back normalized, and ColumnLetters and ColumnNumber
 * convert columns in both directions in bijective base 26.
 */
#include "output/cell_address.h"

#include <algorithm>
#include <cctype>

namespace orvanta::output {

namespace {

struct ParsedCellText {
  int row;
  int column;
};

std::optional<ParsedCellText> ParseCellAddress(std::string_view text) {
  size_t letters = 0;
  // All leading letters are taken; ColumnNumber then rejects more than three of them or a column
  // past kMaxColumn.
  while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters]))) {
    ++letters;
  }
  const std::optional<int> column = ColumnNumber(text.substr(0, letters));
  const std::string_view digits = text.substr(letters);
  // At most seven digits keep row * 10 within int before the kMaxRow check, and a leading zero
  // such as in "A01" is refused.
  if (!column || digits.empty() || digits.size() > 7 || digits[0] == '0') return std::nullopt;
  int row = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    row = row * 10 + (c - '0');
  }
  if (row > kMaxRow) return std::nullopt;
  return ParsedCellText{row, *column};
}

}  // namespace

CellRange CellAt(int row, int column) { return CellRange{row, column, row, column}; }

CellRange Span(int row1, int column1, int row2, int column2) {
  return CellRange{std::min(row1, row2), std::min(column1, column2), std::max(row1, row2),
                   std::max(column1, column2)};
}

bool IsValid(const CellRange& range) {
  return range.first_row >= 1 && range.first_row <= range.last_row && range.last_row <= kMaxRow &&
         range.first_column >= 1 && range.first_column <= range.last_column &&
         range.last_column <= kMaxColumn;
}

std::string ColumnLetters(int column) {
  // Bijective base 26: there is no zero digit, so "Z" is followed by "AA".
  std::string letters;
  // For example, 28 gives (27 % 26) = 1, so "B"; then n = 27 / 26 = 1 gives "A", so the result is
  // "AB".
  for (int n = column; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

std::optional<int> ColumnNumber(std::string_view letters) {
  if (letters.empty() || letters.size() > 3) return std::nullopt;
  int column = 0;
  for (char c : letters) {
    const int upper = std::toupper(static_cast<unsigned char>(c));
    if (upper < 'A' || upper > 'Z') return std::nullopt;
    // For example, "ab" gives 1 * 26 + 2 = 28.
    column = column * 26 + (upper - 'A' + 1);
  }
  if (column > kMaxColumn) return std::nullopt;
  return column;
}

std::string CellText(int row, int column) { return ColumnLetters(column) + std::to_string(row); }

std::string RangeText(const CellRange& range) {
  return CellText(range.first_row, range.first_column) + ":" +
         CellText(range.last_row, range.last_column);
}

std::optional<CellRange> ParseRange(std::string_view text) {
  // Without a colon, substr(0, npos) is the whole text.
  const size_t colon = text.find(':');
  const std::optional<ParsedCellText> first = ParseCellAddress(text.substr(0, colon));
  if (!first) return std::nullopt;
  if (colon == std::string_view::npos) return CellAt(first->row, first->column);
  const std::optional<ParsedCellText> last = ParseCellAddress(text.substr(colon + 1));
  if (!last) return std::nullopt;
  // Span orders the corners, so "B3:A1" reads as A1:B3.
  return Span(first->row, first->column, last->row, last->column);
}

}  // namespace orvanta::output
