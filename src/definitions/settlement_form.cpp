#include "definitions/settlement_form.h"

namespace orvanta {
namespace {

// A block longer than a week's hours can never add up; stopping there keeps the sum in range.
constexpr int kMaxBlockDigits = 4;

// The number in `digits` ("" reads as 0), or nullopt when it holds anything but digits.
std::optional<int> BlockLength(std::string_view digits) {
  if (digits.size() > kMaxBlockDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<LFType> ParseSettlementForm(std::string_view text, int weekly_hours) {
  if (!text.empty() && text.front() == '+') return std::nullopt;
  const std::string scanned = std::string(text) + "+-";
  LFType form;
  form.Fill(0);
  int blocks = 0;
  int sum = 0;
  std::string digits;
  for (size_t i = 0; i < scanned.size(); ++i) {
    const char c = scanned[i];
    if (c == '-') break;
    if (c != '+') {
      digits += c;
      continue;
    }
    const std::optional<int> length = BlockLength(digits);
    if (!length || blocks == LFType::kSize) return std::nullopt;
    ++blocks;
    form(blocks) = *length;
    sum += *length;
    digits.clear();
    // A doubled "+" ends the form after the block just read.
    if (i + 1 < scanned.size() && scanned[i + 1] == '+') break;
  }
  for (int k = 2; k <= LFType::kSize; ++k) {
    if (form(k) > form(k - 1)) return std::nullopt;
  }
  if (sum != weekly_hours) return std::nullopt;
  return form;
}

std::string SettlementFormText(const LFType& form) {
  std::string text;
  for (int k = 1; k <= LFType::kSize; ++k) {
    if (form(k) <= 0) continue;
    if (!text.empty()) text += '+';
    text += std::to_string(form(k));
  }
  return text;
}

}  // namespace orvanta
