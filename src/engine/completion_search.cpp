#include "engine/completion_search.h"

#include <algorithm>
#include <iterator>

#include "data/hour_totals.h"
#include "data/recount.h"
#include "engine/block_operations.h"
#include "engine/clash_search.h"
#include "engine/class_lesson_members.h"
#include "engine/gap_measures.h"
#include "engine/next_block_length.h"
#include "engine/placement_settings.h"
#include "engine/placement_tests.h"
#include "engine/run_values.h"

namespace orvanta {
namespace {

// The tabu tenure of a slot a block was taken out of: this share of the class lessons with hours
// to place, plus a random 0 .. kTenureSpread - 1 moves.
constexpr double kTenurePerIncomplete = 0.6;
constexpr uint64_t kTenureSpread = 10;
// Moves for which a class lesson just placed may not be taken out again, so that the next moves
// do not simply undo the last ones.
constexpr int64_t kKeepTenure = 5;
// Moves without a new best state before the search goes back to the best state and goes on
// from there: the chains drift away from it, and on a nearly complete week the few hours left
// are found near it.
constexpr int64_t kPatience = 4000;
// At each return to the best state, the blocks in the way of this many slots open to incomplete
// class lessons are taken out, one slot more at every return without a new best state, so that
// the search leaves the best state's basin by a different way each time.
constexpr int kKickFirst = 1;
constexpr int kKickLast = 4;

}  // namespace

CompletionSearch::CompletionSearch(SchoolData& data, RunControl& control)
    : data_(data), control_(control) {}

void CompletionSearch::Prepare() {
  RecountAll(data_);
  DeriveRunValues(data_);
  run_.journal.SetActive(true);
  run_.journal.Reset();
  conflicts_.emplace(data_);
  options_.emplace(data_, *conflicts_, phase_);
  tabu_until_.assign(static_cast<size_t>(conflicts_->Count()) * kDays * kHours, 0);
  kept_until_.assign(conflicts_->Count(), 0);
  Resync();
  moves_ = 0;
  clash_moves_ = 0;
  candidates_weighed_ = 0;
}

// The score and the next block lengths, worked out afresh.
void CompletionSearch::Resync() {
  conflicts_->AllChanged();
  waited_.assign(conflicts_->Count(), 0);
  gaps_of_.assign(kMaxRecords + 1, 0);
  next_length_.assign(conflicts_->Count(), -1);
  now_ = {0, 0};
  incomplete_.clear();
  for (int i = 0; i < conflicts_->Count(); ++i) {
    const CommonType& common = conflicts_->Lesson(i);
    now_.unplaced += std::max(common.Wl - common.Pt, 0);
    if (common.Pt < common.Wl) incomplete_.push_back(i);
  }
  for (const TeacherType& teacher : data_.teachers) {
    gaps_of_[teacher.No] = GapCount(teacher, DaysInUse(data_));
    now_.gaps += gaps_of_[teacher.No];
  }
}

RunResult CompletionSearch::Run(uint64_t seed, int64_t move_bound) {
  random_.seed(seed);
  Prepare();
  control_.RunStarted();
  control_.LevelChanged(0);
  best_score_ = now_;
  best_ = conflicts_->PlacedBlocks();
  const bool stopped = best_score_.unplaced > 0 && !SearchClashes();
  int64_t since_best = 0;
  int returns = 0;
  int kick = kKickFirst;
  while (!stopped && best_score_.unplaced > 0 && moves_ < move_bound) {
    if (control_.ProcessPendingInput() == RunCommand::kStop) break;
    ++moves_;
    run_.journal.Reset();
    if (since_best >= kPatience) {
      RestoreState(best_);
      Resync();
      Perturb(kick);
      kick = std::min(kick + 1, kKickLast);
      since_best = 0;
      control_.LevelChanged(++returns);
    }
    if (!Step()) break;
    if (KeepIfBest()) {
      since_best = 0;
      kick = kKickFirst;
    } else {
      ++since_best;
    }
  }
  RestoreState(best_);
  RunResult result;
  result.remaining = ComputeHourTotals(data_).remaining();
  result.message = ResultMessage(result.remaining);
  return result;
}

// The first phase: the clash search, from the grids as they are. The one-block moves go on from
// its result when it placed more, else from the grids as they were. False when it was stopped.
bool CompletionSearch::SearchClashes() {
  ClashSearch clashes(data_, run_, *conflicts_, phase_);
  run_.journal.Reset();
  const bool placed_more = clashes.Run(random_, control_);
  clash_moves_ = clashes.moves();
  run_.journal.Reset();
  if (placed_more) {
    Resync();
    KeepIfBest();
  }
  return !clashes.stopped();
}

// Makes the cheapest move that the rules allow, a tabu one only when no other is left. False
// when no move can be made at all.
bool CompletionSearch::Step() {
  CollectPending();
  return TryInTurn();
}

void CompletionSearch::CollectPending() {
  pending_.clear();
  refused_.clear();
  for (const int i : incomplete_) {
    const CommonType& common = conflicts_->Lesson(i);
    ++waited_[i];
    if (next_length_[i] < 0) next_length_[i] = NextBlockLength(common);
    const int n = next_length_[i];
    if (n <= 0 || n > kHours) continue;
    pending_.push_back({i, n});
    // As the automatic placement splits: the longer half now, the rest as the next block.
    if (common.Dv && n >= 2) pending_.push_back({i, n - n / 2});
  }
  for (const Pending& block : pending_) {
    candidates_weighed_ += static_cast<int64_t>(conflicts_->OpenSlots(block.index, block.n).size());
  }
}

bool CompletionSearch::TryInTurn() {
  for (const bool with_tabu : {false, true}) {
    while (const std::optional<Candidate> chosen = Cheapest(with_tabu)) {
      if (Apply(*chosen)) {
        Record(*chosen);
        return true;
      }
      refused_.push_back(*chosen);
    }
  }
  return false;
}

// The fewest hours unplaced that an allowed move leaves: the head of each block's options, past
// the ones not allowed.
std::optional<int> CompletionSearch::FewestAfter(bool with_tabu) {
  std::optional<int> fewest;
  for (const Pending& block : pending_) {
    for (const SlotOption& option : options_->Of(block.index, block.n)) {
      const int after = now_.unplaced + option.hours_out - block.n;
      if (fewest && after >= *fewest) break;
      if (Allowed(block, option, with_tabu)) {
        fewest = after;
        break;
      }
    }
  }
  return fewest;
}

// The cheapest allowed candidate: of the ones leaving the fewest hours unplaced, the one that
// Cheaper prefers; equally cheap ones are chosen between at random.
std::optional<CompletionSearch::Candidate> CompletionSearch::Cheapest(bool with_tabu) {
  const std::optional<int> fewest = FewestAfter(with_tabu);
  if (!fewest) return std::nullopt;
  std::optional<Candidate> chosen;
  uint64_t ties = 0;
  for (const Pending& block : pending_) {
    for (const SlotOption& option : options_->Of(block.index, block.n)) {
      if (now_.unplaced + option.hours_out - block.n > *fewest) break;
      if (!Allowed(block, option, with_tabu)) continue;
      const Candidate candidate = Weigh(block, option);
      if (!chosen || Cheaper(candidate, *chosen)) {
        chosen = candidate;
        ties = 1;
      } else if (!Cheaper(*chosen, candidate) && random_() % ++ties == 0) {
        chosen = candidate;
      }
    }
  }
  return chosen;
}

// Not refused this move, and not tabu unless with_tabu: a slot the block's class lesson was
// taken out of lately is tabu unless the move leaves fewer hours unplaced than the best state.
bool CompletionSearch::Allowed(const Pending& block, const SlotOption& option, bool with_tabu) {
  for (const Candidate& refused : refused_) {
    if (refused.block.index == block.index && refused.block.n == block.n &&
        refused.slot == option.slot) {
      return false;
    }
  }
  if (with_tabu || now_.unplaced + option.hours_out - block.n < best_score_.unplaced) return true;
  const WeekSlot at = conflicts_->OpenSlots(block.index, block.n)[option.slot];
  if (tabu_until_[TabuKey(block.index, at.d, at.h)] > moves_) return false;
  for (const auto& [other, hours] : conflicts_->OutInWay(block.index, block.n, option.slot)) {
    if (kept_until_[other] > moves_) return false;
  }
  return true;
}

CompletionSearch::Candidate CompletionSearch::Weigh(const Pending& block,
                                                    const SlotOption& option) {
  int64_t waited = -waited_[block.index] * block.n;
  for (const auto& [other, hours] : conflicts_->OutInWay(block.index, block.n, option.slot)) {
    waited += waited_[other] * hours;
  }
  return {block, option.slot, conflicts_->OpenSlots(block.index, block.n)[option.slot],
          now_.unplaced + option.hours_out - block.n, waited};
}

// Fewer hours unplaced after it; then hours taken out that waited less (see waited_).
bool CompletionSearch::Cheaper(const Candidate& a, const Candidate& b) {
  return a.hours_after != b.hours_after ? a.hours_after < b.hours_after : a.waited < b.waited;
}

// Takes the blocks in the way out and places the block, when the rules allow it then; else
// leaves the grids and the journal as they were.
bool CompletionSearch::Apply(const Candidate& candidate) {
  const Pending block = candidate.block;
  const CommonType& common = conflicts_->Lesson(block.index);
  const WeekSlot at = candidate.at;
  const int mark = run_.journal.Length();
  bool placed = conflicts_->InWay(block.index, block.n, at.d, at.h, in_way_);
  for (size_t i = 0; placed && i < in_way_.size(); ++i) {
    const PlacedBlock& block = in_way_[i];
    placed = RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n);
  }
  placed = placed && BlockFree(data_, common.No, at.d, at.h, block.n) &&
           RulesHold(data_, common, block.n, at.d, at.h, phase_) &&
           PlaceBlock(data_, run_, common.No, at.d, at.h, block.n);
  if (!placed) JournalRollback(data_, run_, mark);
  return placed;
}

// After a move: the slots the blocks in the way left are tabu to them for a while, and the
// score and the remembered conflicts follow the change.
void CompletionSearch::Record(const Candidate& candidate) {
  const int64_t tenure = Tenure();
  for (const PlacedBlock& block : in_way_) TakenOut(block, tenure);
  const CommonType& common = conflicts_->Lesson(candidate.block.index);
  conflicts_->BlockChanged({common.No, candidate.at.d, candidate.at.h, candidate.block.n});
  next_length_[candidate.block.index] = -1;
  kept_until_[candidate.block.index] = moves_ + kKeepTenure;
  Relist(candidate.block.index);
  RefreshGaps(common);
  now_.unplaced = candidate.hours_after;
}

int64_t CompletionSearch::Tenure() {
  return static_cast<int64_t>(kTenurePerIncomplete * incomplete_.size()) +
         static_cast<int64_t>(random_() % kTenureSpread);
}

// The slot a block left is tabu to it for a while.
void CompletionSearch::TakenOut(const PlacedBlock& block, int64_t tenure) {
  const int index = conflicts_->IndexOf(block.common_no);
  tabu_until_[TabuKey(index, block.d, block.h)] = moves_ + tenure;
  next_length_[index] = -1;
  Relist(index);
  conflicts_->BlockChanged(block);
  RefreshGaps(conflicts_->Lesson(index));
}

// Takes out count times the blocks in the way of a random slot open to the next block of a
// random class lesson left incomplete: room where a hard block could go.
void CompletionSearch::Perturb(int count) {
  const int64_t tenure = Tenure();
  for (int k = 0; k < count && !incomplete_.empty(); ++k) {
    const int index = incomplete_[random_() % incomplete_.size()];
    const int n = NextBlockLength(conflicts_->Lesson(index));
    if (n <= 0 || n > kHours) continue;
    const std::vector<WeekSlot>& slots = conflicts_->OpenSlots(index, n);
    if (slots.empty()) continue;
    const WeekSlot at = slots[random_() % slots.size()];
    if (!conflicts_->InWay(index, n, at.d, at.h, in_way_)) continue;
    for (const PlacedBlock& block : in_way_) {
      if (!RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n)) continue;
      TakenOut(block, tenure);
      now_.unplaced += block.n;
    }
  }
}

void CompletionSearch::Relist(int index) {
  const CommonType& common = conflicts_->Lesson(index);
  const auto listed = std::find(incomplete_.begin(), incomplete_.end(), index);
  if (common.Pt < common.Wl && listed == incomplete_.end()) incomplete_.push_back(index);
  if (common.Pt >= common.Wl && listed != incomplete_.end()) incomplete_.erase(listed);
}

void CompletionSearch::RefreshGaps(const CommonType& common) {
  VisitMembers(data_.teachers, common.TN, common.TX, [&](const TeacherType& teacher) {
    const int gaps = GapCount(teacher, DaysInUse(data_));
    now_.gaps += gaps - gaps_of_[teacher.No];
    gaps_of_[teacher.No] = gaps;
    return true;
  });
}

bool CompletionSearch::KeepIfBest() {
  if (!now_.BetterThan(best_score_)) return false;
  best_score_ = now_;
  best_ = conflicts_->PlacedBlocks();
  control_.BlockPlaced();
  return true;
}

// Takes out the blocks the state does not have, then places the ones it has; both through the
// journal. The state was whole, so none of this can be refused.
void CompletionSearch::RestoreState(const std::vector<PlacedBlock>& state) {
  std::vector<PlacedBlock> current = conflicts_->PlacedBlocks();
  std::vector<PlacedBlock> wanted = state;
  std::sort(current.begin(), current.end());
  std::sort(wanted.begin(), wanted.end());
  std::vector<PlacedBlock> out;
  std::vector<PlacedBlock> in;
  std::set_difference(current.begin(), current.end(), wanted.begin(), wanted.end(),
                      std::back_inserter(out));
  std::set_difference(wanted.begin(), wanted.end(), current.begin(), current.end(),
                      std::back_inserter(in));
  run_.journal.Reset();
  for (const PlacedBlock& block : out) {
    static_cast<void>(RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n));
  }
  for (const PlacedBlock& block : in) {
    static_cast<void>(PlaceBlock(data_, run_, block.common_no, block.d, block.h, block.n));
  }
  run_.journal.Reset();
}

int CompletionSearch::TabuKey(int index, int d, int h) const {
  return (index * kDays + (d - 1)) * kHours + (h - 1);
}

}  // namespace orvanta
