/*
 * Prints the pay sheet as text or JSON, for every teacher or for one. RunPay checks the teacher
 * number, sets the pay marks, computes the sheet, drops the other rows when --teacher is given,
 * and hands the sheet to the text or JSON printer. Both printers read row.week_sums by the same
 * index as sheet.shown_categories. The text columns are padded by character count, so names with
 * Turkish letters line up.
 */
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands.h"
#include "engine/pay_marks.h"
#include "pay/pay_sheet.h"

namespace orvanta::cli {
namespace {

struct PayOptions {
  int teacher_no = 0;  // 0 = every teacher
  bool json = false;
};

// Widths count characters, not bytes: names carry Turkish letters.
std::string Padding(const std::string& text, size_t width) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives the number of
  // characters. "Öğr" is 5 bytes but 3 characters, so a width of 14 yields 11 spaces. Text at or
  // past the width gets no padding and is not cut.
  size_t characters = 0;
  for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
  return std::string(width > characters ? width - characters : 0, ' ');
}

std::string PadRight(const std::string& text, size_t width) { return text + Padding(text, width); }

std::string PadLeft(const std::string& text, size_t width) { return Padding(text, width) + text; }

std::string CategoryTitle(const PaySettings& settings, int category) {
  return settings.categories(category).name3.Text();
}

nlohmann::ordered_json LineJson(const PaySheetLine& line) {
  int64_t week = 0;
  for (int64_t sum : line.day_sums) week += sum;
  return {{"category", line.category}, {"name", line.name}, {"days", line.day_sums}, {"week", week}};
}

// The i-th entry of row.week_sums belongs to sheet.shown_categories[i], so each weekly total is
// paired with its category number and that category's name3 title.
nlohmann::ordered_json RowJson(const PaySettings& settings, const PaySheet& sheet,
                               const PaySheetRow& row) {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const PaySheetLine& line : row.lines) lines.push_back(LineJson(line));
  nlohmann::ordered_json week_sums = nlohmann::ordered_json::array();
  for (size_t i = 0; i < sheet.shown_categories.size(); ++i) {
    const int category = sheet.shown_categories[i];
    week_sums.push_back(
        {{"category", category}, {"name", CategoryTitle(settings, category)}, {"hours", row.week_sums[i]}});
  }
  return {{"no", row.teacher_no}, {"name", row.name},       {"staff", row.staff},
          {"lines", lines},       {"week_sums", week_sums}, {"summary", row.summary}};
}

void PrintJson(const SchoolData& data, const PaySheet& sheet) {
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  for (int day = 1; day <= kDays; ++day) days.push_back(data.option.short_day_names(day).Text());
  nlohmann::ordered_json teachers = nlohmann::ordered_json::array();
  for (const PaySheetRow& row : sheet.rows) teachers.push_back(RowJson(data.pay_settings, sheet, row));
  std::cout << nlohmann::ordered_json{{"days", days}, {"teachers", teachers}}.dump(2) << "\n";
}

// Four spaces, a 14-wide label column and 4-wide right-aligned day names match the widths
// PrintRowText uses for each line below it.
void PrintDayHeader(const SchoolData& data) {
  std::cout << "    " << PadRight("Ek Ders", 14);
  for (int day = 1; day <= kDays; ++day) {
    std::cout << PadLeft(data.option.short_day_names(day).Text(), 4);
  }
  std::cout << "\n";
}

// The day header is printed only when the row has lines. The weekly list skips zero totals and
// puts ", " before every item but the first. Totals 3, 0, 2 for categories A, B, C print "A 3, C
// 2", and all-zero totals print no "Haftalık" line.
void PrintRowText(const SchoolData& data, const PaySheet& sheet, const PaySheetRow& row) {
  std::cout << row.teacher_no << "  " << row.name;
  if (!row.staff.empty()) std::cout << "  (" << row.staff << ")";
  if (!row.summary.empty()) std::cout << "  " << row.summary;
  std::cout << "\n";
  if (!row.lines.empty()) PrintDayHeader(data);
  for (const PaySheetLine& line : row.lines) {
    std::cout << "    " << PadRight(line.name, 14);
    for (int64_t sum : line.day_sums) std::cout << PadLeft(std::to_string(sum), 4);
    std::cout << "\n";
  }
  std::ostringstream week;
  for (size_t i = 0; i < sheet.shown_categories.size(); ++i) {
    if (row.week_sums[i] == 0) continue;
    week << (week.tellp() > 0 ? ", " : "")
         << CategoryTitle(data.pay_settings, sheet.shown_categories[i]) << " " << row.week_sums[i];
  }
  if (week.tellp() > 0) std::cout << "    Haftalık: " << week.str() << "\n";
}

void PrintText(const SchoolData& data, const PaySheet& sheet) {
  std::cout << "EK DERS HESAPLAMA\n";
  for (const PaySheetRow& row : sheet.rows) {
    std::cout << "\n";
    PrintRowText(data, sheet, row);
  }
}

void KeepTeacher(PaySheet& sheet, int teacher_no) {
  std::erase_if(sheet.rows, [teacher_no](const PaySheetRow& row) { return row.teacher_no != teacher_no; });
}

// teacher_no 0 means every teacher, and --teacher is checked to be positive, so 0 only comes from
// leaving it out. An unknown number ends with exit code 1 before anything is computed.
void RunPay(CliContext& context, const PayOptions& options) {
  SchoolData& data = context.Data();
  if (options.teacher_no != 0 && !data.teachers.Has(options.teacher_no)) {
    std::cerr << "Bu No'ya sahip bir öğretmen yok: " << options.teacher_no << "\n";
    throw CLI::RuntimeError(1);
  }
  // The sheet recounts every teacher on opening; the records are not written back.
  SetPayMarks(data);
  PaySheet sheet = ComputePaySheet(data);
  if (options.teacher_no != 0) KeepTeacher(sheet, options.teacher_no);
  if (options.json) {
    PrintJson(data, sheet);
  } else {
    PrintText(data, sheet);
  }
}

}  // namespace

void AddPayCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "pay", "Ek ders hesabını gösterir: öğretmenlerin günlük ve haftalık ücretli saatleri");
  auto options = std::make_shared<PayOptions>();
  command->add_option("--teacher", options->teacher_no, "Yalnızca bu No'lu öğretmen")
      ->option_text("NO")
      ->check(CLI::PositiveNumber);
  command->add_flag("--json", options->json, "JSON olarak yazar");
  command->callback([&context, options] { RunPay(context, *options); });
}

}  // namespace orvanta::cli
