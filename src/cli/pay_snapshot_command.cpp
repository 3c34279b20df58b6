// "pay-snapshot": the pay snapshots of the pay settings folder ("Ek Ders için Yedek Al" and
// "YEDEKTEN EK DERS AL" of the pay sheet), for scripts: save, list, open, delete and take the pay
// marks from one.

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/backup_file_list.h"
#include "archive/restore_archive.h"
#include "base/io_error.h"
#include "base/utf8_path.h"
#include "cli/commands.h"
#include "data/program_set_io.h"
#include "duty/duty_assignments.h"
#include "engine/pay_marks.h"
#include "paysheet/pay_snapshot_marks.h"
#include "paysheet/pay_snapshots.h"
#include "tables/snapshot_commands.h"

namespace orvanta::cli {
namespace {

struct PaySnapshotOptions {
  std::string date;   // save: any day of the week the snapshot applies from
  std::string from;   // save: a backup archive to send instead of the open set
  std::string name;   // open, delete, restore-marks: the snapshot's file name
  bool yes = false;   // save: replace a snapshot of the same date
  bool json = false;  // list
};

[[noreturn]] void RefuseSnapshot(const std::string& message) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(1);
}

std::filesystem::path SnapshotFolder(const SchoolData& data) {
  return data.paths.PayFolder(data.school_year);
}

// The snapshot named by the option; refuses a name that is not a file of the folder.
std::filesystem::path NamedSnapshot(const SchoolData& data, const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    RefuseSnapshot("Yedek adı bir klasör içeremez: " + name);
  }
  const std::filesystem::path file = SnapshotFolder(data) / log::PathFromUtf8(name);
  if (!std::filesystem::is_regular_file(file))
    RefuseSnapshot("Böyle bir ek ders yedeği yok: " + PathText(file));
  return file;
}

void RunSnapshotSave(CliContext& context, const PaySnapshotOptions& options) {
  SchoolData& data = context.Data();
  CalendarDate date;
  if (!ParseDateText(options.date, date))
    RefuseSnapshot("Geçerli bir tarih girin (GG.AA.YYYY): " + options.date);
  const std::string date_text = MondayDateText(date);
  const std::string name = PaySnapshotName(date_text);
  if (std::filesystem::exists(SnapshotFolder(data) / log::PathFromUtf8(name)) && !options.yes) {
    RefuseSnapshot("\"" + name + "\" zaten var; üzerine yazmak için --yes verin.");
  }
  std::filesystem::path written;
  if (options.from.empty()) {
    // As from the pay sheet: the lesson slots marked and every teacher recounted, saved into the
    // snapshot; then the files are left as the main screen leaves them after the pay sheet.
    SetPayMarks(data);
    written = SavePaySnapshot(data, SnapshotFolder(data), date_text, [&data] { SaveAll(data); });
    ClearPayMarks(data);
    SaveAll(data);
  } else {
    written =
        SendArchiveAsPaySnapshot(data, std::filesystem::u8path(options.from),
                                 PaySnapshotScratchFolder(data), SnapshotFolder(data), date_text);
  }
  std::cout << "Ek ders yedeği yazıldı: " << PathText(written) << "\n";
}

void RunSnapshotList(CliContext& context, const PaySnapshotOptions& options) {
  SchoolData& data = context.Data();
  const std::vector<ArchiveFile> files = ListPaySnapshots(SnapshotFolder(data));
  if (options.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ArchiveFile& file : files) {
      const auto date = PaySnapshotDate(file.name);
      list.push_back({{"name", file.name},
                      {"date", date ? PayDateText(*date) : ""},
                      {"written", DateTimeText(file.modified)}});
    }
    std::cout << nlohmann::ordered_json{{"folder", PathText(SnapshotFolder(data))},
                                        {"snapshots", list}}
                     .dump(2)
              << "\n";
    return;
  }
  std::cout << PathText(SnapshotFolder(data)) << "\n";
  for (const ArchiveFile& file : files) {
    const auto date = PaySnapshotDate(file.name);
    std::cout << file.name << "  " << (date ? PayDateText(*date) : "-") << "  "
              << DateTimeText(file.modified) << "\n";
  }
  if (files.empty()) std::cout << "Ek ders yedeği yok.\n";
}

void RunSnapshotOpen(CliContext& context, const PaySnapshotOptions& options) {
  SchoolData& data = context.Data();
  const std::filesystem::path snapshot = NamedSnapshot(data, options.name);
  VerifyPaySnapshot(snapshot, PaySnapshotScratchFolder(data));
  RestoreArchive(data.set_folder, snapshot);
  ActivateProgramSet(data, context.clock());
  data.option.last_backup_name().SetText(options.name);
  WriteOptionRecord(data);
  std::cout << "Ek ders yedeği açıldı: " << options.name << "\n";
}

void RunSnapshotDelete(CliContext& context, const PaySnapshotOptions& options) {
  SchoolData& data = context.Data();
  const std::filesystem::path snapshot = NamedSnapshot(data, options.name);
  std::filesystem::remove(snapshot);
  std::cout << "Silindi: " << PathText(snapshot) << "\n";
}

void RunSnapshotRestoreMarks(CliContext& context, const PaySnapshotOptions& options) {
  SchoolData& data = context.Data();
  const std::filesystem::path snapshot = NamedSnapshot(data, options.name);
  SetPayMarks(data);  // as the pay sheet has them when the pop-up runs
  const TakenPayMarks taken =
      TakePayMarksFromSnapshot(data, snapshot, PaySnapshotScratchFolder(data));
  std::cout << "Ek dersler \"" << options.name << "\" yedeğinden alındı: " << taken.copied_slots
            << " saat";
  if (taken.added_teachers > 0) std::cout << ", " << taken.added_teachers << " öğretmen eklendi";
  std::cout << ".\n";
}

CLI::App* AddNamedSnapshotCommand(CLI::App& parent, const char* name, const char* help,
                                  const std::shared_ptr<PaySnapshotOptions>& options) {
  CLI::App* command = parent.add_subcommand(name, help);
  command->add_option("NAME", options->name, "Yedeğin dosya adı (GG.AA.YYYY.rar)")->required();
  return command;
}

}  // namespace

void AddPaySnapshotCommand(CLI::App& app, CliContext& context) {
  auto options = std::make_shared<PaySnapshotOptions>();
  CLI::App* command = app.add_subcommand(
      "pay-snapshot", "Ek ders yedekleri: kaydeder, listeler, açar, siler, ek dersleri alır");
  command->require_subcommand(1);
  CLI::App* save = command->add_subcommand(
      "save", "Açık programı, tarihin haftasının Pazartesi gününün adıyla ek ders yedeği yapar");
  save->add_option("DATE", options->date, "Uygulama tarihi (GG.AA.YYYY)")->required();
  save->add_option("--from", options->from, "Açık program yerine bu yedek dosyasını gönder");
  save->add_flag("--yes", options->yes, "Aynı tarihli yedeğin üzerine yaz");
  save->callback([&context, options] { RunSnapshotSave(context, *options); });
  CLI::App* list = command->add_subcommand("list", "Ek ders yedeklerini listeler");
  list->add_flag("--json", options->json, "JSON olarak yazar");
  list->callback([&context, options] { RunSnapshotList(context, *options); });
  AddNamedSnapshotCommand(*command, "open", "Ek ders yedeğini açık programın yerine geri yükler",
                          options)
      ->callback([&context, options] { RunSnapshotOpen(context, *options); });
  AddNamedSnapshotCommand(*command, "delete", "Ek ders yedeğini siler", options)
      ->callback([&context, options] { RunSnapshotDelete(context, *options); });
  AddNamedSnapshotCommand(*command, "restore-marks",
                          "Yedekteki öğretmenlerin ders saatlerindeki ek ders işaretlerini alır",
                          options)
      ->callback([&context, options] { RunSnapshotRestoreMarks(context, *options); });
}

}  // namespace orvanta::cli
