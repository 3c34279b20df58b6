#pragma once

// The open test of the automatic placement's scan and try, for the searches that place whole
// blocks beside it.

#include "data/school_data.h"

namespace orvanta {

struct WeekSlot {
  int d;
  int h;
};

// The lesson's split hour (Nl) and red hours (Pb), the class lesson's own first hour (Mv), every
// member open there, no teacher mark and no class out-of-lesson activity.
bool BlockOpenAt(const SchoolData& data, const CommonType& common, int n, int d, int h);

}  // namespace orvanta
