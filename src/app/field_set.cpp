/*
 * Keeps each field's rule in FilterTyped, which SetText applies to every edit, so a stored text
 * always obeys its kind and capacity; Number and RequiredFilled only read the stored texts.
 */
#include "app/field_set.h"

#include "app/typed_text.h"
#include "base/turkish_text.h"

namespace orvanta {

std::string FilterTyped(FieldKind kind, std::string_view typed, int capacity) {
  // A capacity of 0 or below is passed on as 0, the no-limit value.
  const size_t limit = capacity > 0 ? static_cast<size_t>(capacity) : 0;
  switch (kind) {
    case FieldKind::kName:
      return UpperCasedField(typed, limit);
    case FieldKind::kText:
      return FirstCharacters(typed, limit);
    case FieldKind::kDigits:
      return FirstCharacters(DigitsOnly(typed), limit);
    case FieldKind::kSettlementForm: {
      std::string kept;
      for (char c : typed) {
        // For example "2+2a+1" keeps "2+2+1".
        if ((c >= '0' && c <= '9') || c == '+') kept += c;
      }
      return FirstCharacters(kept, limit);
    }
    case FieldKind::kYesNo: {
      // A key typed after the answer replaces it, so the last E or H is the answer.
      const std::string upper = TurkishUpper(typed);
      const size_t last = upper.find_last_of("EH");
      // For example "eh" gives "H", and "x" gives an empty answer.
      return last == std::string::npos ? std::string() : upper.substr(last, 1);
    }
    case FieldKind::kCheck:
      return typed.empty() || typed == "0" ? std::string() : std::string("1");
  }
  return {};
}

FieldSet::FieldSet(std::vector<FieldDescription> descriptions)
    : descriptions_(std::move(descriptions)), texts_(descriptions_.size()) {}

void FieldSet::SetText(int field, std::string_view typed) {
  texts_[field] = FilterTyped(descriptions_[field].kind, typed, descriptions_[field].capacity);
}

int FieldSet::Number(int field) const {
  int value = 0;
  for (char c : texts_[field]) {
    if (c < '0' || c > '9') break;
    // Reading stops at the first non-digit, so "12a3" gives 12; once the value passes eight digits
    // no digit is added, so "1234567890" gives 123456789 and the int cannot overflow.
    if (value > 99999999) break;  // no field holds more; keeps the number in range
    value = value * 10 + (c - '0');
  }
  return value;
}

bool FieldSet::RequiredFilled() const {
  for (size_t i = 0; i < descriptions_.size(); ++i) {
    if (descriptions_[i].required && texts_[i].empty()) return false;
  }
  return true;
}

void FieldSet::Clear() {
  for (std::string& text : texts_) text.clear();
}

}  // namespace orvanta
