/*
 * Tables which entities EntitiesInRange returns from a list for a selected index and a range
 * choice: the selection alone, from the selection to the end, or all of them.
 */
#include "printing/print_range.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct RangeCase {
  const char* name;
  int selected;
  PrintRange range;
  std::vector<int> expected;
};

// The selected index is zero-based. -1 or an index past the end yields nothing for the two
// selection-based ranges. kAll ignores the index, and an empty list always yields nothing.
TEST(PrintRangeTest, TheAnswerOfYazdirPicksTheEntities) {
  const std::vector<int> list = {7, 3, 9, 4};
  const RangeCase cases[] = {
      {"selection", 1, PrintRange::kSelection, {3}},
      {"from the selection", 1, PrintRange::kFromSelection, {3, 9, 4}},
      {"from the last row", 3, PrintRange::kFromSelection, {4}},
      {"from the first row", 0, PrintRange::kFromSelection, {7, 3, 9, 4}},
      {"all, whatever is selected", 2, PrintRange::kAll, {7, 3, 9, 4}},
      {"all with nothing selected", -1, PrintRange::kAll, {7, 3, 9, 4}},
      {"selection below the list", 4, PrintRange::kSelection, {}},
      {"from below the list", 4, PrintRange::kFromSelection, {}},
      {"nothing selected", -1, PrintRange::kFromSelection, {}},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(EntitiesInRange(list, c.selected, c.range), c.expected) << c.name;
  }
  EXPECT_TRUE(EntitiesInRange({}, 0, PrintRange::kAll).empty());
}

}  // namespace
}  // namespace orvanta
