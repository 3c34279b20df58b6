#pragma once

// What the teacher, class and room timetable screens ask of the host that holds them.

#include "engine/manual_placement.h"

namespace orvanta {

class TimetableHost {
 public:
  virtual ~TimetableHost() = default;
  // Switches to the screen of that kind (its list built, the hand-over applied); false, after
  // the prerequisite message, when that screen's list is empty and the current screen stays.
  virtual bool SwitchTo(EntityKind kind) = 0;
  // "Kapat": closes the host.
  virtual void CloseHost() = 0;
};

}  // namespace orvanta
