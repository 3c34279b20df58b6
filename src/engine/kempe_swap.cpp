/*
 * Finds and carries out a swap of the blocks in two equal windows of a timetable. KempeChain
 * collects the blocks that must move. Grow seeds it, then treats moving_ as a work queue: for each
 * block it looks at every member's grid at the block's target hours, and Add records each block
 * found there as moving the opposite way. KempeSwap then takes every collected block out of its
 * source window and places each one at its target, checking it there. All edits go through the
 * run's journal, so one failure rolls the whole swap back.
 */
#include "engine/kempe_swap.h"

#include "data/class_lesson_members.h"
#include "engine/block_operations.h"
#include "engine/block_set_placement.h"
#include "engine/placement_tests.h"

namespace orvanta {
namespace {

// One block of the chain. offset is relative to either window's first hour: with windows at (2,3)
// and (4,5) and offset 1, From gives (2,4) and To gives (4,6).
struct Moving {
  int common_no;
  bool from_first;  // it leaves the first window for the second
  int offset;       // its first hour, counted from the window's first hour
  int n;
};

class KempeChain {
 public:
  KempeChain(const SchoolData& data, WeekSlot first, WeekSlot second, int length)
      : data_(data), windows_{first, second}, length_(length) {}

  // Adds the seeds and, in turn, every lesson one of them would clash with; false when one
  // cannot move or the chain is too long.
  bool Grow(const std::vector<int>& seeds, int seed_hour, size_t max_lessons) {
    for (const int seed : seeds) {
      if (!Add(seed, true, seed_hour)) return false;
    }
    // The loop runs by index because Add appends to moving_ during the walk, so blocks found later
    // are also expanded. The duplicate check in Add makes each block enter only once.
    for (size_t i = 0; i < moving_.size(); ++i) {
      if (moving_.size() > max_lessons) return false;
      // This is a copy, not a reference, because Add may grow moving_ while this entry is still in
      // use.
      const Moving lesson = moving_[i];
      const CommonType& common = *data_.commons.Find(lesson.common_no);
      const WeekSlot target = To(lesson);
      const bool ok = VisitAllMembers(data_, common, [&](const auto& member) {
        for (int k = 0; k < lesson.n; ++k) {
          const int other = member.Cm(target.d, target.h + k);
          // A lesson at the target hour of any member must leave that window for the opposite one.
          // target.h + k lies in the window that lesson would be vacating.
          if (other > 0 && !Add(other, !lesson.from_first, target.h + k)) return false;
        }
        return true;
      });
      if (!ok) return false;
    }
    return true;
  }

  const std::vector<Moving>& moving() const { return moving_; }
  WeekSlot From(const Moving& lesson) const { return At(lesson.from_first ? 0 : 1, lesson); }
  WeekSlot To(const Moving& lesson) const { return At(lesson.from_first ? 1 : 0, lesson); }

 private:
  WeekSlot At(int window, const Moving& lesson) const {
    return {windows_[window].d, windows_[window].h + lesson.offset};
  }

  // The block of the class lesson that covers hour h of the window the lesson leaves.
  bool Add(int common_no, bool from_first, int h) {
    const WeekSlot window = windows_[from_first ? 0 : 1];
    const CommonType* common = data_.commons.Find(common_no);
    // A missing class lesson, or one whose TX is not positive, stops the whole chain.
    if (common == nullptr || common->TX <= 0) return false;
    const int first = common->LH(window.d, h);
    const int n = common->LT(window.d, h);
    // A block already recorded with the same direction and offset counts as success. This keeps
    // chains that meet the same block through several members finite.
    for (const Moving& known : moving_) {
      if (known.common_no == common_no && known.from_first == from_first &&
          known.offset == first - window.h) {
        return true;
      }
    }
    // The block must lie wholly inside the window. With a window of hours 3..4 (length 2), a block
    // starting at 2, or one at 4 with length 2, is refused.
    if (first < window.h || first + n > window.h + length_ || n <= 0) return false;
    // The block moves only when every member has it movable at each of its hours.
    const bool movable = VisitAllMembers(data_, *common, [&](const auto& member) {
      for (int k = 0; k < n; ++k) {
        if (!member.Mv(window.d, first + k)) return false;
      }
      return true;
    });
    if (!movable) return false;
    moving_.push_back({common_no, from_first, first - window.h, n});
    return true;
  }

  const SchoolData& data_;
  WeekSlot windows_[2];
  int length_;
  std::vector<Moving> moving_;
};

}  // namespace

bool KempeSwap(SchoolData& data, PlacementRun& run, SearchPhase phase, WeekSlot from, WeekSlot to,
               int length, const std::vector<int>& seeds, int seed_hour, size_t max_lessons) {
  KempeChain chain(data, from, to, length);
  if (!chain.Grow(seeds, seed_hour, max_lessons)) return false;
  const int mark = run.journal.Length();
  bool moved = true;
  // All blocks are removed before any is placed. A block's target may be the source of another
  // chain member, and it has to be empty before the placement checks run.
  for (const Moving& lesson : chain.moving()) {
    const WeekSlot at = chain.From(lesson);
    moved = moved && RemoveBlock(data, run, lesson.common_no, at.d, at.h, lesson.n);
  }
  for (const Moving& lesson : chain.moving()) {
    if (!moved) break;
    const CommonType& common = *data.commons.Find(lesson.common_no);
    const WeekSlot at = chain.To(lesson);
    // Each target must lie within the class lesson's hours LC1..LC2 for that day. It must also be
    // open, free and keep the phase's rules. Once moved is false, the && skips every later check
    // and placement.
    moved = at.h >= common.LC1(at.d) && at.h + lesson.n - 1 <= common.LC2(at.d) &&
            BlockOpenAt(data, common, lesson.n, at.d, at.h) &&
            BlockFree(data, common.No, at.d, at.h, lesson.n) &&
            RulesHold(data, common, lesson.n, at.d, at.h, phase) &&
            PlaceBlock(data, run, common.No, at.d, at.h, lesson.n);
  }
  // This undoes every removal and placement since mark, leaving the grids and journal as they were
  // before the call.
  if (!moved) JournalRollback(data, run, mark);
  return moved;
}

}  // namespace orvanta
