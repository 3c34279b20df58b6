#include <iostream>
#include <map>

#include "archive/automatic_backup.h"
#include "base/io_error.h"
#include "cli/commands.h"
#include "workflows/file_maintenance.h"
#include "workflows/set_repair.h"

namespace orvanta::cli {
namespace {

// Full maintenance of a set that does not open: the damaged files are kept, the set is read
// tolerantly, repaired and saved, and every repair is printed.
void RepairSet(CliContext& context, AutomaticBackup& backup) {
  SchoolData data(context.DriveRoot());
  const SetRepairReport report = RepairUnopenedSet(data, context.clock(), backup.Step());
  std::cout << RepairMessage(report) << "\n";
}

}  // namespace

void AddMaintainCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "maintain", "Dosya bakımı: seçilen işlemi yapar, sonra bütün dosyaları kaydeder");
  static std::string choice_name;
  choice_name.clear();
  static const std::map<std::string, MaintenanceChoice> choices = {
      {"full", MaintenanceChoice::kFull},
      {"class-lessons", MaintenanceChoice::kClassLessons},
      {"room-assignments", MaintenanceChoice::kRoomAssignments},
      {"teacher-assignments", MaintenanceChoice::kTeacherAssignments},
      {"electives", MaintenanceChoice::kElectives},
      {"erase", MaintenanceChoice::kEraseAll}};
  command
      ->add_option("CHOICE", choice_name,
                   "full | class-lessons | room-assignments | teacher-assignments | electives | "
                   "erase")
      ->required()
      ->check(CLI::IsMember(choices));
  command->callback([&context] {
    const MaintenanceChoice choice = choices.at(choice_name);
    AutomaticBackup backup(context.clock());
    SchoolData* data = nullptr;
    try {
      data = &context.Data();
    } catch (const DamagedFileError& error) {
      if (choice != MaintenanceChoice::kFull) throw;
      std::cout << error.what() << "\n";
      return RepairSet(context, backup);
    }
    SetMaintenance(*data, choice, backup.Step());
    std::cout << MaintenanceCaption(choice) << ": tamamlandı.\n";
  });
}

}  // namespace orvanta::cli
