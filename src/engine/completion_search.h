#pragma once

// "Tamamla": a completion search that places the hours the automatic placement left, beside the
// three runs of the teacher timetable screen. It starts from the grids as they are (usually after
// "Otomat") with the clash search (engine/clash_search.h), which arranges every block at once
// with clashes allowed and puts back what no longer clashes; it ends when nothing clashes or
// when long searching finds no fewer clashes. From the better of its result and the grids it
// found, the completion then repeats one tabu move: of every (unplaced block, open slot) pair it
// takes the one that leaves the fewest hours unplaced (the hours of the blocks in the way, less
// the block's own), takes those blocks out and puts the block in; the blocks taken out are the
// unplaced blocks of the next moves. Taken-out blocks may not go back to the slots they left for
// a while (the tabu tenure grows with the class lessons left incomplete), and a block just placed
// may not be taken out again for a few moves, unless that would leave fewer hours unplaced than
// the best state. Among moves that leave equally many hours unplaced it takes the one whose hours
// taken out have waited least, and whose own block waited most, since the last return to the
// best state (a wait counts the moves its class lesson began incomplete);
// random choices among equally good moves spread it. After a long while without a better state
// it goes back to the best one, with the waits cleared, takes out the blocks in the way of a few
// random slots open to incomplete class lessons (more at every such return until a better state
// is found) and goes on from there.
// The unplaced block of a class lesson is its next block; a divisible class lesson may also place
// the longer half of it, as the automatic placement splits it.
//
// Under exactly the rules of the automatic placement's later passes and attempts, with the run
// values it derives (RulesHold, second pass): a block the search places breaks none of them.
// Fixed blocks, closed slots and class lessons without teachers are never touched. Every change
// goes through the block operations and the journal, so the invariants hold at every step.
//
// Anytime: it keeps the best state reached (fewest hours unplaced, then fewest teacher gaps) as a
// list of placed blocks and always ends in it, whether it ends by itself (everything placed, no
// move left, or the move bound reached) or is stopped through the RunControl ("Durdur", a time
// limit). It never ends with more hours unplaced than it found. For the same data and seed the
// moves, and so the result, are the same (a stop only cuts the sequence short).
//
// Single-threaded; the data and the control must outlive the search. The control is asked for
// input before every move (every few hundred in the clash search); BlockPlaced reports every new
// best state, LevelChanged the number of returns to it.

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "data/school_data.h"
#include "engine/auto_placement.h"
#include "engine/block_conflicts.h"
#include "engine/completion_options.h"
#include "engine/placement_journal.h"
#include "engine/placement_rules.h"
#include "engine/run_control.h"

namespace orvanta {

class CompletionSearch {
 public:
  // The move bound ends a run that nothing else ends (orvanta-cli without --seconds): on a
  // school whose hours cannot all be placed it would otherwise go on until Ctrl-C. A run bounded
  // by time (the screen's minute, --seconds) passes kNoMoveBound: moves made after the default
  // bound still find hours.
  static constexpr int64_t kDefaultMoveBound = 5'000'000;
  static constexpr int64_t kNoMoveBound = std::numeric_limits<int64_t>::max();

  CompletionSearch(SchoolData& data, RunControl& control);
  CompletionSearch(const CompletionSearch&) = delete;
  CompletionSearch& operator=(const CompletionSearch&) = delete;

  // "Tamamla". Ends with the result message of the automatic runs.
  RunResult Run(uint64_t seed, int64_t move_bound = kDefaultMoveBound);

  // For measuring the search; they never steer it. Moves made by the clash search and after it,
  // and (block, slot) pairs weighed.
  int64_t clash_moves() const { return clash_moves_; }
  int64_t moves() const { return moves_; }
  int64_t candidates() const { return candidates_weighed_; }

 private:
  struct Score {
    int unplaced;
    int gaps;
    bool BetterThan(const Score& other) const {
      return unplaced != other.unplaced ? unplaced < other.unplaced : gaps < other.gaps;
    }
  };
  // A block to place: the next block of a class lesson, or the longer half of it.
  struct Pending {
    int index;  // the class lesson, as BlockConflicts numbers it
    int n;
  };
  struct Candidate {
    Pending block;
    int slot;  // into BlockConflicts::OpenSlots
    WeekSlot at;
    int hours_after;  // hours unplaced once it is made
    int64_t waited;   // the waits of the hours taken out, less the block's own (see waited_)
  };

  void Prepare();
  void Resync();
  bool SearchClashes();
  bool Step();
  void CollectPending();
  std::optional<int> FewestAfter(bool with_tabu);
  std::optional<Candidate> Cheapest(bool with_tabu);
  bool Allowed(const Pending& block, const SlotOption& option, bool with_tabu);
  Candidate Weigh(const Pending& block, const SlotOption& option);
  static bool Cheaper(const Candidate& a, const Candidate& b);
  bool TryInTurn();
  bool Apply(const Candidate& candidate);
  void Record(const Candidate& candidate);
  void Perturb(int count);
  void TakenOut(const PlacedBlock& block, int64_t tenure);
  int64_t Tenure();
  void Relist(int index);
  void RefreshGaps(const CommonType& common);
  bool KeepIfBest();
  void RestoreState(const std::vector<PlacedBlock>& state);
  int TabuKey(int index, int d, int h) const;

  SchoolData& data_;
  RunControl& control_;
  PlacementRun run_;
  SearchPhase phase_{2, 2};
  std::mt19937_64 random_;
  std::optional<BlockConflicts> conflicts_;
  std::optional<CompletionOptions> options_;
  std::vector<Pending> pending_;     // this move's blocks to place
  std::vector<Candidate> refused_;   // this move's candidates the rules refused
  std::vector<PlacedBlock> in_way_;  // the blocks standing in a candidate's slots
  std::vector<int64_t> tabu_until_;  // by TabuKey: the move until which a return is tabu
  std::vector<int64_t> kept_until_;  // by class lesson index: the move until which it stays in
  std::vector<int> next_length_;     // by class lesson index: its next block, -1 until known
  std::vector<int> gaps_of_;         // by teacher No
  // By class lesson index: the moves it began with hours to place since the last return to the
  // best state.
  std::vector<int64_t> waited_;
  Score now_{0, 0};
  std::vector<int> incomplete_;    // the class lessons with hours to place, by index
  std::vector<PlacedBlock> best_;  // the result: fewest hours unplaced, then fewest gaps
  Score best_score_{0, 0};
  int64_t clash_moves_ = 0;
  int64_t moves_ = 0;
  int64_t candidates_weighed_ = 0;
};

}  // namespace orvanta
