#pragma once

// "Tamamla": a completion search that places the hours the automatic placement left, beside the
// three runs of the teacher timetable screen. It starts from the grids as they are (usually after
// "Otomat") and repeats one move: take an unplaced block of a class lesson and put it where it
// fits, or else where the fewest hours of movable blocks stand in the way, taking those out so
// that they become the blocks to place next (an ejection chain). A tabu on blocks just placed
// keeps the chain from undoing itself, and random choices among equally good moves spread it.
// A block that cannot be placed whole is split, for a divisible class lesson only, as the
// automatic placement splits it.
//
// When the chains have gone a long while without progress, the search goes back to its base (a
// state with as few hours unplaced as the best) and tries two larger moves there: a Kempe swap
// that brings a free hour of the class of an incomplete class lesson to a slot where the lesson
// is open, and else a rebuild that takes out a class's week (with one or two teachers' weeks or
// a second class) and places it again exactly, with the hours it lacks if it can, else as it
// was elsewhere. Neither loses an hour; what they leave is the new base.
//
// Under exactly the rules of the automatic placement's later passes and attempts, with the run
// values it derives (RulesHold, second pass): a block the search places breaks none of them.
// Fixed blocks, closed slots and class lessons without teachers are never touched. Every change
// goes through the block operations and the journal, so the invariants hold at every step.
//
// Anytime: it keeps the best state reached (fewest hours unplaced, then fewest teacher gaps) and
// always ends in it, whether it ends by itself (everything placed, or the move bound reached) or
// is stopped through the RunControl ("Durdur", a time limit). It never ends with more hours
// unplaced than it found. For the same data and seed the moves, and so the result, are the same
// (a stop only cuts the sequence short).
//
// Single-threaded; the data and the control must outlive the search. The control is asked for
// input before every move; LevelChanged reports the number of returns to the best state and
// BlockPlaced every new best state.

#include <cstdint>
#include <random>
#include <vector>

#include "data/school_data.h"
#include "engine/auto_placement.h"
#include "engine/block_set_placement.h"
#include "engine/kempe_swap.h"
#include "engine/placement_journal.h"
#include "engine/placement_rules.h"
#include "engine/run_control.h"

namespace orvanta {

class CompletionSearch {
 public:
  static constexpr int64_t kDefaultMoveBound = 5'000'000;

  CompletionSearch(SchoolData& data, RunControl& control);
  CompletionSearch(const CompletionSearch&) = delete;
  CompletionSearch& operator=(const CompletionSearch&) = delete;

  // "Tamamla". Ends with the result message of the automatic runs.
  RunResult Run(uint64_t seed, int64_t move_bound = kDefaultMoveBound);

  int64_t moves() const { return moves_; }

 private:
  struct Placed {
    int common_no;
    int d;
    int h;
    int n;
    bool operator==(const Placed&) const = default;
  };
  struct Score {
    int unplaced;
    int gaps;
    bool BetterThan(const Score& other) const {
      return unplaced != other.unplaced ? unplaced < other.unplaced : gaps < other.gaps;
    }
  };
  struct Candidate {
    int d;
    int h;
    double cost;
  };

  void Prepare();
  bool Move();
  // The classes and teachers whose blocks a rebuild takes out.
  struct Neighbourhood {
    std::vector<int> classes;
    std::vector<int> teachers;
  };

  bool Rebuild();
  Neighbourhood ChooseNeighbourhood(const CommonType& sought);
  void CollectNeighbourhood(const Neighbourhood& around, std::vector<Placed>& out,
                            std::vector<WantedBlock>& missing) const;
  std::vector<WantedBlock> WholeBlocks(const std::vector<WantedBlock>& again,
                                       const std::vector<WantedBlock>& missing);
  bool KempeMove();
  bool KempeTowards(const CommonType& sought, WeekSlot hole, WeekSlot target);
  const CommonType* RandomIncomplete();
  int RandomTeacherOfClass(int class_no);
  int RandomClassOfTeacher(int teacher_no);
  void AddMovableBlocks(const CommonType& common, std::vector<Placed>& blocks) const;
  bool PlaceSomewhere(const CommonType& common, int n);
  void CollectCandidates(const CommonType& common, int n, std::vector<Candidate>& candidates);
  bool CollectBlocksInWay(const CommonType& common, int n, int d, int h);
  bool MovableBlock(const Placed& block) const;
  bool TryCandidate(const CommonType& common, int n, const Candidate& candidate);
  int GapsAdded(const CommonType& common, int n, int d, int h) const;
  Score CurrentScore(bool with_gaps) const;
  std::vector<Placed> MovableBlocks() const;
  void RestoreState(const std::vector<Placed>& state);
  double Noise();

  SchoolData& data_;
  RunControl& control_;
  PlacementRun run_;
  SearchPhase phase_{2, 2};
  std::mt19937_64 random_;
  std::vector<int> incomplete_;  // class lessons with a teacher and hours to place
  std::vector<Placed> in_way_;   // the blocks standing in a candidate's slots
  std::vector<Candidate> candidates_;
  std::vector<int64_t> placed_at_move_;  // by class lesson No: the move that last placed it
  std::vector<int> ejections_;           // by class lesson No: how often its blocks were taken out
  std::vector<int> chain_;               // class lessons whose blocks the last moves took out
  std::vector<Placed> best_;             // the result: fewest hours unplaced, then fewest gaps
  std::vector<Placed> base_;  // where stalled chains go back to: as few unplaced, maybe more gaps
  Score best_score_{0, 0};
  int64_t moves_ = 0;
  int restarts_ = 0;
};

}  // namespace orvanta
