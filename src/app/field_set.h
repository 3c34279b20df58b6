#pragma once

// The entry fields of a screen as a table: what each field is called, what it accepts and
// whether it must be filled. The screen model keeps the texts; a view renders any table (a label
// and a line edit per field, a check box for kCheck) and sends every edit to SetText, which
// filters it the way the field's kind says. So the rule of a field lives here, once, and tests
// type into a model exactly as a user types into the window.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class FieldKind {
  kName,            // every letter upper-cased by the Turkish rule (names, short names, groups)
  kText,            // taken as typed (day names, hour texts)
  kDigits,          // the digits 0..9 only; empty reads as 0
  kSettlementForm,  // the digits and "+" (block lengths such as 2+2+1)
  kYesNo,           // "E" or "H" (either case), or empty; each such key replaces the text
  kCheck,           // a check box; its text is "1" or ""
};

struct FieldDescription {
  std::string label;      // shown before or above the field; the check box's caption
  std::string component;  // the control's object name (Edit1, ...)
  FieldKind kind = FieldKind::kName;
  int capacity = 0;       // in characters; 0 = no limit
  bool required = false;  // the screen's OK or add command waits until it is non-empty
  bool read_only = false; // shown, not typed into (a value that follows another field)
  int width = 0;          // of the field in pixels at 96 dots per inch; 0 = the layout's choice
  // Texts offered in a drop-down list under the field (the class names of a class field); the
  // field still keeps any text typed into it, filtered by its kind. Empty = a plain field.
  std::vector<std::string> choices;
};

class FieldSet {
 public:
  FieldSet() = default;
  explicit FieldSet(std::vector<FieldDescription> descriptions);

  int Count() const { return static_cast<int>(descriptions_.size()); }
  const FieldDescription& Description(int field) const { return descriptions_[field]; }
  const std::vector<FieldDescription>& Descriptions() const { return descriptions_; }

  // REQUIRES for the accessors below: 0 <= field < Count().
  const std::string& Text(int field) const { return texts_[field]; }
  // The typed text as the field keeps it: filtered by the kind, cut to the capacity.
  void SetText(int field, std::string_view typed);
  // The number a digits field holds; 0 when it is empty.
  int Number(int field) const;
  bool Checked(int field) const { return texts_[field] == "1"; }
  void SetChecked(int field, bool checked) { texts_[field] = checked ? "1" : ""; }

  // True while every required field is non-empty.
  bool RequiredFilled() const;
  void Clear();

 private:
  std::vector<FieldDescription> descriptions_;
  std::vector<std::string> texts_;
};

// The typed text filtered by a kind and cut to a capacity (0 = no limit).
std::string FilterTyped(FieldKind kind, std::string_view typed, int capacity);

}  // namespace orvanta
