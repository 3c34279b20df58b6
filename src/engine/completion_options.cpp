#include "engine/completion_options.h"

#include <algorithm>

namespace orvanta {

CompletionOptions::CompletionOptions(const SchoolData& data, BlockConflicts& conflicts,
                                     SearchPhase phase)
    : data_(data),
      conflicts_(conflicts),
      phase_(phase),
      known_(conflicts.Count(), std::vector<Known>(kHours + 1)) {}

const std::vector<SlotOption>& CompletionOptions::Of(int index, int n) {
  Known& known = known_[index][n];
  if (known.stamp == 0 || conflicts_.ChangedSince(index, known.stamp)) {
    known.stamp = conflicts_.Stamp();
    WorkOut(index, n, known.options);
  }
  return known.options;
}

// A slot with nothing in the way is judged by the rules here, exactly; one with blocks in the
// way only when it is chosen, since taking them out changes what the rules see.
void CompletionOptions::WorkOut(int index, int n, std::vector<SlotOption>& options) {
  options.clear();
  const CommonType& common = conflicts_.Lesson(index);
  const std::vector<WeekSlot>& slots = conflicts_.OpenSlots(index, n);
  for (size_t i = 0; i < slots.size(); ++i) {
    const int hours_out = conflicts_.HoursInWay(index, n, i);
    if (hours_out < 0) continue;
    if (hours_out == 0 && !RulesHold(data_, common, n, slots[i].d, slots[i].h, phase_)) continue;
    options.push_back({static_cast<int>(i), hours_out});
  }
  std::sort(options.begin(), options.end(), [](const SlotOption& a, const SlotOption& b) {
    return a.hours_out != b.hours_out ? a.hours_out < b.hours_out : a.slot < b.slot;
  });
}

}  // namespace orvanta
