#pragma once

// Class lessons that the automatic runs ("Otomat", "Tamamla") cannot complete however long they
// search: a class lesson gets at most one block a day (two single hours side by side with the
// "1 + 1" setting), so one with more blocks than days on which all its members are open at once
// can never be placed whole. Found so the user learns why hours stay unplaced, and which setting
// would let them in, instead of running the search again.

#include <string>
#include <vector>

#include "data/school_data.h"

namespace orvanta {

struct DayShortage {
  int common_no;
  int blocks;       // the fewest blocks the runs place it in
  int days_needed;  // for those blocks under the settings as they are
  int open_days;    // days with an hour open to all its members
  bool fits_with_one_plus_one;  // "1 + 1" is off and would bring days_needed within open_days
};

// The incomplete class lessons with teachers whose blocks cannot all get a day of their own.
// A lower bound only: a class lesson not listed may still not fit. Class lessons with a block
// longer than their blocks (hours merged by hand) are left out, since the runs keep such a block.
std::vector<DayShortage> FindDayShortages(const SchoolData& data);

// The shortages for the user, one line a class lesson after a heading, and the "1 + 1" setting
// named when it would help; empty when there are none.
std::string DayShortageReport(const SchoolData& data, const std::vector<DayShortage>& shortages);

}  // namespace orvanta
