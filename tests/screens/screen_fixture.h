#pragma once

// The timetable screens over a small school built in memory: the host on a chosen screen, a
// scripted user and the shared data of a SchoolBuilder.

#include <memory>

#include "app/app_context.h"
#include "base/clock.h"
#include "data/program_set_io.h"
#include "screens/frm_common.h"
#include "support/recording_event_log.h"
#include "support/school_builder.h"
#include "support/scripted_user_interface.h"
#include "support/temp_dir.h"

namespace orvanta::testing {

struct ScreenFixture {
  TempDir drive;
  SchoolBuilder school;
  FixedClock clock{LocalDateTime{2024, 10, 7, 9, 30, 0, 0}};
  ScriptedUserInterface ui;
  RecordingEventLog log;
  ScreenRegistry screens;
  AppContext app{school.data(), clock, ui, log, screens, {}};

  // Opens the host on the screen of that kind.
  TfrmCommon& Open(EntityKind first) {
    host = std::make_unique<TfrmCommon>(app, first);
    host->FormActivate();
    return *host;
  }
  TTeDisForm& Teacher() { return host->teacher_screen(); }
  // An opened, empty program set on the fixture's drive, for tests whose screens save (the
  // host saves when it switches to the teacher screen). REQUIRES: nothing built yet.
  void OpenEmptySet() {
    school.data().paths = DataPaths(drive.path());
    OpenProgramSet(school.data(), clock);
  }

  // Focuses slot (d, h) of the screen's week and double-clicks it.
  static void DoubleClick(TimetableScreen& screen, int d, int h) {
    screen.week().SetSlot(d, h);
    screen.week().DoubleClicked({d, h});
  }
  static void Key(TimetableScreen& screen, int d, int h, screens::GridKey key) {
    screen.week().SetSlot(d, h);
    screen.week().KeyPressed({key});
  }

  std::unique_ptr<TfrmCommon> host;
};

}  // namespace orvanta::testing
