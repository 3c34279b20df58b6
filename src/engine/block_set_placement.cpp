/*
 * Places a set of wanted blocks together by depth-first search. PlaceAll stores them as pending
 * with a node budget; Search picks the pending block with the fewest places that are free, open
 * and allowed by the rules, tries them in random order and recurses. Each placement goes into the
 * run's journal, so a failed branch rolls back to its mark and a failed PlaceAll leaves the grids
 * as found.
 */
#include "engine/block_set_placement.h"

#include <algorithm>

#include "data/class_lesson_members.h"
#include "engine/block_operations.h"
#include "engine/placement_settings.h"
#include "engine/placement_tests.h"

namespace orvanta {
namespace {

bool SplitHourInBlock(const LessonType* lesson, int n, int h) {
  if (lesson == nullptr || lesson->Nl <= 0) return false;
  return h == lesson->Nl || (h < lesson->Nl && h + n - 1 > lesson->Nl);
}

}  // namespace

bool BlockOpenAt(const SchoolData& data, const CommonType& common, int n, int d, int h) {
  const LessonType* lesson = data.lessons.Find(common.Le);
  if (SplitHourInBlock(lesson, n, h) || !common.Mv(d, h)) return false;
  for (int k = 0; k < n; ++k) {
    if (lesson != nullptr && !lesson->Pb(d, h + k)) return false;
  }
  if (!HoursOpen(data, common.No, d, h, n)) return false;
  return VisitMembers(data.classes, common.CN, common.CX, [&](const ClssType& clss) {
    for (int k = 0; k < n; ++k) {
      if (clss.Dd(d, h + k) > 0) return false;
    }
    return true;
  });
}

// LF lengths are taken in order while they fit the remaining Wl, and any rest becomes one last
// block: Wl 5 with LF 2, 2, 2 gives 2, 2, 1.
std::vector<int> UnplacedBlockLengths(const CommonType& common) {
  std::vector<int> lengths;
  int rest = common.Wl;
  for (int k = 1; k <= LFType::kSize && rest > 0; ++k) {
    const int n = common.LF(k);
    if (n > 0 && n <= rest) {
      lengths.push_back(n);
      rest -= n;
    }
  }
  if (rest > 0) lengths.push_back(rest);
  return lengths;
}

BlockSetPlacement::BlockSetPlacement(SchoolData& data, PlacementRun& run, SearchPhase phase,
                                     std::mt19937_64& random)
    : data_(data), run_(run), phase_(phase), random_(random) {}

bool BlockSetPlacement::PlaceAll(std::vector<WantedBlock> wanted, int64_t node_bound) {
  pending_ = std::move(wanted);
  nodes_left_ = node_bound;
  const int mark = run_.journal.Length();
  if (Search()) return true;
  JournalRollback(data_, run_, mark);
  return false;
}

// Fails as soon as one pending block has no place left, so a dead end is found one level early.
bool BlockSetPlacement::Search() {
  if (pending_.empty()) return true;
  std::vector<Place> places;
  std::vector<Place> fewest;
  size_t chosen = 0;
  for (size_t i = 0; i < pending_.size(); ++i) {
    FindPlaces(pending_[i], places);
    if (places.empty()) return false;
    // Ties keep the earlier block, and the places of the chosen one are kept in fewest.
    if (i == 0 || places.size() < fewest.size()) {
      fewest.swap(places);
      chosen = i;
    }
  }
  const WantedBlock block = pending_[chosen];
  // Swap-remove, so the order of pending_ changes.
  pending_[chosen] = pending_.back();
  pending_.pop_back();
  std::shuffle(fewest.begin(), fewest.end(), random_);
  for (const Place& place : fewest) {
    // Each place tried costs one node; once the budget runs out the search fails up the whole
    // chain.
    if (--nodes_left_ < 0) break;
    const int mark = run_.journal.Length();
    if (!PlaceBlock(data_, run_, block.common_no, place.d, place.h, block.n)) continue;
    if (Search()) return true;
    JournalRollback(data_, run_, mark);
  }
  // Restores the block so the caller's loop sees the same set of pending blocks, possibly in
  // another order.
  pending_.push_back(block);
  return false;
}

void BlockSetPlacement::FindPlaces(const WantedBlock& block, std::vector<Place>& places) const {
  places.clear();
  const CommonType* common = data_.commons.Find(block.common_no);
  if (common == nullptr) return;
  for (int d = 1; d <= DaysInUse(data_); ++d) {
    const int first = common->LC1(d);
    const int last = std::min(common->LC2(d), kHours);
    if (first <= 0 || last <= 0) continue;
    for (int h = first; h <= last - block.n + 1; ++h) {
      if (BlockFree(data_, common->No, d, h, block.n) &&
          BlockOpenAt(data_, *common, block.n, d, h) &&
          RulesHold(data_, *common, block.n, d, h, phase_)) {
        places.push_back({d, h});
      }
    }
  }
}

}  // namespace orvanta
