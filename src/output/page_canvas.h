#pragma once

// The surface every printed document is laid out on: the screen preview, the printer and the PDF
// file are page canvases, and one set of layout routines draws to all of them. Coordinates are
// device units of the canvas, (0, 0) the top left corner of the page, y growing downwards. Text
// is positioned by the top left corner of its line box. Texts are UTF-8.
//
// A canvas measures text in the font it really draws with, so the layout on screen and on paper
// agree. Not thread-safe; one layout at a time.

#include <string_view>

namespace orvanta {

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;

  // The font of every following text. size is in points; a name the device lacks resolves to a
  // metric-compatible face where one exists. The new font applies to the measuring calls too.
  virtual void SetFont(std::string_view name, int size, bool bold) = 0;
  // The width and height of text in the current font.
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;

  virtual void DrawText(int x, int y, std::string_view text) = 0;
  // Text centred in the box [left, left + width); the default draws at the computed position, so
  // back ends need not override it (recording canvases do, to note the centring).
  virtual void DrawCentredText(int left, int width, int y, std::string_view text) {
    DrawText(left + (width - TextWidth(text)) / 2, y, text);
  }
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // The width of the following lines, in device units (1 thin, 3 thick).
  virtual void SetPenWidth(int width) = 0;

  // Ends the current page and starts an empty one of the same size; the font and pen stay.
  virtual void NewPage() = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // True on paper and in PDF, false in the screen preview. Page breaks happen only while
  // printing; the preview shows the first page.
  virtual bool Printing() const = 0;
};

}  // namespace orvanta
