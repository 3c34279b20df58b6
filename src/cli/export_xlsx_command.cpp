// "export-xlsx": the timetables as a workbook, as the export screen writes them, with the layout
// settings stored in the program set.

#include <iostream>
#include <stdexcept>

#include "cli/commands.h"
#include "output/export_settings.h"
#include "output/timetable_workbook.h"
#include "output/workbook_file.h"

namespace orvanta::cli {
namespace {

struct ExportXlsxOptions {
  std::string file;
  output::TimetableExportChoice choice;
};

// Merges the flags with the layout settings stored in the set, stamps today's date and the stored
// document number, builds the workbook and saves it. How the flags and the stored settings combine
// is decided by WithStoredSettings.
void RunExportXlsx(CliContext& context, const ExportXlsxOptions& options) {
  const SchoolData& data = context.Data();
  const CalendarDate today = Today(context.clock());
  output::TimetableExportChoice choice = output::WithStoredSettings(options.choice, data.option);
  // Assigned after the merge, so the document date is always today's, whatever the stored settings
  // hold.
  choice.document_date = output::ShortDateText(today);
  choice.document_number = data.option.document_number.Text();
  const output::TimetableWorkbook built = output::BuildTimetableWorkbook(data, choice, today);
  // Saving comes before the fill-error check, so the sheets that could be filled are written even
  // when the command then fails.
  output::SaveWorkbook(built.workbook, options.file);
  if (!built.fill_error.empty()) {
    throw std::runtime_error("Aktarma yarıda kaldı; doldurulabilen sayfalar kaydedildi: " +
                             built.fill_error);
  }
  std::cout << "Aktarma tamamlandı.\n";
}

}  // namespace

void AddExportXlsxCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "export-xlsx", "Ders programlarını çalışma kitabına aktarır (.xlsx; .xls için LibreOffice)");
  // Static, so the callback can reach the options after registration returns; the flags write
  // straight into its choice.
  static ExportXlsxOptions options;
  command->add_option("FILE", options.file, "Yazılacak dosya (.xlsx ya da .xls)")->required();
  command->add_flag("--lists", options.choice.lists, "Çarşaf listeler");
  command->add_flag("--teachers", options.choice.teachers, "Öğretmen programları");
  command->add_flag("--classes", options.choice.classes, "Sınıf programları");
  command->add_flag("--rooms", options.choice.rooms, "Derslik programları");
  command->add_flag("--days-down", options.choice.days_down,
                    "Öğretmen ve sınıf çarşaf listelerinde günler düşey");
  command->callback([&context] { RunExportXlsx(context, options); });
}

}  // namespace orvanta::cli
