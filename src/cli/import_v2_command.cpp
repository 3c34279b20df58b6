/*
 * Registers "import-v2". It imports an earlier version's data into a program set that has no
 * lessons, classes, teachers or rooms. The source is read as a .prg2 folder or as a backup
 * archive, depending on whether the path is a directory. A set that is not empty is refused with
 * exit code 2.
 */
#include <iostream>

#include "cli/commands.h"
#include "archive/automatic_backup.h"
#include "workflows/v2_import.h"

namespace orvanta::cli {

void AddImportV2Command(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "import-v2",
      "Önceki sürümün verilerini boş programa aktarır: eski yedek dosyasından ya da klasörden");
  static std::string source;
  source.clear();
  command->add_option("FILE|DIR", source, "Eski yedek dosyası (.zip) ya da .prg2 klasörü")
      ->required();
  command->callback([&context] {
    SchoolData& data = context.Data();
    if (!IsEmptyForImport(data)) {
      std::cerr << "Hata: aktarma yalnız dersleri, sınıfları, öğretmenleri ve derslikleri boş "
                   "bir programa yapılır.\n";
      throw CLI::RuntimeError(2);
    }
    const std::filesystem::path path = std::filesystem::u8path(source);
    AutomaticBackup backup(context.clock());
    // Any path that is not a directory, including one that does not exist, goes to the archive
    // import.
    const ImportReport report = std::filesystem::is_directory(path)
                                    ? ImportV2(data, path, backup.Step())
                                    : ImportV2Archive(data, path, backup.Step());
    for (const std::string& note : report.notes) std::cout << note << "\n";
    std::cout << "Aktarıldı: " << data.lessons.Count() << " ders, " << data.classes.Count()
              << " sınıf, " << data.rooms.Count() << " derslik, " << data.teachers.Count()
              << " öğretmen, " << data.commons.Count() << " sınıf dersi.\n";
  });
}

}  // namespace orvanta::cli
