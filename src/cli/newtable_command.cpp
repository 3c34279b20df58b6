// "newtable": the new-table screen's choices by name; the definitions stay.

#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "data/program_set_io.h"
#include "tables/new_table.h"

namespace orvanta::cli {
namespace {

// With no flag set, nothing is cleared or saved. Otherwise ClearTimetable gets a callback that
// saves everything, and SaveAll runs once more after it returns, so the cleared state is written
// even if the callback is never called.
void RunNewTable(CliContext& context, const NewTableChoices& choices) {
  if (!choices.Any()) {
    std::cout << "Hiçbir seçenek verilmedi; program değişmedi.\n";
    return;
  }
  SchoolData& data = context.Data();
  ClearTimetable(data, choices, [&data] { SaveAll(data); });
  SaveAll(data);
  std::cout << "Yeni tablo oluşturuldu.\n";
}

}  // namespace

void AddNewTableCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "newtable", "Seçilen program içeriğini siler (YENİ TABLO); tanımlar silinmez");
  // The choices live in a shared_ptr held by the callback, so the flags' storage outlives this
  // function until the command runs.
  auto choices = std::make_shared<NewTableChoices>();
  command->add_flag("--program", choices->program, "Programı Sil: sabit olmayan dersler");
  command->add_flag("--closed", choices->closed,
                    "Kapalı Alanları Sil: kapalı saatler açılır, sabit dersler çözülür");
  command->add_flag("--activities", choices->activities,
                    "Ders Dışı'ları Sil: ders dışı ve ek ders işaretleri");
  command->add_flag("--electives", choices->electives,
                    "Seçmeli'leri Sil: yeri belli (seçmeli) dersler");
  command->add_flag("--duties", choices->duties, "Nöbetleri Temizle");
  command->add_flag("--special", choices->special, "Özel Ayarları Sil");
  command->callback([&context, choices] { RunNewTable(context, *choices); });
}

}  // namespace orvanta::cli
