/*
 * Implements ListTable and WrapWords. The constructor fixes the column edges once. Every draw call
 * positions texts and rules from those edges and the row height, so the caller chooses which rows
 * and rules appear. WrapWords measures in the canvas's current font, using CutToWidth for words
 * too wide for a line.
 */
#include "output/list_table.h"

#include "output/layout_texts.h"

namespace orvanta {
namespace {

constexpr int kTableThinPen = 1;
constexpr int kTableThickPen = 3;

// The longest start of word that fits width; at least one character, so a line always advances.
std::string CutToWidth(PageCanvas& canvas, const std::string& word, int width) {
  // The loop ends when a longer prefix stops growing, that is, when the word is used up, or at the
  // first prefix wider than width.
  std::string cut = FirstCharacters(word, 1);
  for (int n = 2; FirstCharacters(word, n).size() > cut.size(); ++n) {
    const std::string longer = FirstCharacters(word, n);
    if (canvas.TextWidth(longer) > width) break;
    cut = longer;
  }
  return cut;
}

}  // namespace

ListTable::ListTable(PageCanvas& canvas, const PrintSettings& settings, const LayoutUnits& units,
                     std::vector<TableColumn> columns, int left, int row_height)
    : canvas_(canvas),
      settings_(settings),
      units_(units),
      columns_(std::move(columns)),
      left_(left),
      row_height_(row_height) {
  // Holds one entry per column plus the table's right edge. For example, left 100 with widths 35
  // and 4 at w = 10 and hs = 1 gives 100, 450, 490.
  lefts_.push_back(left);
  for (const TableColumn& column : columns_) {
    lefts_.push_back(lefts_.back() + RoundUnits(column.width_in_w * units.w * units.hs));
  }
}

int ListTable::DrawTitles(int top) {
  Bold(true);
  const int text_y = top + (row_height_ - units_.h) / 2;
  for (size_t c = 0; c < columns_.size(); ++c) {
    canvas_.DrawCentredText(column_left(c), column_width(c), text_y, columns_[c].title);
  }
  Bold(false);
  return top + row_height_;
}

void ListTable::DrawCell(size_t column, int top, std::string_view text) {
  // An empty text draws nothing, so empty cells cost no canvas call.
  if (text.empty()) return;
  const int text_y = top + (row_height_ - units_.h) / 2;
  if (columns_[column].centred) {
    canvas_.DrawCentredText(column_left(column), column_width(column), text_y, text);
  } else {
    canvas_.DrawText(column_left(column) + units_.w / 2, text_y, text);
  }
}

int ListTable::DrawRow(int top, const std::vector<std::string>& texts) {
  // Texts beyond the last column are ignored.
  for (size_t c = 0; c < texts.size() && c < columns_.size(); ++c) DrawCell(c, top, texts[c]);
  return top + row_height_;
}

void ListTable::DrawRule(int y, size_t from_column) {
  canvas_.SetPenWidth(kTableThinPen);
  DrawHorizontal(canvas_, column_left(from_column), right(), y);
}

void ListTable::DrawFrame(int top, int bottom) {
  canvas_.SetPenWidth(kTableThinPen);
  // The thin inner column lines are drawn first, so the thick outer lines go over their ends. The
  // pen is left thin afterwards.
  for (size_t c = 1; c < columns_.size(); ++c) DrawVertical(canvas_, lefts_[c], top, bottom);
  canvas_.SetPenWidth(kTableThickPen);
  DrawHorizontal(canvas_, left_, right(), top);
  DrawHorizontal(canvas_, left_, right(), bottom);
  DrawVertical(canvas_, left_, top, bottom);
  DrawVertical(canvas_, right(), top, bottom);
  canvas_.SetPenWidth(kTableThinPen);
}

// Always selects the settings' font, so any other font set on the canvas is replaced.
void ListTable::Bold(bool bold) { canvas_.SetFont(settings_.font_name, settings_.font_size, bold); }

std::vector<std::string> WrapWords(PageCanvas& canvas, const std::vector<std::string>& words,
                                   int width) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    // Only the part of an over-wide word that fits is kept; the rest is dropped.
    const std::string fitted =
        canvas.TextWidth(word) > width ? CutToWidth(canvas, word, width) : word;
    const std::string joined = line.empty() ? fitted : line + " " + fitted;
    // A word that would overflow the current line ends that line and starts the next one.
    if (!line.empty() && canvas.TextWidth(joined) > width) {
      lines.push_back(line);
      line = fitted;
    } else {
      line = joined;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace orvanta
