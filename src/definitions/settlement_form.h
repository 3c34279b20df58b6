#pragma once

// The form of settlement of a lesson as the user types it: the block lengths of its weekly hours
// joined by "+", largest first (2+2+1 for five hours placed as two double and one single hour).

#include <optional>
#include <string>
#include <string_view>

#include "data/record_types.h"

namespace orvanta {

// The seven block lengths read from `text`, checked against `weekly_hours`, or nullopt when the
// text is not a valid form for those hours.
//
// The text is read up to the first "-" or the first doubled "+" ("2++1" reads as "2"); each part
// is a block length (an empty part reads as 0). Valid when the text does not begin with "+", every
// part read holds only digits, there are at most seven parts, they never increase and they add up
// to `weekly_hours`. The entries after the last part are 0.
std::optional<LFType> ParseSettlementForm(std::string_view text, int weekly_hours);

// The positive entries of `form` joined by "+" ("2+2+1"); empty when there is none.
std::string SettlementFormText(const LFType& form);

}  // namespace orvanta
