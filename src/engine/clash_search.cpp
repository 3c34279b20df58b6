#include "engine/clash_search.h"

#include <algorithm>
#include <cstdlib>

#include "engine/block_operations.h"
#include "engine/next_block_length.h"
#include "engine/placement_tests.h"

namespace orvanta {
namespace {

constexpr int kCellsPerGrid = kDays * kHours;

// The hour's place in a week of kCellsPerGrid hours.
int HourOfWeek(int d, int h) { return (d - 1) * kHours + (h - 1); }
// The slot a block left is tabu to it for kTenure moves plus a random 0 .. kTenureSpread - 1.
// Longer tenures leave more clashes on the smaller tight schools.
constexpr int64_t kTenure = 3;
constexpr uint64_t kTenureSpread = 5;
// The control is asked for input every this many moves.
constexpr int64_t kPollEvery = 256;

}  // namespace

ClashSearch::ClashSearch(SchoolData& data, PlacementRun& run, BlockConflicts& conflicts,
                         SearchPhase phase)
    : data_(data), run_(run), conflicts_(conflicts), phase_(phase) {}

bool ClashSearch::Run(std::mt19937_64& random, RunControl& control) {
  moves_ = 0;
  stopped_ = control.ProcessPendingInput() == RunCommand::kStop;
  if (stopped_) return false;
  const int placed_before = PlacedHours();
  const int mark = run_.journal.Length();
  if (!TakeOut()) {
    JournalRollback(data_, run_, mark);
    return false;
  }
  Arrange(random);
  std::vector<int> best(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) best[i] = items_[i].at;
  best_clashes_ = clashes_;
  int64_t best_move = 0;
  const int64_t patience =
      std::max(kPatience, kPatiencePerBlock * static_cast<int64_t>(items_.size()));
  const int64_t weigh_every =
      std::max<int64_t>(1, kWeighEveryPerBlock * static_cast<int64_t>(items_.size()));
  while (clashes_ > 0 && moves_ - best_move < patience) {
    if (moves_ % weigh_every == weigh_every - 1) WeighClashes();
    if (moves_ % kPollEvery == kPollEvery - 1 &&
        control.ProcessPendingInput() == RunCommand::kStop) {
      stopped_ = true;
      break;
    }
    ++moves_;
    Move(random);
    if (clashes_ < best_clashes_) {
      best_clashes_ = clashes_;
      best_move = moves_;
      for (size_t i = 0; i < items_.size(); ++i) best[i] = items_[i].at;
    }
  }
  if (PutBack(best) > placed_before) return true;
  JournalRollback(data_, run_, mark);
  return false;
}

// Every movable block out of the grids, as an item where it stood; then the blocks the class
// lessons still need, as items without a slot yet.
bool ClashSearch::TakeOut() {
  items_.clear();
  std::vector<std::vector<int>> missing(conflicts_.Count());
  for (int i = 0; i < conflicts_.Count(); ++i) {
    missing[i] = RemainingBlockLengths(conflicts_.Lesson(i));
  }
  std::vector<PlacedBlock> standing;
  for (const PlacedBlock& block : conflicts_.PlacedBlocks()) {
    const int index = conflicts_.IndexOf(block.common_no);
    if (!conflicts_.Movable(index, block.d, block.h, block.n)) continue;
    if (!RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n)) return false;
    standing.push_back(block);
  }
  for (const PlacedBlock& block : standing) {
    AddItem(conflicts_.IndexOf(block.common_no), block.n, &block);
  }
  for (int i = 0; i < conflicts_.Count(); ++i) {
    for (const int n : missing[i]) AddItem(i, n, nullptr);
  }
  return true;
}

void ClashSearch::AddItem(int index, int n, const PlacedBlock* standing) {
  if (n <= 0 || n > kHours) return;
  const CommonType& common = conflicts_.Lesson(index);
  Item item{index, n, {}, -1};
  for (const WeekSlot& slot : conflicts_.OpenSlots(index, n)) {
    if (!BlockFree(data_, common.No, slot.d, slot.h, n)) continue;
    if (standing != nullptr && slot.d == standing->d && slot.h == standing->h) {
      item.at = static_cast<int>(item.slots.size());
    }
    item.slots.push_back(slot);
  }
  items_.push_back(std::move(item));
}

// The blocks of the grids where they stood, then each missing one where it clashes least.
void ClashSearch::Arrange(std::mt19937_64& random) {
  const size_t cells =
      static_cast<size_t>(conflicts_.GridCount()) * kCellsPerGrid + conflicts_.Count() * kDays;
  occupants_.assign(cells, {});
  weight_.assign(cells, 1);
  weighted_ = 0;
  clash_position_.assign(cells, -1);
  clashing_.clear();
  clashes_ = 0;
  tabu_base_.clear();
  int entries = 0;
  for (const Item& item : items_) {
    tabu_base_.push_back(entries);
    entries += static_cast<int>(item.slots.size());
  }
  tabu_until_.assign(entries, 0);
  swap_mark_.assign(items_.size(), 0);
  slot_index_.assign(items_.size() * kCellsPerGrid, -1);
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::vector<WeekSlot>& slots = items_[i].slots;
    for (int at = 0; at < static_cast<int>(slots.size()); ++at) {
      slot_index_[i * kCellsPerGrid + HourOfWeek(slots[at].d, slots[at].h)] = at;
    }
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const int at = items_[i].at;
    if (at < 0) continue;
    items_[i].at = -1;
    Put(i, at);
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Item& item = items_[i];
    if (item.at >= 0 || item.slots.empty()) continue;
    int chosen = -1;
    int fewest = 0;
    uint64_t ties = 0;
    for (int at = 0; at < static_cast<int>(item.slots.size()); ++at) {
      const int cost = Cost(i, at).clashes;
      if (chosen < 0 || cost < fewest) {
        chosen = at;
        fewest = cost;
        ties = 1;
      } else if (cost == fewest && random() % ++ties == 0) {
        chosen = at;
      }
    }
    Put(i, chosen);
  }
}

int ClashSearch::Cell(int grid, const WeekSlot& slot, int k) const {
  return grid * kCellsPerGrid + HourOfWeek(slot.d, slot.h + k);
}

int ClashSearch::DayCell(int index, int d) const {
  return conflicts_.GridCount() * kCellsPerGrid + index * kDays + (d - 1);
}

// The item's hours in each member's grid at the slot, and its class lesson's day.
template <typename Visit>
void ClashSearch::VisitCells(const Item& item, int at, Visit&& visit) const {
  const WeekSlot& slot = item.slots[at];
  for (const int grid : conflicts_.GridIds(item.index)) {
    for (int k = 0; k < item.n; ++k) visit(Cell(grid, slot, k));
  }
  visit(DayCell(item.index, slot.d));
}

void ClashSearch::Put(int item, int at) {
  items_[item].at = at;
  VisitCells(items_[item], at, [&](int cell) {
    std::vector<int>& occupants = occupants_[cell];
    occupants.push_back(item);
    if (occupants.size() < 2) return;
    ++clashes_;
    weighted_ += weight_[cell];
    if (clash_position_[cell] < 0) {
      clash_position_[cell] = static_cast<int>(clashing_.size());
      clashing_.push_back(cell);
    }
  });
}

void ClashSearch::Lift(int item) {
  VisitCells(items_[item], items_[item].at, [&](int cell) {
    std::vector<int>& occupants = occupants_[cell];
    occupants.erase(std::find(occupants.begin(), occupants.end(), item));
    if (occupants.empty()) return;
    --clashes_;
    weighted_ -= weight_[cell];
    if (occupants.size() > 1) return;
    const int position = clash_position_[cell];
    clash_position_[clashing_.back()] = position;
    clashing_[position] = clashing_.back();
    clashing_.pop_back();
    clash_position_[cell] = -1;
  });
  items_[item].at = -1;
}

// The clashes once the lifted item stands at the slot.
ClashSearch::After ClashSearch::Cost(int item, int at) const {
  After after{clashes_, weighted_};
  VisitCells(items_[item], at, [&](int cell) {
    if (occupants_[cell].empty()) return;
    ++after.clashes;
    after.weighted += weight_[cell];
  });
  return after;
}

void ClashSearch::WeighClashes() {
  for (const int cell : clashing_) {
    ++weight_[cell];
    weighted_ += static_cast<int64_t>(occupants_[cell].size()) - 1;
  }
}

// One block of a random clash to the slot, or the swap, with the least weight of clashes after it:
// back where it stands when nothing else is better, a tabu slot only when that beats the fewest
// clashes found. Equally good ones are chosen between at random.
void ClashSearch::Move(std::mt19937_64& random) {
  const std::vector<int>& occupants = occupants_[clashing_[random() % clashing_.size()]];
  const int item = occupants[random() % occupants.size()];
  const int from = items_[item].at;
  Lift(item);
  int chosen = -1;
  bool swap = false;
  int64_t fewest = 0;
  uint64_t ties = 0;
  const auto weigh = [&](int at, bool as_swap, After after) {
    if (tabu_until_[tabu_base_[item] + at] > moves_ && after.clashes >= best_clashes_) {
      return;
    }
    if (chosen < 0 || after.weighted < fewest) {
      ties = 1;
    } else if (after.weighted > fewest || random() % ++ties != 0) {
      return;
    }
    chosen = at;
    swap = as_swap;
    fewest = after.weighted;
  };
  for (int at = 0; at < static_cast<int>(items_[item].slots.size()); ++at) {
    weigh(at, false, Cost(item, at));
    if (at != from && FindSwappers(item, from, at)) weigh(at, true, SwapCost(item, at));
  }
  const int64_t until = moves_ + kTenure + static_cast<int64_t>(random() % kTenureSpread);
  tabu_until_[tabu_base_[item] + from] = until;
  if (chosen < 0) chosen = from;
  if (!swap) {
    Put(item, chosen);
    return;
  }
  FindSwappers(item, from, chosen);
  Swap(item, chosen);
  for (const Swapper& swapper : swappers_) {
    tabu_until_[tabu_base_[swapper.item] + swapper.from] = until;
  }
}

// The items in the lifted item's classes' grids at slot `to`, each with the slot it takes in the
// place the item leaves (the same offset from the block's first hour): swappers_. Where one of
// them reaches outside the item's hours, the window of hours exchanged grows to hold it, on both
// days, and the blocks of the item's classes in the grown part at `from` go to `to` the same way.
// False when there is none, the window leaves the day, or one of them may not stand at its new
// slot.
bool ClashSearch::FindSwappers(int item, int from, int to) {
  swappers_.clear();
  ++swap_stamp_;
  const Item& moving = items_[item];
  const WeekSlot& there = moving.slots[to];
  const WeekSlot& here = moving.slots[from];
  const std::vector<int>& grids = conflicts_.GridIds(moving.index);
  const int class_grids = conflicts_.ClassGridCount(moving.index);
  int first = 0;  // the window, as offsets from the item's first hour
  int last = moving.n;
  const auto take = [&](int other, const WeekSlot& side, const WeekSlot& other_side) {
    if (swap_mark_[other] == swap_stamp_) return true;
    swap_mark_[other] = swap_stamp_;
    const Item& standing = items_[other];
    const int offset = standing.slots[standing.at].h - side.h;
    if (offset < first || offset + standing.n > last) {
      first = std::min(first, offset);
      last = std::max(last, offset + standing.n);
      if (std::min(there.h, here.h) + first < 1 ||
          std::max(there.h, here.h) + last - 1 > kHours) {
        return false;
      }
      if (here.d == there.d && std::abs(here.h - there.h) < last - first) return false;
    }
    const int slot = SlotIndex(other, other_side.d, other_side.h + offset);
    if (slot < 0) return false;
    swappers_.push_back({other, standing.at, slot});
    return true;
  };
  // The offsets scanned so far grow until they hold the window.
  for (int scanned_first = 0, scanned_last = 0;;) {
    int k = 0;
    if (scanned_last < last) {
      k = scanned_last++;
    } else if (scanned_first > first) {
      k = --scanned_first;
    } else {
      break;
    }
    for (int g = 0; g < class_grids; ++g) {
      for (const int other : occupants_[Cell(grids[g], WeekSlot{there.d, there.h + k}, 0)]) {
        if (!take(other, there, here)) return false;
      }
      if (k >= 0 && k < moving.n) continue;
      for (const int other : occupants_[Cell(grids[g], WeekSlot{here.d, here.h + k}, 0)]) {
        if (!take(other, here, there)) return false;
      }
    }
  }
  return !swappers_.empty();
}

// The clashes after the swap of the lifted item to `to` with swappers_, counted without making
// it: the cells it changes, each with how many occupants it gains or loses.
ClashSearch::After ClashSearch::SwapCost(int item, int to) {
  changes_.clear();
  const auto change = [&](int cell, int by) {
    for (CellChange& known : changes_) {
      if (known.cell == cell) {
        known.by += by;
        return;
      }
    }
    changes_.push_back({cell, by});
  };
  VisitCells(items_[item], to, [&](int cell) { change(cell, 1); });
  for (const Swapper& swapper : swappers_) {
    VisitCells(items_[swapper.item], swapper.from, [&](int cell) { change(cell, -1); });
    VisitCells(items_[swapper.item], swapper.to, [&](int cell) { change(cell, 1); });
  }
  After after{clashes_, weighted_};
  for (const CellChange& known : changes_) {
    const int now = static_cast<int>(occupants_[known.cell].size());
    const int by = std::max(0, now + known.by - 1) - std::max(0, now - 1);
    after.clashes += by;
    after.weighted += static_cast<int64_t>(by) * weight_[known.cell];
  }
  return after;
}

void ClashSearch::Swap(int item, int to) {
  for (const Swapper& swapper : swappers_) Lift(swapper.item);
  Put(item, to);
  for (const Swapper& swapper : swappers_) Put(swapper.item, swapper.to);
}

int ClashSearch::SlotIndex(int item, int d, int h) const {
  if (h < 1 || h > kHours) return -1;
  return slot_index_[static_cast<size_t>(item) * kCellsPerGrid + HourOfWeek(d, h)];
}

int ClashSearch::PlacedHours() const {
  int placed = 0;
  for (int i = 0; i < conflicts_.Count(); ++i) placed += conflicts_.Lesson(i).Pt;
  return placed;
}

// The items back into the grids at the arrangement's slots, in an order the rules allow: each
// round places every item that the grids and the rules allow now, until a round places none (the
// gap rule allows a block once a neighbour stands). Returns the hours then placed.
int ClashSearch::PutBack(const std::vector<int>& arrangement) {
  std::vector<int> waiting;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (arrangement[i] >= 0) waiting.push_back(i);
  }
  for (size_t before = waiting.size() + 1; waiting.size() < before;) {
    before = waiting.size();
    std::erase_if(waiting, [&](int i) {
      const Item& item = items_[i];
      const WeekSlot& slot = item.slots[arrangement[i]];
      const CommonType& common = conflicts_.Lesson(item.index);
      return BlockFree(data_, common.No, slot.d, slot.h, item.n) &&
             RulesHold(data_, common, item.n, slot.d, slot.h, phase_) &&
             PlaceBlock(data_, run_, common.No, slot.d, slot.h, item.n);
    });
  }
  return PlacedHours();
}

}  // namespace orvanta
