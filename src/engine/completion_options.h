#pragma once

// The moves open to a block of a class lesson, for the completion search: every open slot where
// all the blocks in the way may be moved (and where the rules allow the block when nothing is in
// the way), cheapest first. A move of the search changes the grids of a few members only, so a
// lesson's list is kept until a block of one of its members, or one of its own blocks, changes
// (BlockConflicts::ChangedSince): most lists outlive many moves, and the search looks at the
// head of each list instead of weighing every slot again.
//
// Reads the data and the conflicts it was made for, which must outlive it; every change of the
// grids must be told to the conflicts. Single-threaded.

#include <cstdint>
#include <vector>

#include "data/school_data.h"
#include "engine/block_conflicts.h"
#include "engine/placement_rules.h"

namespace orvanta {

struct SlotOption {
  int slot;       // the index into BlockConflicts::OpenSlots(index, n)
  int hours_out;  // the hours of the blocks in the way
  bool operator==(const SlotOption&) const = default;
};

class CompletionOptions {
 public:
  CompletionOptions(const SchoolData& data, BlockConflicts& conflicts, SearchPhase phase);

  // The options of a block of n hours (1..18) of the class lesson, by hours taken out, then by
  // slot. The reference stays valid until the next call for the same lesson and length.
  const std::vector<SlotOption>& Of(int index, int n);

 private:
  struct Known {
    int64_t stamp = 0;  // when it was worked out; 0: never
    std::vector<SlotOption> options;
  };

  void WorkOut(int index, int n, std::vector<SlotOption>& options);

  const SchoolData& data_;
  BlockConflicts& conflicts_;
  SearchPhase phase_;
  std::vector<std::vector<Known>> known_;  // by class lesson index, by length
};

}  // namespace orvanta
