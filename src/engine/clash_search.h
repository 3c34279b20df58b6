#pragma once

// The first phase of "Tamamla": every block a class lesson has or still needs gets a slot at
// once, clashes allowed, and a tabu search moves blocks until nothing clashes. Two blocks clash
// once for each hour in which they share a class, teacher or room, and once for each day on which
// a class lesson has two blocks. Where the completion's later one-block moves only ever place a
// block by taking others out, here a hard block (a joint lesson whose members are open together
// in a few slots only) may stand in a crowded slot while the blocks around it move out of its way
// one at a time, and a week full to the last slot is searched by swaps.
//
// A move takes a random clash, one of its blocks, and puts that block where it clashes least:
// in another open slot, back where it stood, or, as a swap, in the hours its classes give to other
// blocks at another slot, those blocks taking the hours it leaves; where one of them reaches beyond
// the block's hours, the hours exchanged grow on both days until no block of its classes crosses
// their edge. The slot a block leaves is tabu to it for a few moves, unless a move there beats the
// fewest clashes found.
//
// A clash weighs as much as its cell: every few moves a block, each cell that clashes then weighs
// one more, so a clash that stays in one place is in the end moved to where clashes have been
// rare. "Clashes least" above is by these weights; the fewest clashes found, and the arrangement
// kept, count every clash once.
//
// The movable blocks are taken out of the grids through the journal; fixed blocks and blocks of
// class lessons without teachers stay where they are and close their slots. At the end the blocks
// of the arrangement with the fewest clashes go back into the grids, each as soon as the rules of
// the automatic placement's later passes allow it there (RulesHold); a block that still clashes,
// or that the rules refuse, stays out. When that places no more hours than the grids held before,
// the grids are rolled back to what they were.
//
// Works on the grids through the block operations and the journal; the caller's conflicts are
// not told of the changes. Deterministic for the same data and random state. Single-threaded.

#include <cstdint>
#include <random>
#include <vector>

#include "data/school_data.h"
#include "engine/block_conflicts.h"
#include "engine/placement_journal.h"
#include "engine/placement_rules.h"
#include "engine/run_control.h"

namespace orvanta {

class ClashSearch {
 public:
  // Moves without fewer clashes after which the search ends: kPatience, or kPatiencePerBlock for
  // each block where there are more; a bigger school picks each of its blocks less often.
  static constexpr int64_t kPatience = 1'000'000;
  static constexpr int64_t kPatiencePerBlock = 1'500;
  // The clashing cells weigh one more every this many moves for each block.
  static constexpr int64_t kWeighEveryPerBlock = 4;

  ClashSearch(SchoolData& data, PlacementRun& run, BlockConflicts& conflicts, SearchPhase phase);
  ClashSearch(const ClashSearch&) = delete;
  ClashSearch& operator=(const ClashSearch&) = delete;

  // Searches until nothing clashes, the patience runs out, or the control says
  // stop (asked every few hundred moves); then puts the best arrangement back. True when the grids
  // then hold more hours than before; false leaves them as they were.
  bool Run(std::mt19937_64& random, RunControl& control);

  // Whether the control said stop.
  bool stopped() const { return stopped_; }
  // For measuring the search; they never steer it.
  int64_t moves() const { return moves_; }
  int fewest_clashes() const { return best_clashes_; }

 private:
  struct Item {
    int index;                    // the class lesson, by the conflicts' index
    int n;                        // the block's length
    std::vector<WeekSlot> slots;  // open, and free of the blocks that stay
    int at = -1;                  // into slots; -1 while lifted
  };
  // A block that takes the place a swapping block leaves: its slots before and after.
  struct Swapper {
    int item;
    int from;
    int to;
  };
  // What a swap would do to a cell: occupants gained (or lost, below 0).
  struct CellChange {
    int cell;
    int by;
  };
  // The clashes after a move: counted once each, and weighted by their cells.
  struct After {
    int clashes;
    int64_t weighted;
  };

  bool TakeOut();
  void AddItem(int index, int n, const PlacedBlock* standing);
  void Arrange(std::mt19937_64& random);
  int Cell(int grid, const WeekSlot& slot, int k) const;
  int DayCell(int index, int d) const;
  template <typename Visit>
  void VisitCells(const Item& item, int at, Visit&& visit) const;
  void Put(int item, int at);
  void Lift(int item);
  After Cost(int item, int at) const;
  void Move(std::mt19937_64& random);
  bool FindSwappers(int item, int from, int to);
  After SwapCost(int item, int to);
  void WeighClashes();
  void Swap(int item, int to);
  // The item's slot that starts at the hour, -1 when it has none there.
  int SlotIndex(int item, int d, int h) const;
  int PlacedHours() const;
  int PutBack(const std::vector<int>& arrangement);

  SchoolData& data_;
  PlacementRun& run_;
  BlockConflicts& conflicts_;
  SearchPhase phase_;
  std::vector<Item> items_;
  std::vector<Swapper> swappers_;
  std::vector<CellChange> changes_;
  std::vector<int64_t> swap_mark_;  // by item: the search for swappers that last took it
  int64_t swap_stamp_ = 0;
  std::vector<int> slot_index_;  // by item and start hour of the week: into its slots, or -1
  std::vector<std::vector<int>> occupants_;  // by cell: the items in it
  std::vector<int> clashing_;                // the cells with two items or more
  std::vector<int> clash_position_;          // by cell: its place in clashing_, -1 when not there
  std::vector<int> tabu_base_;               // by item: its first slot's entry in tabu_until_
  std::vector<int64_t> tabu_until_;          // by item and slot: the move until which it is tabu
  std::vector<int> weight_;  // by cell: what a clash in it weighs
  int64_t weighted_ = 0;     // the clashes, each by its cell's weight
  int clashes_ = 0;
  int best_clashes_ = 0;
  int64_t moves_ = 0;
  bool stopped_ = false;
};

}  // namespace orvanta
