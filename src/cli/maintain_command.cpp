/*
 * Registers "maintain". It maps a choice name to a maintenance operation, runs it with an
 * automatic backup step and prints its caption. CLI::IsMember checks the name against the same map
 * during parsing, so choices.at in the callback always finds it.
 */
#include <iostream>
#include <map>

#include "cli/commands.h"
#include "archive/automatic_backup.h"
#include "workflows/file_maintenance.h"

namespace orvanta::cli {

void AddMaintainCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "maintain", "Dosya bakımı: seçilen işlemi yapar, sonra bütün dosyaları kaydeder");
  static std::string choice_name;
  // Cleared at registration, so the static string starts empty each time the command is added in
  // this process.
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
    SchoolData& data = context.Data();
    AutomaticBackup backup(context.clock());
    SetMaintenance(data, choice, backup.Step());
    std::cout << MaintenanceCaption(choice) << ": tamamlandı.\n";
  });
}

}  // namespace orvanta::cli
