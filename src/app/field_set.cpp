#include "app/field_set.h"

#include "app/typed_text.h"
#include "base/turkish_text.h"

namespace orvanta {

std::string FilterTyped(FieldKind kind, std::string_view typed, int capacity) {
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
        if ((c >= '0' && c <= '9') || c == '+') kept += c;
      }
      return FirstCharacters(kept, limit);
    }
    case FieldKind::kYesNo: {
      const std::string upper = TurkishUpper(typed);
      return upper == "E" || upper == "H" ? upper : std::string();
    }
    case FieldKind::kCheck:
      return typed.empty() || typed == "0" ? std::string() : std::string("1");
  }
  return {};
}

FieldSet::FieldSet(std::vector<FieldSpec> specs)
    : specs_(std::move(specs)), texts_(specs_.size()) {}

void FieldSet::SetText(int field, std::string_view typed) {
  texts_[field] = FilterTyped(specs_[field].kind, typed, specs_[field].capacity);
}

int FieldSet::Number(int field) const {
  int value = 0;
  for (char c : texts_[field]) {
    if (c < '0' || c > '9') break;
    if (value > 99999999) break;  // no field holds more; keeps the number in range
    value = value * 10 + (c - '0');
  }
  return value;
}

bool FieldSet::RequiredFilled() const {
  for (size_t i = 0; i < specs_.size(); ++i) {
    if (specs_[i].required && texts_[i].empty()) return false;
  }
  return true;
}

void FieldSet::Clear() {
  for (std::string& text : texts_) text.clear();
}

}  // namespace orvanta
