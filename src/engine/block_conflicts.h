#pragma once

// What stands in the way of a block, for the completion search, answered from the members' grids
// without placing anything: the search weighs thousands of (block, slot) pairs for every move it
// makes, so the parts of the answer that never change while it runs (which slots a class lesson
// may take at all, which slots hold fixed blocks, whose grids to read) are worked out once.
//
// A slot is open to a block of n hours of a class lesson when the automatic placement's open test
// holds there (BlockOpenAt) and the block lies within the lesson's span of the day. A placed block
// is movable when its class lesson has a teacher and every member is open (Mv) in all its slots:
// fixed blocks and the blocks of class lessons without teachers are never moved.
//
// Reads the data it was made for, which must outlive it and keep its records (the search adds and
// removes none, and changes no Mv or Dd mark). HoursInWay remembers its answers until it is told
// (BlockChanged, AllChanged) that a block in their slots, or one of the class lesson's own
// blocks, was placed or taken out: a move changes a few slots, so most answers stay good.
// Single-threaded.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/school_data.h"
#include "engine/block_open_check.h"

namespace orvanta {

struct PlacedBlock {
  int common_no;
  int d;
  int h;
  int n;
  auto operator<=>(const PlacedBlock&) const = default;
};

class BlockConflicts {
 public:
  explicit BlockConflicts(const SchoolData& data);

  // The class lessons with a teacher (the ones the search places), in list order, numbered from 0.
  int Count() const { return static_cast<int>(lessons_.size()); }
  const CommonType& Lesson(int index) const { return *lessons_[index].common; }
  // -1 for a class lesson the search does not place.
  int IndexOf(int common_no) const;
  // The grids of the class lesson's members, numbered 0 .. GridCount() - 1 across all lessons.
  const std::vector<int>& GridIds(int index) const { return lessons_[index].grid_ids; }
  // The first this many of GridIds are the classes'.
  int ClassGridCount(int index) const { return lessons_[index].class_grids; }
  int GridCount() const { return static_cast<int>(grid_changed_.size()); }
  // Whether the block of n hours at (d, h) may be moved: every member is open (Mv) there.
  bool Movable(int index, int d, int h, int n) const;

  // The slots open to a block of n hours (1..18) of the class lesson, in day and hour order.
  // Worked out at the first call for each length; the reference stays valid while this lives.
  const std::vector<WeekSlot>& OpenSlots(int index, int n);

  // Fills in_way with the distinct placed blocks in the slots of a block of n hours at (d, h),
  // together with the class lesson's own blocks of day d when the day-spread rule would refuse
  // the block beside them; in_way is cleared first. False (in_way then incomplete) when one of
  // them may not be moved. REQUIRES: (d, h) is one of OpenSlots(index, n).
  bool InWay(int index, int n, int d, int h, std::vector<PlacedBlock>& in_way) const;

  // The hours of the blocks InWay finds for the i-th of OpenSlots(index, n); -1 when one of them
  // may not be moved, or when the block itself stands there already (a move that changes
  // nothing). Up to date only when every change of the grids since the last call was told.
  int HoursInWay(int index, int n, size_t i);
  // The blocks behind the last answer of HoursInWay for the same pair, as (class lesson index,
  // hours) pairs; meaningful only when that answer was not -1, until the next call.
  const std::vector<std::pair<int, int>>& OutInWay(int index, int n, size_t i) const {
    return lessons_[index].known[n][i].out;
  }
  // A block was placed or taken out.
  void BlockChanged(const PlacedBlock& block);
  // The grids may have changed anywhere.
  void AllChanged() { all_changed_ = ++clock_; }

  // A stamp later than every change told so far, for callers that remember answers of their own.
  int64_t Stamp() { return ++clock_; }
  // Whether a block of one of the class lesson's members (a class, teacher or room), or one of
  // its own blocks, was told changed since the stamp: what the rules and InWay see of the lesson
  // stays the same until then.
  bool ChangedSince(int index, int64_t stamp) const;

  // The placed blocks of the class lessons the search places, in lesson, day and hour order.
  std::vector<PlacedBlock> PlacedBlocks() const;

 private:
  struct Known {
    int64_t at = 0;  // the clock when it was worked out
    int hours = 0;
    std::vector<std::pair<int, int>> out;
  };
  struct LessonView {
    const CommonType* common;
    std::vector<const cm_type*> grids;  // every member's Cm
    std::vector<int> grid_ids;          // beside grids: numbers for grid_changed_
    int class_grids = 0;                // grids begins with the classes', this many
    uint32_t movable[kDays + 1] = {};   // by day: bit h set when every member has Mv(d, h)
    std::vector<std::vector<WeekSlot>> open_slots;  // by length, once worked out
    std::vector<std::vector<Known>> known;          // by length, beside open_slots
    uint32_t slots_known = 0;                       // bit n set when open_slots[n] is worked out
  };

  bool AddInWay(int common_no, int d, int x, std::vector<PlacedBlock>& in_way) const;

  const SchoolData& data_;
  std::vector<LessonView> lessons_;
  std::vector<int> index_of_;  // by class lesson No
  std::vector<PlacedBlock> in_way_;
  // The clock of the last change: by slot, by class lesson index, anywhere.
  int64_t clock_ = 1;
  std::array<std::array<int64_t, kHours + 1>, kDays + 1> slot_changed_{};
  std::vector<int64_t> lesson_changed_;
  std::vector<int64_t> grid_changed_;  // by grid id
  int64_t all_changed_ = 1;
};

}  // namespace orvanta
