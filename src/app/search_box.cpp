/*
 * Tracks whether the search box is shown and its upper-cased text, and picks rows only through the
 * owner's SearchRows callbacks.
 */
#include "app/search_box.h"

#include "base/turkish_text.h"

namespace orvanta {

bool SearchBox::KeyTyped(std::string_view key, const SearchRows& rows) {
  // A key whose first byte is below a space, such as Enter or Escape, types nothing.
  if (key.empty() || static_cast<unsigned char>(key[0]) < ' ') return false;
  if (visible_) {
    Close();
  } else {
    visible_ = true;
    Change(key, rows);
  }
  return true;
}

void SearchBox::Change(std::string_view typed, const SearchRows& rows) {
  text_ = TurkishUpper(typed);
  for (int row = 1; row <= rows.count; ++row) {
    // Rows are scanned from 1, so the first match in list order is selected.
    if (rows.name(row).starts_with(text_)) return rows.select(row);
  }
}

void SearchBox::Close() {
  visible_ = false;
  text_.clear();
}

}  // namespace orvanta
