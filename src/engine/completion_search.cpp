#include "engine/completion_search.h"

#include <algorithm>
#include <type_traits>

#include "data/hour_totals.h"
#include "data/recount.h"
#include "engine/block_operations.h"
#include "engine/class_lesson_members.h"
#include "engine/gap_measures.h"
#include "engine/next_block_length.h"
#include "engine/placement_settings.h"
#include "engine/placement_tests.h"
#include "engine/run_values.h"

namespace orvanta {
namespace {

// Moves without a new best state before the search goes back to the best one.
constexpr int64_t kPatience = 3000;
// A block placed this few moves ago is costly to take out again, so a chain moves on.
constexpr int64_t kTabuTenure = 10;
constexpr double kTabuCost = 5.0;
// The cheapest candidates tried for one block before it is given up for this move.
constexpr size_t kTriedCandidates = 20;

bool SplitHourInBlock(const LessonType* lesson, int n, int h) {
  if (lesson == nullptr || lesson->Nl <= 0) return false;
  return h == lesson->Nl || (h < lesson->Nl && h + n - 1 > lesson->Nl);
}

// The day gaps of a teacher (free hours with Mv and Lm between two lessons) when hours
// from .. from+n-1 of day d are taken as lessons too (n = 0: as the day stands).
int DayGapsWith(const TeacherType& teacher, int d, int from, int n) {
  if (teacher.LTP(d) + n < 2 || teacher.LC1(d) <= 0) return 0;
  int gaps = 0;
  int pending = 0;
  bool after_lesson = false;
  for (int x = std::max(teacher.LC1(d), 1); x <= std::min(teacher.LC2(d), kHours); ++x) {
    if (teacher.Cm(d, x) > 0 || (x >= from && x < from + n)) {
      gaps += pending;
      pending = 0;
      after_lesson = true;
    } else if (after_lesson && teacher.Mv(d, x) && teacher.Lm(d, x)) {
      ++pending;
    }
  }
  return gaps;
}

}  // namespace

CompletionSearch::CompletionSearch(SchoolData& data, RunControl& control)
    : data_(data), control_(control) {}

void CompletionSearch::Prepare() {
  RecountAll(data_);
  DeriveRunValues(data_);
  run_.journal.SetActive(true);
  run_.journal.Reset();
  placed_at_move_.assign(kMaxRecords + 1, -kTabuTenure);
  ejections_.assign(kMaxRecords + 1, 0);
  chain_.clear();
  moves_ = 0;
  restarts_ = 0;
}

RunResult CompletionSearch::Run(uint64_t seed, int64_t move_bound) {
  random_.seed(seed);
  Prepare();
  control_.RunStarted();
  control_.LevelChanged(0);
  best_score_ = CurrentScore(/*with_gaps=*/true);
  best_ = MovableBlocks();
  int64_t since_best = 0;
  while (best_score_.unplaced > 0 && moves_ < move_bound) {
    if (control_.ProcessPendingInput() == RunCommand::kStop) break;
    ++moves_;
    run_.journal.Reset();
    Move();
    Score now = CurrentScore(/*with_gaps=*/false);
    if (now.unplaced <= best_score_.unplaced) now = CurrentScore(/*with_gaps=*/true);
    if (now.BetterThan(best_score_)) {
      best_score_ = now;
      best_ = MovableBlocks();
      since_best = 0;
      control_.BlockPlaced();
    } else if (++since_best >= kPatience) {
      RestoreBest();
      chain_.clear();
      since_best = 0;
      control_.LevelChanged(++restarts_);
    }
  }
  RestoreBest();
  RunResult result;
  result.remaining = ComputeHourTotals(data_).remaining();
  result.message = ResultMessage(result.remaining);
  return result;
}

bool CompletionSearch::Move() {
  incomplete_.clear();
  for (const CommonType& common : data_.commons) {
    if (common.TX > 0 && common.Pt < common.Wl) incomplete_.push_back(common.No);
  }
  if (incomplete_.empty()) return false;
  // The chain goes on with the blocks the last move took out, while they wait.
  int common_no = 0;
  while (!chain_.empty() && common_no == 0) {
    const CommonType* last = data_.commons.Find(chain_.back());
    chain_.pop_back();
    if (last != nullptr && last->Pt < last->Wl) common_no = last->No;
  }
  if (common_no == 0) common_no = incomplete_[random_() % incomplete_.size()];
  const CommonType* common = data_.commons.Find(common_no);
  const int n = NextBlockLength(*common);
  if (n <= 0 || n > kHours) return false;
  if (PlaceSomewhere(*common, n)) return true;
  // As the automatic placement splits: the longer half now, the rest as the next block.
  return common->Dv && n >= 2 && PlaceSomewhere(*common, n - n / 2);
}

bool CompletionSearch::PlaceSomewhere(const CommonType& common, int n) {
  CollectCandidates(common, n, candidates_);
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  const size_t tried = std::min(candidates_.size(), kTriedCandidates);
  for (size_t i = 0; i < tried; ++i) {
    if (TryCandidate(common, n, candidates_[i])) return true;
  }
  return false;
}

// Every slot where the block could stand once the movable blocks in its way were out, with its
// cost: below 1 where nothing is in the way (fewer new gaps first), else 1 + the hours in the
// way, dearer for blocks placed only a few moves ago; a little noise orders equal costs.
void CompletionSearch::CollectCandidates(const CommonType& common, int n,
                                         std::vector<Candidate>& candidates) {
  candidates.clear();
  for (int d = 1; d <= DaysInUse(data_); ++d) {
    const int first = common.LC1(d);
    const int last = std::min(common.LC2(d), kHours);
    if (first <= 0 || last <= 0 || last - first + 1 < n) continue;
    for (int h = first; h <= last - n + 1; ++h) {
      if (!OpenAt(common, n, d, h) || !CollectBlocksInWay(common, n, d, h)) continue;
      if (in_way_.empty()) {
        if (!RulesHold(data_, common, n, d, h, phase_)) continue;
        candidates.push_back({d, h, 0.1 * GapsAdded(common, n, d, h) + 0.05 * Noise()});
        continue;
      }
      double cost = 1.0 + Noise();
      for (const Placed& block : in_way_) {
        // Blocks taken out often are the hard ones: moving them again costs more.
        cost += block.n * (1.0 + 0.1 * ejections_[block.common_no]);
        if (moves_ - placed_at_move_[block.common_no] < kTabuTenure) cost += kTabuCost;
      }
      candidates.push_back({d, h, cost});
    }
  }
}

// The open test of the automatic placement's scan and try: the lesson's split hour and red
// hours, the class lesson's own first hour, every member open, no teacher mark and no class
// out-of-lesson activity.
bool CompletionSearch::OpenAt(const CommonType& common, int n, int d, int h) const {
  const LessonType* lesson = data_.lessons.Find(common.Le);
  if (SplitHourInBlock(lesson, n, h) || !common.Mv(d, h)) return false;
  for (int k = 0; k < n; ++k) {
    if (lesson != nullptr && !lesson->Pb(d, h + k)) return false;
  }
  if (!HoursOpen(data_, common.No, d, h, n)) return false;
  return VisitMembers(data_.classes, common.CN, common.CX, [&](const ClssType& clss) {
    for (int k = 0; k < n; ++k) {
      if (clss.Dd(d, h + k) > 0) return false;
    }
    return true;
  });
}

// Fills in_way_ with the distinct blocks in the members' slots, and with the class lesson's own
// blocks of the day when the day-spread rule would refuse the block beside them; false when one
// of them may not be moved.
bool CompletionSearch::CollectBlocksInWay(const CommonType& common, int n, int d, int h) {
  in_way_.clear();
  const auto add = [&](const Placed& block) {
    if (std::find(in_way_.begin(), in_way_.end(), block) != in_way_.end()) return true;
    if (!MovableBlock(block)) return false;
    in_way_.push_back(block);
    return true;
  };
  if (!DaySpreadHolds(data_, common, n, d, h)) {
    for (int x = 1; x <= kHours; ++x) {
      if (common.LH(d, x) == x && !add({common.No, d, x, common.LT(d, x)})) return false;
    }
  }
  return VisitAllMembers(data_, common, [&](const auto& member) {
    for (int k = 0; k < n; ++k) {
      const int other_no = member.Cm(d, h + k);
      if (other_no <= 0) continue;
      const CommonType* other = data_.commons.Find(other_no);
      if (other == nullptr || !add({other_no, d, other->LH(d, h + k), other->LT(d, h + k)})) {
        return false;
      }
    }
    return true;
  });
}

// Only blocks of class lessons with a teacher (the search places those again) that are not
// fixed.
bool CompletionSearch::MovableBlock(const Placed& block) const {
  const CommonType* common = data_.commons.Find(block.common_no);
  if (common == nullptr || common->TX <= 0 || block.h <= 0 || block.n <= 0) return false;
  return VisitAllMembers(data_, *common, [&](const auto& member) {
    for (int x = block.h; x < block.h + block.n && x <= kHours; ++x) {
      if (!member.Mv(block.d, x)) return false;
    }
    return true;
  });
}

bool CompletionSearch::TryCandidate(const CommonType& common, int n, const Candidate& candidate) {
  const int mark = run_.journal.Length();
  bool placed = CollectBlocksInWay(common, n, candidate.d, candidate.h);
  for (size_t i = 0; placed && i < in_way_.size(); ++i) {
    const Placed& block = in_way_[i];
    placed = RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n);
  }
  placed = placed && BlockFree(data_, common.No, candidate.d, candidate.h, n) &&
           RulesHold(data_, common, n, candidate.d, candidate.h, phase_) &&
           PlaceBlock(data_, run_, common.No, candidate.d, candidate.h, n);
  if (!placed) {
    JournalRollback(data_, run_, mark);
    return false;
  }
  placed_at_move_[common.No] = moves_;
  for (const Placed& block : in_way_) {
    ++ejections_[block.common_no];
    if (chain_.size() < kMaxRecords) chain_.push_back(block.common_no);
  }
  return true;
}

int CompletionSearch::GapsAdded(const CommonType& common, int n, int d, int h) const {
  int added = 0;
  VisitMembers(data_.teachers, common.TN, common.TX, [&](const TeacherType& teacher) {
    added += DayGapsWith(teacher, d, h, n) - DayGapsWith(teacher, d, 0, 0);
    return true;
  });
  return added;
}

CompletionSearch::Score CompletionSearch::CurrentScore(bool with_gaps) const {
  Score score{ComputeHourTotals(data_).remaining(), 0};
  if (with_gaps) {
    for (const TeacherType& teacher : data_.teachers) {
      score.gaps += GapCount(teacher, DaysInUse(data_));
    }
  }
  return score;
}

// The blocks of the class lessons with a teacher, in list, day and hour order.
std::vector<CompletionSearch::Placed> CompletionSearch::MovableBlocks() const {
  std::vector<Placed> blocks;
  for (const CommonType& common : data_.commons) {
    if (common.TX <= 0 || common.Pt == 0) continue;
    for (int d = 1; d <= kDays; ++d) {
      for (int h = 1; h <= kHours; ++h) {
        if (common.LH(d, h) == h && common.LD(d, h) == d && common.LT(d, h) > 0) {
          blocks.push_back({common.No, d, h, common.LT(d, h)});
        }
      }
    }
  }
  return blocks;
}

// Takes out the blocks the best state does not have, then places the ones it has; both through
// the journal. The best state was whole, so none of this can be refused.
void CompletionSearch::RestoreBest() {
  const std::vector<Placed> current = MovableBlocks();
  if (current == best_) return;
  run_.journal.Reset();
  const auto in = [](const std::vector<Placed>& blocks, const Placed& block) {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
  };
  for (const Placed& block : current) {
    if (!in(best_, block)) {
      static_cast<void>(RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n));
    }
  }
  for (const Placed& block : best_) {
    if (!in(current, block)) {
      static_cast<void>(PlaceBlock(data_, run_, block.common_no, block.d, block.h, block.n));
    }
  }
  run_.journal.Reset();
}

double CompletionSearch::Noise() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

}  // namespace orvanta
