// "duty-xlsx": the duty roster of one week on the sheets "SABAH" and "ÖĞLE", as the duty print
// screen writes it.

#include <iostream>
#include <stdexcept>

#include "cli/commands.h"
#include "duty/duty_assignments.h"
#include "output/duty_prn_form.h"
#include "output/duty_sheets.h"
#include "output/sheet_export.h"
#include "output/timetable_export_form.h"
#include "output/workbook_file.h"

namespace orvanta::cli {
namespace {

struct DutyXlsxOptions {
  std::string file;
  std::string week;
};

// Parses the --week date, finds its index in a calendar built from today and builds the workbook
// from the Monday of that week. A date outside 1..kCalendarDays is refused before the program set
// is opened.
void RunDutyXlsx(CliContext& context, const DutyXlsxOptions& options) {
  CalendarDate date;
  if (!ParseDateText(options.week, date)) throw std::runtime_error(kDateTextMessage);
  const DayCalendar calendar(Today(context.clock()));
  const int day = calendar.IndexOf(date);
  if (day < 1 || day > kCalendarDays) throw std::runtime_error(kDutyWeekMessage);
  const output::DutyWorkbook built =
      output::BuildDutyWorkbook(context.Data(), calendar, MondayOf(calendar, day));
  // The workbook is saved before the fill error is raised, so a partly filled workbook is still
  // written and the command still fails.
  output::SaveWorkbook(built.workbook, options.file);
  if (!built.fill_error.empty()) {
    throw std::runtime_error(kExportFillFailedMessage + built.fill_error);
  }
  std::cout << kExportDoneMessage << "\n";
}

}  // namespace

void AddDutyXlsxCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "duty-xlsx", "Bir haftanın nöbet çizelgesini çalışma kitabına yazar (.xlsx ya da .xls)");
  // Static, so the callback can reach the options after this function returns.
  static DutyXlsxOptions options;
  command->add_option("FILE", options.file, "Yazılacak dosya (.xlsx ya da .xls)")->required();
  command->add_option("--week", options.week, "Haftanın herhangi bir günü (GG.AA.YYYY)")
      ->required();
  command->callback([&context] { RunDutyXlsx(context, options); });
}

}  // namespace orvanta::cli
