/*
 * Implements the helpers that the timetable commands share: reading KIND and NO from the command
 * line, turning the kind text into an EntityKind, checking that the named entity and the slot
 * exist, and naming kinds for JSON. AddEntityArguments must be called while the command is built,
 * so that CLI11 has filled the TimetableEntity before callbacks call kind() and RequireEntity.
 */
#include "cli/timetable_entity.h"

#include <iostream>

#include "tables/program_changes.h"

namespace orvanta::cli {

EntityKind TimetableEntity::kind() const {
  if (kind_name == "class") return EntityKind::kClass;
  if (kind_name == "room") return EntityKind::kRoom;
  // Any other text, the empty one included, counts as a teacher; after parsing, the CLI11 check
  // limits kind_name to the three values.
  return EntityKind::kTeacher;
}

void AddEntityArguments(CLI::App& command, TimetableEntity& entity) {
  command
      .add_option("KIND", entity.kind_name,
                  "teacher (öğretmen), class (sınıf) ya da room (derslik)")
      ->required()
      ->check(CLI::IsMember({"teacher", "class", "room"}));
  command.add_option("NO", entity.no, "Öğretmenin, sınıfın ya da dersliğin No'su")->required();
}

std::string RequireEntity(const SchoolData& data, const TimetableEntity& entity) {
  const bool exists = entity.kind() == EntityKind::kTeacher ? data.teachers.Has(entity.no)
                      : entity.kind() == EntityKind::kClass ? data.classes.Has(entity.no)
                                                            : data.rooms.Has(entity.no);
  if (!exists) {
    static constexpr const char* kWhat[] = {"öğretmen", "sınıf", "derslik"};
    std::cerr << "Bu No'ya sahip bir " << kWhat[static_cast<int>(entity.kind()) - 1]
              << " yok: " << entity.no << "\n";
    // Exit code 1 follows the message on stderr.
    throw CLI::RuntimeError(1);
  }
  return EntityName(data, entity.kind(), entity.no);
}

void RequireSlot(const SchoolData& data, int day, int hour) {
  // The ValidationError names the argument; for example, with 5 days in use, day 6 gives "gün 1
  // ile 5 arasında olmalı".
  if (day < 1 || day > data.days_in_use) {
    throw CLI::ValidationError(
        "DAY", "gün 1 ile " + std::to_string(data.days_in_use) + " arasında olmalı");
  }
  if (hour < 1 || hour > data.hour_rows) {
    throw CLI::ValidationError("HOUR",
                               "saat 1 ile " + std::to_string(data.hour_rows) + " arasında olmalı");
  }
}

const char* KindName(EntityKind kind) {
  switch (kind) {
    case EntityKind::kClass:
      return "class";
    case EntityKind::kRoom:
      return "room";
    case EntityKind::kTeacher:
      // Teachers, and any value outside the three cases, fall through to "teacher".
      break;
  }
  return "teacher";
}

}  // namespace orvanta::cli
