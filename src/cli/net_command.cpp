// orvanta-cli net: the net backup of the open program set, as "Net Yedekleme" does it, and the
// installation's store settings. json-export writes the JSON export locally.

#include <iostream>

#include "base/io_error.h"
#include "base/utf8_path.h"
#include "cli/commands.h"
#include "cloud/json_export.h"
#include "cloud/net_backup.h"
#include "cloud/store_settings.h"

namespace orvanta::cli {
namespace {

// One instance serves every net subcommand, so "save" and "export-json" both write their --yes
// into the same field. Fields of setup left empty mean "keep what the settings file already has".
struct NetOptions {
  std::string name;
  std::string code;  // empty = the institution code of the open set
  bool yes = false;
  StoreSettings setup;
};

// A function-local static keeps the fields at fixed addresses, which the CLI11 options bound in
// AddNetCommand write into during parsing and the callbacks read afterwards.
NetOptions& Options() {
  static NetOptions options;
  return options;
}

// Ends the command through CLI::RuntimeError with the given exit code: 1 by default, 2 for a
// missing code or a short name, and 3 for a refused overwrite.
[[noreturn]] void Stop(const std::string& message, int status = 1) {
  std::cerr << "Hata: " << message << "\n";
  throw CLI::RuntimeError(status);
}

// The store and the code every net subcommand needs; stops when net backup is not set up.
struct NetSession {
  // Members are initialised in declaration order, so settings is loaded before store is built from
  // it, and store before backup. Reordering the fields below would hand later members unbuilt
  // ones. An empty --code falls back to the open set's institution code.
  explicit NetSession(CliContext& context)
      : data(context.Data()),
        settings(LoadStoreSettings(data.paths.maker_folder)),
        store(settings, settings.bucket),
        backup(data, store),
        code(Options().code.empty() ? InstitutionCode(data) : Options().code) {
    if (!settings.HasKeys()) Stop(NotSetUpMessage(data.paths.maker_folder));
    if (code.empty()) Stop(kEnterCodeMessage, 2);
  }
  // The typed name is first passed through StoredBackupName, and the length rule is checked on
  // that result, not on the raw argument.
  std::string Name() const {
    const std::string name = StoredBackupName(Options().name);
    if (!BackupNameLongEnough(name)) Stop(kNameTooShortMessage, 2);
    return name;
  }
  SchoolData& data;
  StoreSettings settings;
  ObjectStore store;
  NetBackup backup;
  std::string code;
};

// Each entry prints as its date text, two spaces, then its name. A failed listing stops with the
// backup's own error text.
void List(CliContext& context) {
  NetSession session(context);
  std::vector<NetBackupEntry> entries;
  if (!session.backup.List(session.code, entries)) Stop(session.backup.error());
  if (entries.empty()) std::cout << kNothingListedMessage << "\n";
  for (const NetBackupEntry& entry : entries)
    std::cout << entry.date_text << "  " << entry.name << "\n";
}

// Refuses with exit code 3 only when the name is reported taken and --yes was not given. Save asks
// Exists, while ExportJson asks JsonExists.
void RefuseOverwrite(bool exists) {
  if (exists && !Options().yes) {
    Stop("Sunucuda aynı isimde bir yedek mevcut! Üzerine yazmak için --yes verin.", 3);
  }
}

void Save(CliContext& context) {
  NetSession session(context);
  const std::string name = session.Name();
  RefuseOverwrite(session.backup.Exists(session.code, name));
  if (!session.backup.Save(session.code, name)) Stop(session.backup.error());
  std::cout << "Yedek sunucuya kaydedildi: " << session.code << "/" << name << "\n";
}

void Restore(CliContext& context) {
  NetSession session(context);
  const std::string name = session.Name();
  if (!session.backup.Restore(session.code, name)) Stop(session.backup.error());
  std::cout << kRestoredMessage << "\n";
}

void Delete(CliContext& context) {
  NetSession session(context);
  const std::string name = session.Name();
  if (!session.backup.Delete(session.code, name)) Stop(session.backup.error());
  std::cout << kDeletedMessage << "\n";
}

void ExportJson(CliContext& context) {
  NetSession session(context);
  const std::string name = session.Name();
  RefuseOverwrite(session.backup.JsonExists(session.code, name));
  if (!session.backup.ExportJson(session.code, name)) Stop(session.backup.error());
  std::cout << kConvertedMessage << "\n";
}

// Builds its own paths instead of a NetSession, so it runs even when no keys are stored yet. The
// lookup passed to LoadStoreSettings answers no value for every name it is asked.
void Setup(CliContext& context) {
  const DataPaths paths(context.DriveRoot());
  StoreSettings settings = LoadStoreSettings(
      paths.maker_folder, [](const char*) { return std::optional<std::string>(); });
  const StoreSettings& given = Options().setup;
  // Only options given with a non-empty value overwrite the loaded ones; "net setup --region X"
  // changes the region and keeps the other five.
  for (auto [target, value] : {std::pair{&settings.endpoint, &given.endpoint},
                               {&settings.region, &given.region},
                               {&settings.bucket, &given.bucket},
                               {&settings.update_bucket, &given.update_bucket},
                               {&settings.access_key_id, &given.access_key_id},
                               {&settings.secret_access_key, &given.secret_access_key}}) {
    if (!value->empty()) *target = *value;
  }
  // The folder is created first so the write has somewhere to go; the printed line is the settings
  // file's path.
  std::filesystem::create_directories(paths.maker_folder);
  WriteStoreSettings(paths.maker_folder, settings);
  std::cout << PathText(paths.maker_folder / kStoreSettingsFile) << "\n";
}

CLI::App* AddNamed(CLI::App& net, const char* name, const char* help) {
  CLI::App* command = net.add_subcommand(name, help);
  command->add_option("NAME", Options().name, "Yedek adı (en az 6 karakter)")->required();
  return command;
}

}  // namespace

// Options() is reset so a repeated registration starts from defaults. The three setup fields are
// then cleared so that any default they start with is not taken by Setup as a value the user gave.
void AddNetCommand(CLI::App& app, CliContext& context) {
  Options() = NetOptions{};
  Options().setup.region.clear();
  Options().setup.bucket.clear();
  Options().setup.update_bucket.clear();
  CLI::App* net = app.add_subcommand("net",
                                     "Net yedekleme: açık programı sunucuya kaydeder, "
                                     "listeler, geri yükler, siler");
  net->require_subcommand(1);
  net->add_option("--code", Options().code, "Kurum kodu (varsayılan: programın kurum kodu)");
  net->add_subcommand("list", "Sunucudaki yedekleri listeler")->callback([&context] {
    List(context);
  });
  CLI::App* save = AddNamed(*net, "save", "Açık programı sunucuya kaydeder");
  save->add_flag("--yes", Options().yes, "Aynı adlı yedeğin üzerine yaz");
  save->callback([&context] { Save(context); });
  AddNamed(*net, "restore", "Sunucudaki yedeği açık programa geri yükler")->callback([&context] {
    Restore(context);
  });
  AddNamed(*net, "delete", "Sunucudaki yedeği siler")->callback([&context] { Delete(context); });
  CLI::App* json = AddNamed(*net, "export-json", "Verileri JSON olarak sunucuya yükler");
  json->add_flag("--yes", Options().yes, "Aynı adlı dosyanın üzerine yaz");
  json->callback([&context] { ExportJson(context); });
  CLI::App* setup = net->add_subcommand(
      "setup", "Sunucu ayarlarını \"netyedek.ini\" dosyasına yazar (yalnız sahibi okuyabilir)");
  StoreSettings& given = Options().setup;
  setup->add_option("--endpoint", given.endpoint, "Sunucu adresi (https://...)");
  setup->add_option("--region", given.region, "Bölge");
  setup->add_option("--bucket", given.bucket, "Yedek kovası");
  setup->add_option("--update-bucket", given.update_bucket, "Güncelleme kovası");
  setup->add_option("--access-key", given.access_key_id, "Erişim anahtarı");
  setup->add_option("--secret-key", given.secret_access_key, "Gizli anahtar");
  setup->callback([&context] { Setup(context); });
}

// The file string is static so the bound option outlives this call, and it is cleared for a
// repeated registration. The UTF-8 argument becomes the output path and is echoed as given.
void AddJsonExportCommand(CLI::App& app, CliContext& context) {
  static std::string file;
  file.clear();
  CLI::App* command = app.add_subcommand("json-export", "Açık programın JSON dökümünü yazar");
  command->add_option("FILE", file, "JSON dosyası")->required();
  command->callback([&context] {
    WriteJsonExport(context.Data(), log::PathFromUtf8(file));
    std::cout << file << "\n";
  });
}

}  // namespace orvanta::cli
