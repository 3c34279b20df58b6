// "pay-settings": the pay options of option.ts2 and its category table, and changes to the
// options, written the way the pay settings screens write them.

#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "cli/commands.h"
#include "data/write_guard.h"
#include "paysheet/pay_settings_store.h"

namespace orvanta::cli {
namespace {

// The category whose base_weight the "hazirlik-matrahi" flag reads and writes.
constexpr int kGuidanceCategory = 2;

// One option: its key, the largest value it takes, and where it lives. Days are shown and given
// as 1 (Monday) .. 5 (Friday) and stored as 0 .. 4.
struct PayOptionKey {
  const char* key;
  const char* caption;
  // The largest value as given on the command line; for a day option, 5 stands for Friday and is
  // stored as 4.
  int largest;
  bool day;
  // Returns a reference into the PaySettings passed in, so one table serves reading, printing and
  // writing.
  std::function<int32_t&(PaySettings&)> field;
};

// Wraps a pointer to member into the accessor the table stores; it compiles only for members that
// bind to int32_t&.
template <typename T>
std::function<int32_t&(PaySettings&)> Int(T PaySettings::*member) {
  return [member](PaySettings& s) -> int32_t& { return s.*member; };
}

// Built once on first use; its order is the order of the printed lines and of the JSON options.
const std::vector<PayOptionKey>& Keys() {
  static const std::vector<PayOptionKey> keys = {
      {"dagilim", "EK DERSLERİN DAĞILIMI (0 düzenli, 1 son günlere)", 1, false,
       Int(&PaySettings::extra_lesson_distribution)},
      {"rehberlik-bicim", "Rehberlik: 0 \"2 biçimde\", 1 \"1 + 1\"", 1, false,
       Int(&PaySettings::guidance_form)},
      {"rehberlik-gun1", "Rehberlik 1. gün (1 Pazartesi .. 5 Cuma)", 5, true,
       Int(&PaySettings::guidance_day1)},
      {"rehberlik-gun2", "Rehberlik 2. gün", 5, true, Int(&PaySettings::guidance_day2)},
      {"kulup-bicim", "Sosyal kulüp: 0 \"2 biçimde\", 1 \"1 + 1\"", 1, false,
       Int(&PaySettings::club_form)},
      {"kulup-gun1", "Sosyal kulüp 1. gün", 5, true, Int(&PaySettings::club_day1)},
      {"kulup-gun2", "Sosyal kulüp 2. gün", 5, true, Int(&PaySettings::club_day2)},
  };
  return keys;
}

// Byte options: Apply takes 0 or 1 for each of them, except "hazirlik-matrahi", which takes
// 0..255.
struct PayFlagKey {
  const char* key;
  const char* caption;
  std::function<uint8_t&(PaySettings&)> field;
};

template <typename T>
std::function<uint8_t&(PaySettings&)> Byte(T PaySettings::*member) {
  return [member](PaySettings& s) -> uint8_t& { return s.*member; };
}

// The last entry is not a member of PaySettings but the base_weight of category kGuidanceCategory
// in the category table.
const std::vector<PayFlagKey>& Flags() {
  static const std::vector<PayFlagKey> flags = {
      {"bos-gunlere-hazirlik-verme", "Boş günlere Hazırlık Planlama verme",
       Byte(&PaySettings::no_preparation_on_free_days)},
      {"hazirlik-cumaya", "Hazırlık Planlama'yı Cumaya ver",
       Byte(&PaySettings::preparation_on_friday)},
      {"rehberlik-dersin-oldugu-gune", "Dersin Olduğu güne ver",
       Byte(&PaySettings::guidance_on_lesson_day)},
      {"rehberlik-maas-karsiligi", "Maaş Karşılığını tamamlamadan verme",
       Byte(&PaySettings::guidance_needs_salary_hours)},
      {"rehberlik-bos-gune-verme", "Boş güne Rehberlik Ücreti Verme",
       Byte(&PaySettings::no_guidance_on_free_day)},
      {"kulup-bos-gune-verme", "Boş güne Sosyal Kulüp Verme",
       Byte(&PaySettings::no_club_on_free_day)},
      {"tessaroya-aktar", "Öğretmen Ayarlarını Tessaroya Aktar",
       Byte(&PaySettings::export_teacher_settings)},
      {"hazirlik-matrahi", "Hazırlık Matrahı (0 .. 255)",
       [](PaySettings& s) -> uint8_t& { return s.categories(kGuidanceCategory).base_weight; }},
  };
  return flags;
}

// Adds 1 to day options only, so a stored 2 is shown as 3 (Wednesday).
int Shown(const PayOptionKey& key, PaySettings& settings) {
  return key.field(settings) + (key.day ? 1 : 0);
}

// Lists categories 1..kPayCategories. members holds each m whose members(m) is non-zero, and it
// stays empty for every category whose composite is 0.
nlohmann::ordered_json CategoriesJson(const PaySettings& settings) {
  nlohmann::ordered_json categories = nlohmann::ordered_json::array();
  for (int c = 1; c <= kPayCategories; ++c) {
    const PayCategory& entry = settings.categories(c);
    std::vector<int> members;
    for (int m = 1; m <= kPayCategories; ++m) {
      if (entry.composite != 0 && entry.members(m) != 0) members.push_back(m);
    }
    categories.push_back({{"no", c},
                          {"name1", entry.name1.Text()},
                          {"name2", entry.name2.Text()},
                          {"name3", entry.name3.Text()},
                          {"in_use", entry.in_use != 0},
                          {"sheet_row", entry.sheet_row != 0},
                          {"program_column", entry.program_column != 0},
                          {"wage_column", entry.wage_column != 0},
                          {"calculated", entry.calculated != 0},
                          {"base_weight", entry.base_weight},
                          {"members", members}});
  }
  return categories;
}

// settings is taken by value because the accessors need a non-const PaySettings, so reading goes
// through a copy and the caller's settings stay untouched. Text mode reuses CategoriesJson to fill
// its table.
void Print(PaySettings settings, bool json) {
  nlohmann::ordered_json options;
  for (const PayOptionKey& key : Keys()) options[key.key] = Shown(key, settings);
  for (const PayFlagKey& flag : Flags()) options[flag.key] = flag.field(settings);
  if (json) {
    std::cout << nlohmann::ordered_json{{"options", options},
                                        {"categories", CategoriesJson(settings)}}
                     .dump(2)
              << "\n";
    return;
  }
  for (const PayOptionKey& key : Keys()) {
    std::cout << key.key << " = " << Shown(key, settings) << "    " << key.caption << "\n";
  }
  for (const PayFlagKey& flag : Flags()) {
    // The int cast prints the byte as a number instead of a character.
    std::cout << flag.key << " = " << int(flag.field(settings)) << "    " << flag.caption << "\n";
  }
  std::cout << "\nNo  Kullan Satır Program Ücret Hesap Matrah  Ad-1\n";
  for (const auto& entry : CategoriesJson(settings)) {
    const auto yes = [&](const char* name) {
      return entry[name].get<bool>() ? "  E   " : "  H   ";
    };
    // Numbers below 10 get one extra space, so one- and two-digit numbers line up.
    std::cout << entry["no"].get<int>() << (entry["no"].get<int>() < 10 ? "   " : "  ")
              << yes("in_use") << yes("sheet_row") << yes("program_column") << yes("wage_column")
              << yes("calculated") << "  " << entry["base_weight"].get<int>() << "     "
              << entry["name1"].get<std::string>() << "\n";
  }
}

[[noreturn]] void RefusePaySetting(const std::string& text) {
  std::cerr << text << "\n";
  throw CLI::RuntimeError(1);
}

// Applies "key=value"; refuses an unknown key or a value out of its range.
void Apply(PaySettings& settings, const std::string& assignment) {
  const size_t equals = assignment.find('=');
  const std::string key = assignment.substr(0, equals);
  int value = -1;
  try {
    if (equals != std::string::npos) value = std::stoi(assignment.substr(equals + 1));
  } catch (const std::exception&) {
  }
  for (const PayOptionKey& option : Keys()) {
    if (key != option.key) continue;
    // smallest is 1 for day options and 0 otherwise; subtracting it turns the shown value into the
    // stored one.
    const int smallest = option.day ? 1 : 0;
    if (value < smallest || value > option.largest)
      RefusePaySetting("Geçersiz değer: " + assignment);
    option.field(settings) = value - smallest;
    return;
  }
  for (const PayFlagKey& flag : Flags()) {
    if (key != flag.key) continue;
    // The range here is chosen by key name, not by a field of the table.
    const int largest = key == "hazirlik-matrahi" ? 255 : 1;
    if (value < 0 || value > largest) RefusePaySetting("Geçersiz değer: " + assignment);
    flag.field(settings) = static_cast<uint8_t>(value);
    return;
  }
  RefusePaySetting("Bilinmeyen ayar: " + key);
}

struct PaySettingsOptions {
  std::vector<std::string> assignments;
  bool json = false;
};

// All assignments are applied in memory first, in the given order, so a repeated key keeps its
// last value, and the first invalid one throws before anything is written. Unless the write comes
// back unreadable or read-only, the current settings are then printed.
void Run(CliContext& context, const PaySettingsOptions& options) {
  SchoolData& data = context.Data();
  if (!options.assignments.empty()) {
    for (const std::string& assignment : options.assignments) Apply(data.pay_settings, assignment);
    const PaySettingsWrite written = WritePaySettingsKeepingForeignBytes(data);
    if (written == PaySettingsWrite::kUnreadable) {
      RefusePaySetting(std::string(kPaySettingsUnreadableMessage) + "\n" +
                       log::PathToUtf8(data.PaySettingsFile()));
    }
    if (written == PaySettingsWrite::kReadOnly) RefusePaySetting(kReadOnlyMessage);
  }
  Print(data.pay_settings, options.json);
}

}  // namespace

// --set can be given several times; each value is appended to the assignments list.
void AddPaySettingsCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "pay-settings",
      "Ek ders ayarlarını (option.ts2) gösterir; --set ile ayar değiştirip dosyaya yazar");
  auto options = std::make_shared<PaySettingsOptions>();
  command->add_option("--set", options->assignments, "Ayar değiştirir, örnek: kulup-gun1=3")
      ->option_text("AD=DEĞER");
  command->add_flag("--json", options->json, "JSON olarak yazar");
  command->callback([&context, options] { Run(context, *options); });
}

}  // namespace orvanta::cli
