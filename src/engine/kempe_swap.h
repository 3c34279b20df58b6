#pragma once

// A Kempe-chain swap for the completion search: the lessons of two windows of equal length (a
// few hours of one day and as many of another) change places, each keeping its hours within the
// window, together with every lesson that would then clash with one of them, so that no class,
// teacher or room is in two places at once afterwards. Where every class's week is full, this is
// how a free hour of a class wanders to a slot where the hour it lacks can be placed.

#include <vector>

#include "data/school_data.h"
#include "engine/placement_journal.h"
#include "engine/placement_rules.h"

namespace orvanta {

struct WeekSlot {
  int d;
  int h;
};

// The windows' first hours are from and to, their length is length. Moves the seeds (class
// lesson Nos with a block at seed_hour of the first window's day) to the second window, and along
// with them the lessons of both windows that share a class, teacher or room with a lesson moving
// the other way. True when every one of them moved: each block lies wholly inside its window, is
// movable, is open at its new place and keeps the rules of the phase there; the changes go through
// the run's journal. False, with the grids and the journal as they were, when one cannot move or
// the chain grows beyond max_lessons. REQUIRES: the run's journal is active; the windows lie in
// the grid and do not overlap.
bool KempeSwap(SchoolData& data, PlacementRun& run, SearchPhase phase, WeekSlot from, WeekSlot to,
               int length, const std::vector<int>& seeds, int seed_hour, size_t max_lessons);

}  // namespace orvanta
