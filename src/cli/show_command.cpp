// "show": one teacher's, class's or room's week as the timetable screen shows it.

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/timetable_entity.h"
#include "tables/week_cells.h"

namespace orvanta::cli {
namespace {

// The entity is filled from the KIND and NO positionals, and as_json from --json.
struct ShowOptions {
  TimetableEntity entity;
  bool as_json = false;
};

struct Slot {
  int common_no = 0;
  bool movable = true;  // Mv: false = closed (free) or fixed (occupied)
};

// Works for any record type whose Cm and Mv take a day and an hour.
template <typename T>
Slot SlotOf(const T& record, int d, int h) {
  return {record.Cm(d, h), static_cast<bool>(record.Mv(d, h))};
}

// Dereferences Find directly; RunShow calls RequireEntity first, so the entity exists by then.
Slot SlotAt(const SchoolData& data, EntityKind kind, int no, int d, int h) {
  switch (kind) {
    case EntityKind::kClass:
      return SlotOf(*data.classes.Find(no), d, h);
    case EntityKind::kRoom:
      return SlotOf(*data.rooms.Find(no), d, h);
    case EntityKind::kTeacher:
      // Teachers leave the switch and are handled by the return below it, as is any value outside
      // the three cases.
      break;
  }
  return SlotOf(*data.teachers.Find(no), d, h);
}

// The lines joined by " / ", without the empty lines at the end (a lesson without a room).
std::string JoinedLines(std::vector<std::string> lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  // The separator goes only between lines, so {"MAT", "9-A", ""} becomes "MAT / 9-A" once the
  // trailing empty line is dropped.
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? " / " : "") + lines[i];
  return text;
}

void PrintText(const SchoolData& data, const ShowOptions& options, const std::string& name) {
  // Indexed by the kind's value minus one, in the order teacher, class, room.
  static constexpr const char* kTitles[] = {"Öğretmen", "Sınıf", "Derslik"};
  const EntityKind kind = options.entity.kind();
  std::cout << kTitles[static_cast<int>(kind) - 1] << " " << options.entity.no << ": " << name
            << "\n";
  // Days run from 1 to days_in_use and hours from 1 to hour_rows, both counted from 1.
  for (int d = 1; d <= data.days_in_use; ++d) {
    std::cout << data.option.day_names(d).Text() << "\n";
    for (int h = 1; h <= data.hour_rows; ++h) {
      const Slot slot = SlotAt(data, kind, options.entity.no, d, h);
      std::string text = JoinedLines(WeekCellLines(data, kind, options.entity.no, d, h));
      if (text.empty()) text = "-";
      // A slot that cannot be moved is fixed when it holds a lesson and closed when it is empty.
      if (!slot.movable) text += slot.common_no > 0 ? "  (sabit)" : "  (kapalı)";
      std::cout << "  " << h << ". saat: " << text << "\n";
    }
  }
}

nlohmann::ordered_json WeekJson(const SchoolData& data, EntityKind kind, int no) {
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  for (int d = 1; d <= data.days_in_use; ++d) {
    nlohmann::ordered_json hours = nlohmann::ordered_json::array();
    for (int h = 1; h <= data.hour_rows; ++h) {
      const Slot slot = SlotAt(data, kind, no, d, h);
      // JSON keeps the lines unjoined, trailing empty ones included; "fixed" and "closed" follow
      // the same rule as the text output, so at most one of them is true.
      hours.push_back({{"hour", h},
                       {"common", slot.common_no},
                       {"lines", WeekCellLines(data, kind, no, d, h)},
                       {"fixed", slot.common_no > 0 && !slot.movable},
                       {"closed", slot.common_no == 0 && !slot.movable}});
    }
    days.push_back({{"day", d}, {"name", data.option.day_names(d).Text()}, {"hours", hours}});
  }
  return days;
}

void RunShow(CliContext& context, const ShowOptions& options) {
  const SchoolData& data = context.Data();
  const std::string name = RequireEntity(data, options.entity);
  // The text output returns here, and the JSON is built only for --json.
  if (!options.as_json) return PrintText(data, options, name);
  // ordered_json keeps the keys in the order they are inserted.
  const nlohmann::ordered_json week = {
      {"kind", options.entity.kind_name},
      {"no", options.entity.no},
      {"name", name},
      {"days", WeekJson(data, options.entity.kind(), options.entity.no)}};
  std::cout << week.dump(2) << "\n";
}

}  // namespace

void AddShowCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "show", "Bir öğretmenin, sınıfın ya da dersliğin haftalık programını gösterir");
  auto options = std::make_shared<ShowOptions>();
  AddEntityArguments(*command, options->entity);
  command->add_flag("--json", options->as_json, "JSON olarak yazar");
  // Each subcommand gets its own options object, kept alive by the shared_ptr the callback
  // captures.
  command->callback([&context, options] { RunShow(context, *options); });
}

}  // namespace orvanta::cli
