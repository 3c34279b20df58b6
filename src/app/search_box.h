#pragma once

// The search box of a list grid, without any toolkit: a key typed into the grid shows the box
// with that key upper-cased by the Turkish rule (a key typed while it shows hides it); every
// change of its text selects the first row whose search name begins with it; Enter or Escape
// hides it and keeps the selection. The list screens, the lists of the class-lesson screens and
// the tables of the assignment screens each keep one.

#include <functional>
#include <string>
#include <string_view>

namespace orvanta {

// The rows a search box selects among, as its owner lists them at the moment of the call.
struct SearchRows {
  int count = 0;                             // rows 1..count
  std::function<std::string(int row)> name;  // what a row is searched by
  std::function<void(int row)> select;
};

class SearchBox {
 public:
  bool visible() const { return visible_; }
  const std::string& text() const { return text_; }

  // A key typed into the grid (its text). Returns false, changing nothing, for a key that types
  // nothing; else hides a shown box, or shows a hidden one through Change(key, rows), and
  // returns true.
  bool KeyTyped(std::string_view key, const SearchRows& rows);
  // The text becomes typed, upper-cased; the first row whose name begins with it is selected
  // (none matching: the selection stays).
  void Change(std::string_view typed, const SearchRows& rows);
  // Hides the box and empties its text.
  void Close();

 private:
  bool visible_ = false;
  std::string text_;
};

}  // namespace orvanta
