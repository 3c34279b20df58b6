#include "engine/completion_search.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <type_traits>

#include "data/hour_totals.h"
#include "data/recount.h"
#include "engine/block_operations.h"
#include "engine/block_set_placement.h"
#include "engine/class_lesson_members.h"
#include "engine/gap_measures.h"
#include "engine/kempe_swap.h"
#include "engine/next_block_length.h"
#include "engine/placement_settings.h"
#include "engine/placement_tests.h"
#include "engine/run_values.h"

namespace orvanta {
namespace {

// Moves of the chains without a new best state before the search goes back to its base.
constexpr int64_t kPatience = 500;
// Moves of the chains after a rebuild that found nothing better, before the next one.
constexpr int64_t kChainBurst = 100;
// A block placed this few moves ago is costly to take out again, so a chain moves on.
constexpr int64_t kTabuTenure = 10;
constexpr double kTabuCost = 5.0;
// The cheapest candidates tried for one block before it is given up for this move.
constexpr size_t kTriedCandidates = 20;
// The most lessons one Kempe swap moves, and its longest window.
constexpr size_t kKempeLessons = 40;
constexpr int kKempeWindow = 3;
// The blocks one rebuild may place while it searches.
constexpr int64_t kRebuildNodes = 1000;
// The kinds of neighbourhood a rebuild takes out (see Rebuild).
constexpr int kRebuildKinds = 4;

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
  best_ = base_ = MovableBlocks();
  int64_t since_best = 0;
  while (best_score_.unplaced > 0 && moves_ < move_bound) {
    if (control_.ProcessPendingInput() == RunCommand::kStop) break;
    ++moves_;
    run_.journal.Reset();
    // The chains have stalled: from the base, a Kempe swap or a rebuild of a class's week.
    const bool stalled = since_best >= kPatience;
    if (stalled) {
      RestoreState(base_);
      chain_.clear();
      if (!KempeMove()) Rebuild();
    } else {
      Move();
    }
    Score now = CurrentScore(/*with_gaps=*/false);
    if (now.unplaced <= best_score_.unplaced) now = CurrentScore(/*with_gaps=*/true);
    if (now.BetterThan(best_score_)) {
      best_score_ = now;
      best_ = base_ = MovableBlocks();
      since_best = 0;
      control_.BlockPlaced();
    } else if (stalled) {
      // Neither loses an hour: the state they leave is the new base of the chains, even with
      // more gaps, while the best state stays the result.
      base_ = MovableBlocks();
      since_best = kPatience - kChainBurst;
      control_.LevelChanged(++restarts_);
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

// Takes out the movable blocks of a neighbourhood of an incomplete class lesson: one of its
// classes, with one of its teachers, two teachers, or the teacher and a second class of that
// teacher. Places them again exactly, with everything the class lessons involved lack, or with
// the block sought at least, or else as they were elsewhere; if none works, puts them back.
bool CompletionSearch::Rebuild() {
  const CommonType* sought = RandomIncomplete();
  if (sought == nullptr || sought->CX <= 0) return false;
  // Measured before anything is taken out: the blocks taken out come back with their lengths.
  const WantedBlock sought_block{sought->No, NextBlockLength(*sought)};
  const Neighbourhood around = ChooseNeighbourhood(*sought);
  std::vector<Placed> out;
  std::vector<WantedBlock> missing;
  CollectNeighbourhood(around, out, missing);
  const int mark = run_.journal.Length();
  std::vector<WantedBlock> again;  // the blocks taken out, as they were
  for (const Placed& block : out) {
    if (!RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n)) {
      JournalRollback(data_, run_, mark);
      return false;
    }
    again.push_back({block.common_no, block.n});
  }
  std::vector<WantedBlock> with_sought = again;
  with_sought.push_back(sought_block);
  BlockSetPlacement placement(data_, run_, phase_, random_);
  if (placement.PlaceAll(WholeBlocks(again, missing), kRebuildNodes) ||
      placement.PlaceAll(with_sought, kRebuildNodes) || placement.PlaceAll(again, kRebuildNodes)) {
    chain_.clear();
    return true;
  }
  JournalRollback(data_, run_, mark);
  return false;
}

CompletionSearch::Neighbourhood CompletionSearch::ChooseNeighbourhood(const CommonType& sought) {
  const int class_no = sought.CN(1 + static_cast<int>(random_() % MemberCount(sought.CX)));
  const int teacher_no = sought.TN(1 + static_cast<int>(random_() % MemberCount(sought.TX)));
  Neighbourhood around{{class_no}, {}};
  const int kind = static_cast<int>(random_() % kRebuildKinds);
  if (kind >= 1) around.teachers.push_back(teacher_no);
  const int other = kind == 2   ? RandomTeacherOfClass(class_no)
                    : kind == 3 ? RandomClassOfTeacher(teacher_no)
                                : 0;
  if (other > 0) (kind == 2 ? around.teachers : around.classes).push_back(other);
  return around;
}

// The movable blocks of the neighbourhood's class lessons, and the blocks its classes' class
// lessons lack: the next one of a class lesson with hours placed, all of one with none.
void CompletionSearch::CollectNeighbourhood(const Neighbourhood& around, std::vector<Placed>& out,
                                            std::vector<WantedBlock>& missing) const {
  const auto any_of = [](const std::vector<int>& nos, const ANType& members, int32_t count) {
    return std::any_of(nos.begin(), nos.end(),
                       [&](int no) { return IsMember(members, count, no); });
  };
  for (const CommonType& common : data_.commons) {
    if (common.TX <= 0) continue;
    const bool in_class = any_of(around.classes, common.CN, common.CX);
    if (in_class || any_of(around.teachers, common.TN, common.TX)) AddMovableBlocks(common, out);
    if (!in_class || common.Pt >= common.Wl) continue;
    if (common.Pt > 0) {
      missing.push_back({common.No, NextBlockLength(common)});
    } else {
      for (const int n : UnplacedBlockLengths(common)) missing.push_back({common.No, n});
    }
  }
}

// Everything the class lessons involved lack, once their blocks are out; a class lesson taken
// out whole comes back in the blocks of its form, which a split may have broken.
std::vector<WantedBlock> CompletionSearch::WholeBlocks(const std::vector<WantedBlock>& again,
                                                       const std::vector<WantedBlock>& missing) {
  std::vector<int> involved;
  for (const auto* list : {&again, &missing}) {
    for (const WantedBlock& block : *list) involved.push_back(block.common_no);
  }
  std::sort(involved.begin(), involved.end());
  involved.erase(std::unique(involved.begin(), involved.end()), involved.end());
  std::vector<WantedBlock> whole;
  for (const int no : involved) {
    const CommonType& common = *data_.commons.Find(no);
    if (common.Pt == 0) {
      for (const int n : UnplacedBlockLengths(common)) whole.push_back({no, n});
      continue;
    }
    for (const auto* list : {&again, &missing}) {
      for (const WantedBlock& block : *list) {
        if (block.common_no == no) whole.push_back(block);
      }
    }
  }
  return whole;
}

// Looks for a slot for the next hour of an incomplete class lesson by Kempe swaps that bring a
// free hour of one of its classes there.
bool CompletionSearch::KempeMove() {
  const CommonType* sought = RandomIncomplete();
  if (sought == nullptr || sought->CX <= 0 || NextBlockLength(*sought) != 1) return false;
  const ClssType& clss =
      *data_.classes.Find(sought->CN(1 + static_cast<int>(random_() % MemberCount(sought->CX))));
  std::vector<WeekSlot> holes;
  std::vector<WeekSlot> targets;
  for (int d = 1; d <= DaysInUse(data_); ++d) {
    for (int h = std::max<int>(clss.LC1(d), 1); h <= std::min<int>(clss.LC2(d), kHours); ++h) {
      if (clss.Cm(d, h) == 0 && clss.Mv(d, h) && clss.Dd(d, h) <= 0) holes.push_back({d, h});
    }
    for (int h = std::max<int>(sought->LC1(d), 1); h <= std::min<int>(sought->LC2(d), kHours);
         ++h) {
      if (BlockOpenAt(data_, *sought, 1, d, h)) targets.push_back({d, h});
    }
  }
  if (holes.empty()) return false;
  const WeekSlot hole = holes[random_() % holes.size()];
  std::shuffle(targets.begin(), targets.end(), random_);
  for (const WeekSlot& target : targets) {
    if (KempeTowards(*sought, hole, target)) return true;
  }
  return false;
}

// One Kempe swap between windows of one to three hours with the target and the hole at the same
// place in them, taking the sought lesson's members' lessons at the target away; then the hour
// itself. False, with the grids as they were, when either fails.
bool CompletionSearch::KempeTowards(const CommonType& sought, WeekSlot hole, WeekSlot target) {
  const int length = 1 + static_cast<int>(random_() % kKempeWindow);
  const int offset = static_cast<int>(random_() % length);
  const WeekSlot from{target.d, target.h - offset};
  const WeekSlot to{hole.d, hole.h - offset};
  const auto in_day = [length](WeekSlot window) {
    return window.h >= 1 && window.h + length - 1 <= kHours;
  };
  if (!in_day(from) || !in_day(to)) return false;
  if (from.d == to.d && std::abs(from.h - to.h) < length) return false;
  std::vector<int> seeds;
  VisitAllMembers(data_, sought, [&](const auto& member) {
    const int other = member.Cm(target.d, target.h);
    if (other > 0 && std::find(seeds.begin(), seeds.end(), other) == seeds.end()) {
      seeds.push_back(other);
    }
    return true;
  });
  const int mark = run_.journal.Length();
  if (KempeSwap(data_, run_, phase_, from, to, length, seeds, target.h, kKempeLessons) &&
      BlockFree(data_, sought.No, target.d, target.h, 1) &&
      RulesHold(data_, sought, 1, target.d, target.h, phase_) &&
      PlaceBlock(data_, run_, sought.No, target.d, target.h, 1)) {
    return true;
  }
  JournalRollback(data_, run_, mark);
  return false;
}

int CompletionSearch::RandomTeacherOfClass(int class_no) {
  std::vector<int> teachers;
  for (const CommonType& common : data_.commons) {
    if (!IsMember(common.CN, common.CX, class_no)) continue;
    for (int i = 1; i <= MemberCount(common.TX); ++i) teachers.push_back(common.TN(i));
  }
  return teachers.empty() ? 0 : teachers[random_() % teachers.size()];
}

int CompletionSearch::RandomClassOfTeacher(int teacher_no) {
  std::vector<int> classes;
  for (const CommonType& common : data_.commons) {
    if (!IsMember(common.TN, common.TX, teacher_no)) continue;
    for (int i = 1; i <= MemberCount(common.CX); ++i) classes.push_back(common.CN(i));
  }
  return classes.empty() ? 0 : classes[random_() % classes.size()];
}

const CommonType* CompletionSearch::RandomIncomplete() {
  incomplete_.clear();
  for (const CommonType& common : data_.commons) {
    if (common.TX > 0 && common.Pt < common.Wl) incomplete_.push_back(common.No);
  }
  if (incomplete_.empty()) return nullptr;
  return data_.commons.Find(incomplete_[random_() % incomplete_.size()]);
}

void CompletionSearch::AddMovableBlocks(const CommonType& common,
                                        std::vector<Placed>& blocks) const {
  for (int d = 1; d <= kDays && common.Pt > 0; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      const Placed block{common.No, d, h, common.LT(d, h)};
      if (common.LH(d, h) != h || block.n <= 0 || !MovableBlock(block)) continue;
      if (std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
    }
  }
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
      if (!BlockOpenAt(data_, common, n, d, h) || !CollectBlocksInWay(common, n, d, h)) continue;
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

// Takes out the blocks the state does not have, then places the ones it has; both through the
// journal. The state was whole, so none of this can be refused.
void CompletionSearch::RestoreState(const std::vector<Placed>& state) {
  const std::vector<Placed> current = MovableBlocks();
  if (current == state) return;
  run_.journal.Reset();
  const auto in = [](const std::vector<Placed>& blocks, const Placed& block) {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
  };
  for (const Placed& block : current) {
    if (!in(state, block)) {
      static_cast<void>(RemoveBlock(data_, run_, block.common_no, block.d, block.h, block.n));
    }
  }
  for (const Placed& block : state) {
    if (!in(current, block)) {
      static_cast<void>(PlaceBlock(data_, run_, block.common_no, block.d, block.h, block.n));
    }
  }
  run_.journal.Reset();
}

double CompletionSearch::Noise() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

}  // namespace orvanta
