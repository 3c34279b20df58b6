#pragma once

// A page canvas for layout tests: it records every text, line and page break and measures text
// with fixed metrics, so positions can be checked by hand. A character (UTF-8 code point) is
// font size units wide and a line 2 x font size high, in every face and style; "O" in size 8
// gives w = 8, h = 16.

#include <string>
#include <string_view>
#include <vector>

#include "output/page_canvas.h"

namespace orvanta::testing {

struct RecordedText {
  int page = 1;
  int x = 0;
  int y = 0;
  std::string text;
  std::string font;
  int size = 0;
  bool bold = false;
  bool centred = false;  // drawn through DrawCentredText
  int box_left = 0;      // the box it was centred in
  int box_width = 0;
};

struct RecordedLine {
  int page = 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 1;
};

class RecordingCanvas : public PageCanvas {
 public:
  RecordingCanvas(int width, int height, bool printing)
      : width_(width), height_(height), printing_(printing) {}

  void SetFont(std::string_view name, int size, bool bold) override {
    font_ = name;
    size_ = size;
    bold_ = bold;
  }
  int TextWidth(std::string_view text) override { return CodePoints(text) * size_; }
  int TextHeight(std::string_view) override { return 2 * size_; }
  void DrawText(int x, int y, std::string_view text) override {
    texts.push_back({pages, x, y, std::string(text), font_, size_, bold_});
  }
  void DrawCentredText(int left, int width, int y, std::string_view text) override {
    PageCanvas::DrawCentredText(left, width, y, text);
    texts.back().centred = true;
    texts.back().box_left = left;
    texts.back().box_width = width;
  }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    lines.push_back({pages, x1, y1, x2, y2, pen_});
  }
  void SetPenWidth(int width) override { pen_ = width; }
  void NewPage() override { ++pages; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  bool Printing() const override { return printing_; }

  static int CodePoints(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
  }

  // The first recorded text equal to text; nullptr when there is none.
  const RecordedText* Find(std::string_view text) const {
    for (const RecordedText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  // Every recorded text equal to text, in drawing order.
  std::vector<RecordedText> FindAll(std::string_view text) const {
    std::vector<RecordedText> found;
    for (const RecordedText& t : texts) {
      if (t.text == text) found.push_back(t);
    }
    return found;
  }
  // The first text starting with prefix; nullptr when there is none.
  const RecordedText* FindPrefix(std::string_view prefix) const {
    for (const RecordedText& t : texts) {
      if (std::string_view(t.text).substr(0, prefix.size()) == prefix) return &t;
    }
    return nullptr;
  }

  std::vector<RecordedText> texts;
  std::vector<RecordedLine> lines;
  int pages = 1;

 private:
  int width_;
  int height_;
  bool printing_;
  std::string font_ = "Arial";
  int size_ = 8;
  bool bold_ = false;
  int pen_ = 1;
};

}  // namespace orvanta::testing
