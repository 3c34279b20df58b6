/*
 * Builds one view per class lesson with TX above 0, holding its members' grids, grid ids shared
 * across lessons, and a per-day mask of the hours every member leaves movable; OpenSlots fills the
 * slot lists lazily, one length at a time. Each change told through BlockChanged or AllChanged
 * advances a single clock and stamps slots, lessons and grids. HoursInWay and ChangedSince compare
 * remembered stamps with these to decide whether an answer still holds. InWay reads the grids and
 * collects blocks through AddInWay, which ends the whole answer at the first block that may not be
 * moved.
 */
#include "engine/block_conflicts.h"

#include <algorithm>
#include <map>
#include <type_traits>

#include "engine/block_open_check.h"
#include "engine/class_lesson_members.h"
#include "engine/placement_rules.h"
#include "engine/placement_settings.h"

namespace orvanta {
namespace {

// Bits h .. h+n-1.
uint32_t HourBits(int h, int n) { return ((uint32_t{1} << n) - 1) << h; }

}  // namespace

BlockConflicts::BlockConflicts(const SchoolData& data)
    : data_(data), index_of_(kMaxRecords + 1, -1) {
  std::map<const cm_type*, int> grid_ids;
  for (const CommonType& common : data.commons) {
    // Skipped lessons get no view, so IndexOf answers -1 for them and BlockChanged stamps only
    // their slots.
    if (common.TX <= 0) continue;
    LessonView view{&common,
                    {},
                    {},
                    0,
                    {},
                    std::vector<std::vector<WeekSlot>>(kHours + 1),
                    std::vector<std::vector<Known>>(kHours + 1),
                    0};
    // All hours start set; the member visit below clears each hour where any member lacks Mv.
    for (int d = 1; d <= kDays; ++d) view.movable[d] = HourBits(1, kHours);
    VisitAllMembers(data, common, [&](const auto& member) {
      if (std::is_same_v<std::decay_t<decltype(member)>, ClssType>) ++view.class_grids;
      view.grids.push_back(&member.Cm);
      // emplace hands back the id already given when another lesson shares this grid, so distinct
      // grids get 0, 1, 2 in the order first met.
      view.grid_ids.push_back(
          grid_ids.emplace(&member.Cm, static_cast<int>(grid_ids.size())).first->second);
      for (int d = 1; d <= kDays; ++d) {
        for (int h = 1; h <= kHours; ++h) {
          if (!member.Mv(d, h)) view.movable[d] &= ~HourBits(h, 1);
        }
      }
      return true;
    });
    index_of_[common.No] = Count();
    lessons_.push_back(std::move(view));
  }
  lesson_changed_.assign(lessons_.size(), 0);
  grid_changed_.assign(grid_ids.size(), 0);
}

int BlockConflicts::IndexOf(int common_no) const {
  return common_no >= 1 && common_no <= kMaxRecords ? index_of_[common_no] : -1;
}

const std::vector<WeekSlot>& BlockConflicts::OpenSlots(int index, int n) {
  LessonView& view = lessons_[index];
  std::vector<WeekSlot>& slots = view.open_slots[n];
  // Bit n marks a length already worked out, so the list is filled once and later calls return the
  // same reference.
  if ((view.slots_known & HourBits(n, 1)) != 0) return slots;
  view.slots_known |= HourBits(n, 1);
  const CommonType& common = *view.common;
  for (int d = 1; d <= DaysInUse(data_); ++d) {
    const int first = std::max<int>(common.LC1(d), 1);
    const int last = std::min<int>(common.LC2(d), kHours);
    // Keeps the block inside the clamped span: with LC1 2, LC2 6 and n 3, starts 2, 3 and 4 are
    // tried.
    for (int h = first; h + n - 1 <= last; ++h) {
      if (BlockOpenAt(data_, common, n, d, h)) slots.push_back({d, h});
    }
  }
  // Stamps of 0 never beat all_changed_, which starts at 1, so the first HoursInWay for each slot
  // always works its answer out.
  view.known[n].assign(slots.size(), Known{});
  return slots;
}

int BlockConflicts::HoursInWay(int index, int n, size_t i) {
  const WeekSlot at = OpenSlots(index, n)[i];
  Known& known = lessons_[index].known[n][i];
  // An answer holds only when it is newer than the last global change, the lesson's last change
  // and the last change of every hour the block covers.
  bool current = known.at > all_changed_ && known.at > lesson_changed_[index];
  for (int k = 0; k < n && current; ++k) current = known.at > slot_changed_[at.d][at.h + k];
  if (current) return known.hours;
  known.at = ++clock_;
  known.hours = -1;
  known.out.clear();
  if (!InWay(index, n, at.d, at.h, in_way_)) return known.hours;
  int hours = 0;
  for (const PlacedBlock& block : in_way_) {
    // The block already stands exactly here, so the answer stays -1.
    if (block == PlacedBlock{Lesson(index).No, at.d, at.h, n}) return known.hours;
    hours += block.n;
    known.out.emplace_back(IndexOf(block.common_no), block.n);
  }
  known.hours = hours;
  return hours;
}

void BlockConflicts::BlockChanged(const PlacedBlock& block) {
  ++clock_;
  for (int k = 0; k < block.n && block.h + k <= kHours; ++k) {
    slot_changed_[block.d][block.h + k] = clock_;
  }
  const int index = IndexOf(block.common_no);
  if (index < 0) return;
  lesson_changed_[index] = clock_;
  // Stamping every member grid lets ChangedSince of any lesson sharing one of these grids see the
  // change.
  for (const int id : lessons_[index].grid_ids) grid_changed_[id] = clock_;
}

bool BlockConflicts::ChangedSince(int index, int64_t stamp) const {
  if (all_changed_ >= stamp || lesson_changed_[index] >= stamp) return true;
  const std::vector<int>& ids = lessons_[index].grid_ids;
  return std::any_of(ids.begin(), ids.end(), [&](int id) { return grid_changed_[id] >= stamp; });
}

bool BlockConflicts::InWay(int index, int n, int d, int h, std::vector<PlacedBlock>& in_way) const {
  in_way.clear();
  const LessonView& view = lessons_[index];
  const CommonType& common = *view.common;
  // When the day-spread rule refuses, every own block of day d is listed; LH(d, x) equal to x
  // marks its first hour.
  if (!DaySpreadHolds(data_, common, n, d, h)) {
    for (int x = 1; x <= kHours; ++x) {
      if (common.LH(d, x) == x && !AddInWay(common.No, d, x, in_way)) return false;
    }
  }
  for (const cm_type* grid : view.grids) {
    for (int k = 0; k < n; ++k) {
      const int other = (*grid)(d, h + k);
      if (other > 0 && !AddInWay(other, d, h + k, in_way)) return false;
    }
  }
  return true;
}

// The block of the class lesson that covers hour x of day d.
bool BlockConflicts::AddInWay(int common_no, int d, int x, std::vector<PlacedBlock>& in_way) const {
  const int index = IndexOf(common_no);
  if (index < 0) return false;
  const CommonType& common = *lessons_[index].common;
  // Every hour of one placed block yields the same PlacedBlock, which the duplicate checks below
  // rely on.
  const PlacedBlock block{common_no, d, common.LH(d, x), common.LT(d, x)};
  // The block of the hour before, or the same block in another member's grid, most often.
  if (!in_way.empty() && in_way.back() == block) return true;
  if (std::find(in_way.begin(), in_way.end(), block) != in_way.end()) return true;
  if (!Movable(index, d, block.h, block.n)) return false;
  in_way.push_back(block);
  return true;
}

bool BlockConflicts::Movable(int index, int d, int h, int n) const {
  // With h 3 and n 2 the mask holds bits 3 and 4, and both must be set for the day.
  if (h < 1 || n < 1 || h + n - 1 > kHours) return false;
  const uint32_t bits = HourBits(h, n);
  return (lessons_[index].movable[d] & bits) == bits;
}

std::vector<PlacedBlock> BlockConflicts::PlacedBlocks() const {
  std::vector<PlacedBlock> blocks;
  for (const LessonView& view : lessons_) {
    const CommonType& common = *view.common;
    if (common.Pt == 0) continue;
    for (int d = 1; d <= kDays; ++d) {
      if (common.LTP(d) == 0) continue;
      for (int h = 1; h <= kHours; ++h) {
        if (common.LH(d, h) == h && common.LD(d, h) == d && common.LT(d, h) > 0) {
          blocks.push_back({common.No, d, h, common.LT(d, h)});
        }
      }
    }
  }
  return blocks;
}

}  // namespace orvanta
