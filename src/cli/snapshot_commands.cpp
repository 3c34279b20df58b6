// "snapshot" and "changes": the day's snapshot of the open set ("SAKLA") and the teachers,
// classes and rooms whose week has changed since ("DEĞİŞENLERİ GÖSTER").

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/io_error.h"
#include "cli/commands.h"
#include "cli/timetable_entity.h"
#include "data/program_set_io.h"
#include "tables/day_snapshot.h"
#include "tables/program_changes.h"

namespace orvanta::cli {
namespace {

void RunSnapshot(CliContext& context) {
  SchoolData& data = context.Data();
  // Checked before anything is written, so the message says whether a snapshot from today already
  // existed.
  const bool replaced = DaySnapshotExists(data, context.clock());
  // The set is saved first, and only then is the day's snapshot written.
  SaveAll(data);
  WriteDaySnapshot(data, context.clock());
  std::cout << (replaced ? "Bugün saklanan program yenisiyle değiştirildi: "
                         : "Programın bugünkü hali saklandı: ")
            << PathText(DaySnapshotFile(data, context.clock())) << "\n";
}

std::string SlotText(const SchoolData& data, EntityKind kind, int common_no) {
  // An empty slot prints as "(boş)" in the text output.
  return common_no == 0 ? "(boş)" : ChangeCellText(data, kind, common_no);
}

// With current true the slots come from the open set, and otherwise from the snapshot. The week
// always spans kDays by kHours, not the days in use.
nlohmann::ordered_json WeekArray(const SchoolData& data, const SnapshotLists& snapshot,
                                 EntityKind kind, int no, bool current) {
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  // Nested arrays: the outer one holds one entry per day, and each inner array holds one entry per
  // hour.
  for (int d = 1; d <= kDays; ++d) {
    nlohmann::ordered_json hours = nlohmann::ordered_json::array();
    for (int h = 1; h <= kHours; ++h) {
      hours.push_back(current ? CurrentSlot(data, kind, no, d, h)
                              : SnapshotSlot(snapshot, kind, no, d, h));
    }
    days.push_back(hours);
  }
  return days;
}

nlohmann::ordered_json ChangedSlotsJson(const SchoolData& data, const SnapshotLists& snapshot,
                                        EntityKind kind, int no) {
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      const int now = CurrentSlot(data, kind, no, d, h);
      const int then = SnapshotSlot(snapshot, kind, no, d, h);
      // Only the slots whose lesson number differs are listed.
      if (now == then) continue;
      slots.push_back({{"day", d},
                       {"hour", h},
                       {"old", then},
                       {"new", now},
                       {"old_text", then ? ChangeCellText(data, kind, then) : ""},
                       {"new_text", now ? ChangeCellText(data, kind, now) : ""}});
    }
  }
  return slots;
}

void PrintJson(const SchoolData& data, const SnapshotLists& snapshot,
               const ChangedEntities& changed) {
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  // The kinds always come in this order, and each kind gets a key even when its list is empty.
  for (const EntityKind kind : {EntityKind::kTeacher, EntityKind::kClass, EntityKind::kRoom}) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const int no : changed.Of(kind)) {
      list.push_back({{"no", no},
                      {"name", EntityName(data, kind, no)},
                      {"changed_slots", ChangedSlotsJson(data, snapshot, kind, no)},
                      {"new", WeekArray(data, snapshot, kind, no, true)},
                      {"old", WeekArray(data, snapshot, kind, no, false)}});
    }
    // The keys become "teachers", "classes" and "rooms".
    report[std::string(KindName(kind)) + (kind == EntityKind::kClass ? "es" : "s")] = list;
  }
  std::cout << report.dump(2) << "\n";
}

void PrintText(const SchoolData& data, const SnapshotLists& snapshot,
               const ChangedEntities& changed) {
  // When nothing has changed, only this line is printed.
  if (changed.Empty()) {
    std::cout << "Bugün saklanan programdan bu yana değişen program yok.\n";
    return;
  }
  static constexpr const char* kTitles[] = {
      "Programı değişen öğretmenler", "Programı değişen sınıflar", "Programı değişen derslikler"};
  for (const EntityKind kind : {EntityKind::kTeacher, EntityKind::kClass, EntityKind::kRoom}) {
    // The count is printed for every kind, zero included.
    std::cout << kTitles[static_cast<int>(kind) - 1] << ": " << changed.Of(kind).size() << "\n";
    for (const int no : changed.Of(kind)) {
      std::cout << "  " << no << " " << EntityName(data, kind, no) << "\n";
      for (int d = 1; d <= kDays; ++d) {
        for (int h = 1; h <= kHours; ++h) {
          const int now = CurrentSlot(data, kind, no, d, h);
          const int then = SnapshotSlot(snapshot, kind, no, d, h);
          // One line per changed slot, for example "Pazartesi 3. saat: (boş) -> ..." when a lesson
          // was placed into an empty hour.
          if (now == then) continue;
          std::cout << "    " << data.option.day_names(d).Text() << " " << h
                    << ". saat: " << SlotText(data, kind, then) << " -> "
                    << SlotText(data, kind, now) << "\n";
        }
      }
    }
  }
}

void RunChanges(CliContext& context, bool as_json) {
  const SchoolData& data = context.Data();
  // Without a snapshot taken on today's date (as given by the context's clock) there is nothing to
  // compare, and the command exits with code 1.
  if (!DaySnapshotExists(data, context.clock())) {
    std::cerr << "Bugün saklanmış bir program yok (önce \"snapshot\" çalıştırın).\n";
    throw CLI::RuntimeError(1);
  }
  SnapshotLists snapshot;
  // The snapshot file is read as lists, with the work folder passed along.
  ReadSnapshotLists(DaySnapshotFile(data, context.clock()), data.paths.work_folder, snapshot);
  const ChangedEntities changed = FindChangedEntities(data, snapshot);
  if (as_json) return PrintJson(data, snapshot, changed);
  PrintText(data, snapshot, changed);
}

}  // namespace

void AddSnapshotCommands(CLI::App& app, CliContext& context) {
  // The snapshot command takes no options.
  app.add_subcommand("snapshot",
                     "Programın bugünkü halini saklar (SAKLA); bugün saklanan varsa değiştirir")
      ->callback([&context] { RunSnapshot(context); });
  CLI::App* changes =
      app.add_subcommand("changes",
                         "Bugün saklanan programdan bu yana programı değişen öğretmen, sınıf ve "
                         "derslikleri eski ve yeni haftalarıyla gösterir");
  // Held by a shared_ptr so that the flag's target outlives AddSnapshotCommands.
  auto as_json = std::make_shared<bool>(false);
  changes->add_flag("--json", *as_json, "JSON olarak yazar");
  changes->callback([&context, as_json] { RunChanges(context, *as_json); });
}

}  // namespace orvanta::cli
