#include <iostream>

#include "archive/restore_archive.h"
#include "base/io_error.h"
#include "cli/commands.h"
#include "data/program_set_io.h"

namespace orvanta::cli {

void AddRestoreCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "restore", "Yedek dosyasını açık programın dosyalarına geri yükler ve programı açar");
  static std::string file;
  file.clear();
  command->add_option("FILE", file, "Yedek dosyası (.zip)")->required();
  command->callback([&context] {
    // Found from prog.prg alone: a restore must work even when the set's own files are too
    // damaged to open.
    const std::filesystem::path folder = CurrentSetFolderFromFile(DataPaths(context.DriveRoot()));
    if (!std::filesystem::is_directory(folder)) {
      std::cerr << "Hata: program klasörü yok: " << PathText(folder)
                << " (önce \"init\" çalıştırın)\n";
      throw CLI::RuntimeError(1);
    }
    RestoreArchive(folder, std::filesystem::u8path(file));
    std::cout << "Geri alma işlemi tamamlanmıştır.\n";
    context.Data();  // opens the restored set: a restore that does not open is no way out
    std::cout << "Program açıldı: " << PathText(folder) << "\n";
  });
}

}  // namespace orvanta::cli
