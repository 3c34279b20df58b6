/*
 * Turns the "YAZDIR" range answer and the preview's selected row into the entity numbers to print.
 */
#include "printing/print_range.h"

namespace orvanta {

std::vector<int> EntitiesInRange(const std::vector<int>& list, int selected, PrintRange range) {
  if (range == PrintRange::kAll) return list;
  const int count = static_cast<int>(list.size());
  if (selected < 0 || selected >= count) return {};
  if (range == PrintRange::kSelection) return {list[selected]};
  // From the selection on: list {4,7,9} with selected 1 gives {7,9}.
  return std::vector<int>(list.begin() + selected, list.end());
}

}  // namespace orvanta
