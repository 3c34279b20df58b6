// "attendance": the daily attendance forms of every class for a date, as the attendance sheet
// screen writes them.

#include <iostream>
#include <stdexcept>

#include "cli/commands.h"
#include "duty/duty_assignments.h"
#include "output/attendance_sheet.h"
#include "output/sheet_export.h"
#include "output/timetable_export_form.h"
#include "output/workbook_file.h"

namespace orvanta::cli {
namespace {

// Filled by the parser; the date is kept as text and parsed only when the command runs.
struct AttendanceOptions {
  std::string file;
  std::string date;
  bool side_by_side = false;
};

void RunAttendance(CliContext& context, const AttendanceOptions& options) {
  CalendarDate date;
  // A date that ParseDateText rejects stops the command before any workbook is built.
  if (!ParseDateText(options.date, date)) throw std::runtime_error(kDateTextMessage);
  const output::AttendanceWorkbook built =
      output::BuildAttendanceWorkbook(context.Data(), date, options.side_by_side);
  // The workbook is saved before the fill error is checked, so a partly filled file is still
  // written and the command then fails.
  output::SaveWorkbook(built.workbook, options.file);
  if (!built.fill_error.empty()) {
    throw std::runtime_error(kExportFillFailedMessage + built.fill_error);
  }
  std::cout << kExportDoneMessage << "\n";
}

}  // namespace

void AddAttendanceCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "attendance", "Sınıfların günlük yoklama fişlerini çalışma kitabına yazar (.xlsx ya da .xls)");
  // Static, so the callback can read the options without capturing them; every registration shares
  // this one storage.
  static AttendanceOptions options;
  command->add_option("FILE", options.file, "Yazılacak dosya (.xlsx ya da .xls)")->required();
  command->add_option("--date", options.date, "Fişlerin tarihi (GG.AA.YYYY)")->required();
  command->add_flag("--double", options.side_by_side, "Çift yazdır: iki sınıf yan yana");
  command->callback([&context] { RunAttendance(context, options); });
}

}  // namespace orvanta::cli
