#pragma once

// Exact re-placement for the completion search: a small set of blocks (usually a class's whole
// week, the blocks it still lacks among them) goes into the grids all together or not at all.
// A depth-first search always goes on with the block that has the fewest places left, tries its
// places in a random order and undoes through the journal what led nowhere; a bound on the
// blocks it places keeps one call short.
//
// A place passes the open test of the automatic placement (BlockOpenAt), is free (BlockFree) and
// keeps the rules of the given phase (RulesHold), judged when the block is placed, as the
// automatic placement judges it.

#include <cstdint>
#include <random>
#include <vector>

#include "data/school_data.h"
#include "engine/placement_journal.h"
#include "engine/placement_rules.h"

namespace orvanta {

struct WantedBlock {
  int common_no;
  int n;
};

// The open test of the automatic placement's scan and try: the lesson's split hour (Nl) and red
// hours (Pb), the class lesson's own first hour (Mv), every member open there, no teacher mark
// and no class out-of-lesson activity.
bool BlockOpenAt(const SchoolData& data, const CommonType& common, int n, int d, int h);

// The lengths of the blocks a class lesson with nothing placed gets, in the order the automatic
// placement asks for them: its form of settlement's entries while they fit, then the rest.
std::vector<int> UnplacedBlockLengths(const CommonType& common);

class BlockSetPlacement {
 public:
  // The data, the run and the random source must outlive the object.
  BlockSetPlacement(SchoolData& data, PlacementRun& run, SearchPhase phase,
                    std::mt19937_64& random);

  // Places every wanted block (class lesson No and length) somewhere: true with all of them in
  // the grids, through the run's journal. False, with the grids and the journal as they were,
  // when the search found no way before it had placed node_bound blocks.
  // REQUIRES: the run's journal is active.
  bool PlaceAll(std::vector<WantedBlock> wanted, int64_t node_bound);

 private:
  struct Place {
    int d;
    int h;
  };

  bool Search();
  void FindPlaces(const WantedBlock& block, std::vector<Place>& places) const;

  SchoolData& data_;
  PlacementRun& run_;
  SearchPhase phase_;
  std::mt19937_64& random_;
  std::vector<WantedBlock> pending_;
  int64_t nodes_left_ = 0;
};

}  // namespace orvanta
