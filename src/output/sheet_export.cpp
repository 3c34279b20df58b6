/*
 * Finishes a workbook export by saving it with the busy indicator on, then logging under form_name
 * and showing exactly one outcome: the save error, the partial-fill message with its reason, or
 * the done message.
 */
#include "output/sheet_export.h"

#include "base/io_error.h"
#include "output/timetable_export_form.h"
#include "output/workbook_file.h"

namespace orvanta::output {

void SaveAndReport(AppContext& app, std::string_view form_name, const Workbook& workbook,
                   const std::string& fill_error, const std::filesystem::path& file,
                   XlsConverter& converter) {
  app.ui.SetBusy(true);
  try {
    SaveWorkbook(workbook, file, converter);
  } catch (const WorkbookError& error) {
    // Busy is turned off on both paths before any message is shown; a failed save ends here, so a
    // fill error is then not reported.
    app.ui.SetBusy(false);
    app.log.Write(form_name, "PrintBtnClick", error.what());
    app.ui.ShowMessage(error.what());
    return;
  }
  app.ui.SetBusy(false);
  // A fill error is reported only after the save succeeded, because the partly filled workbook was
  // still written to file.
  if (!fill_error.empty()) {
    app.log.Write(form_name, "PrintBtnClick", fill_error);
    app.ui.ShowMessage(kExportFillFailedMessage + fill_error);
    return;
  }
  app.log.Write(form_name, "PrintBtnClick", "Aktarıldı: " + PathText(file));
  app.ui.ShowMessage(kExportDoneMessage);
}

}  // namespace orvanta::output
