#pragma once

// Small text helpers the layout routines share.

#include <string>
#include <string_view>
#include <vector>

#include "output/page_canvas.h"

namespace orvanta {

// The first n characters (code points) of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, int n);

// The width of the widest text in the canvas's current font; 0 for none.
int WidestText(PageCanvas& canvas, const std::vector<std::string>& texts);

// Text right-aligned so that it ends at right.
void DrawRightAligned(PageCanvas& canvas, int right, int y, std::string_view text);

// A horizontal and a vertical line.
void DrawHorizontal(PageCanvas& canvas, int x1, int x2, int y);
void DrawVertical(PageCanvas& canvas, int x, int y1, int y2);

}  // namespace orvanta
