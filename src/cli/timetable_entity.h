#pragma once

// The teacher, class or room a timetable command names on the command line: "teacher NO",
// "class NO" or "room NO", as the three timetable screens show them.

#include <CLI/CLI.hpp>
#include <string>

#include "data/school_data.h"
#include "engine/manual_placement.h"

namespace orvanta::cli {

struct TimetableEntity {
  std::string kind_name;  // "teacher", "class" or "room"
  int no = 0;

  EntityKind kind() const;
};

// Adds the two positionals KIND and NO to the command.
void AddEntityArguments(CLI::App& command, TimetableEntity& entity);

// The entity's name; throws CLI::RuntimeError(1) after saying so when the set has no such
// entity.
std::string RequireEntity(const SchoolData& data, const TimetableEntity& entity);

// The slot a command names: day 1..days in use, hour 1..hour rows shown. Throws
// CLI::ValidationError outside them.
void RequireSlot(const SchoolData& data, int day, int hour);

// "teacher", "class" or "room" for JSON.
const char* KindName(EntityKind kind);

}  // namespace orvanta::cli
