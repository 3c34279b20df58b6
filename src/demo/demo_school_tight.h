#pragma once

// The tight variant of the demo school ("demo --tight"), a hard case for the automatic placement
// with a complete timetable known to exist: every class's week is already full to the last slot,
// and here the teachers lose most of their freedom. A teacher gets every day on which its known
// week has no lesson as a day off, and two in three of its other free hours closed. Only free
// slots of the known week are closed, so that week still fits.

#include <cstdint>

#include "data/school_data.h"
#include "demo/demo_school.h"

namespace orvanta::demo {

// REQUIRES: the school was just generated into data by GenerateDemoSchool with the same seed.
// Ends with RecountAll. The same school and seed give the same records.
void TightenDemoSchool(SchoolData& data, const DemoSchool& school, uint64_t seed);

}  // namespace orvanta::demo
