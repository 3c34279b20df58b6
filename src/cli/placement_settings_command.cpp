// "placement-settings": the automatic placement's settings as "OTOMAT AYARLARI" and
// "AYRINTILAR" show them, and changes to them, stored in option.prg.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/turkish_text.h"
#include "cli/commands.h"
#include "data/program_set_io.h"
#include "tables/placement_settings_form.h"

namespace orvanta::cli {
namespace {

// Joins the two forms' field tables, TProgOptionForm's first, then TProOptionForm's. This order is
// the order in which Run prints the settings and in which Apply searches for a number.
std::vector<SettingField> AllFields() {
  std::vector<SettingField> fields(std::begin(TProgOptionForm::kFields),
                                   std::end(TProgOptionForm::kFields));
  fields.insert(fields.end(), std::begin(TProOptionForm::kFields),
                std::end(TProOptionForm::kFields));
  return fields;
}

// The question on one line, without the screen's number.
std::string Question(const SettingField& field) {
  std::string text = field.question;
  // Strips a leading number only when " - " starts within the first three characters, so "5 -
  // Soru" becomes "Soru" and "12 - Soru" becomes "Soru"; a dash later in the text is left as part
  // of the question.
  if (const size_t dash = text.find(" - "); dash != std::string::npos && dash < 3) {
    text = text.substr(dash + 3);
  }
  // A question laid out over several lines is flattened so that each setting prints on one line.
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

std::string Shown(const SettingField& field, int value) {
  // Yes/no settings print as E or H; any nonzero stored value counts as E.
  if (field.input == SettingInput::kYesNo) return value != 0 ? "E" : "H";
  return std::to_string(value);
}

// Writes the message to stderr and ends the command with exit code 1; callers rely on it never
// returning.
[[noreturn]] void RefusePlacementSetting(const std::string& text) {
  std::cerr << text << "\n";
  throw CLI::RuntimeError(1);
}

int Parsed(const SettingField& field, const std::string& text, const std::string& assignment) {
  if (field.input == SettingInput::kYesNo) {
    // Upper-casing with the Turkish rules also accepts "e" and "h".
    const std::string letter = TurkishUpper(text);
    if (letter == "E") return 1;
    if (letter == "H") return 0;
    RefusePlacementSetting("Geçersiz değer (E ya da H olmalı): " + assignment);
  }
  // A one-digit input takes 0..9 and any other numeric input takes 0..99. For example "6=8"
  // passes, while "6=100", "6=-1" and "6= 8" are refused because of the length or a non-digit
  // character.
  const size_t digits = field.input == SettingInput::kOneDigit ? 1 : 2;
  if (text.empty() || text.size() > digits ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    RefusePlacementSetting("Geçersiz değer (en çok " + std::to_string(digits) +
                           " rakam olmalı): " + assignment);
  }
  // std::stoi cannot throw here, because the text is one or two decimal digits.
  return std::stoi(text);
}

// Applies "N=value" for the setting numbered N (1 .. 8).
void Apply(OptionType& option, const std::vector<SettingField>& fields,
           const std::string& assignment) {
  // When there is no '=', substr with npos takes the whole assignment as the number, so an unknown
  // number is reported before a missing value.
  const size_t equals = assignment.find('=');
  const std::string number = assignment.substr(0, equals);
  for (const SettingField& field : fields) {
    // The comparison is textual, so "05" does not match setting 5 and is refused as unknown.
    if (number != std::to_string(field.element)) continue;
    if (equals == std::string::npos) RefusePlacementSetting("Değer yok: " + assignment);
    // The field's element number is also the index into placement_settings.
    option.placement_settings(field.element) =
        Parsed(field, assignment.substr(equals + 1), assignment);
    return;
  }
  // Reached only when no field has this number.
  RefusePlacementSetting("Bilinmeyen ayar: " + number + " (1 .. 8 olmalı)");
}

void Run(CliContext& context, const std::vector<std::string>& assignments) {
  SchoolData& data = context.Data();
  const std::vector<SettingField> fields = AllFields();
  // Assignments are applied in memory in the order given, so "5=E 5=H" ends with H. The first
  // invalid one throws before WriteOptionRecord, and then nothing is written.
  if (!assignments.empty()) {
    for (const std::string& assignment : assignments) Apply(data.option, fields, assignment);
    WriteOptionRecord(data);
  }
  // The listing is printed with or without --set and shows the values after any change.
  for (const SettingField& field : fields) {
    std::cout << field.element << " = "
              << Shown(field, data.option.placement_settings(field.element)) << "    "
              << Question(field) << "\n";
  }
}

}  // namespace

void AddPlacementSettingsCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "placement-settings",
      "Otomat ayarlarını (OTOMAT AYARLARI, AYRINTILAR) gösterir; --set ile değiştirip kaydeder");
  auto assignments = std::make_shared<std::vector<std::string>>();
  command->add_option("--set", *assignments, "Ayar değiştirir, örnek: 5=E ya da 6=8")
      ->option_text("N=DEĞER");
  command->callback([&context, assignments] { Run(context, *assignments); });
}

}  // namespace orvanta::cli
