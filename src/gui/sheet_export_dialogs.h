#pragma once

// The dialogs the workbook screens ask their view for: the one save dialog of every workbook
// export, the calendar, and the countdown that keeps the window painted while a workbook fills.

#include <QString>

#include "output/sheet_export.h"

class QLabel;

namespace orvanta::gui {

// "Farklı Kaydet" (object name "WorkbookFileDialog", shown through RunModal) in the desktop
// folder, offering the name suggested (without extension), with "Excel 2003" (*.xls) and "Excel
// 2007 ve sonrası" (*.xlsx), the latter chosen first; a name without an extension gets the
// chosen entry's. The extension decides the format (output/workbook_file.h).
output::SaveDialog WorkbookSaveDialog(const QString& suggested);

// A calendar over the window open at the time, opened on the date shown.
output::DateChoice CalendarDialog();

// Shows each counter value in label and lets the window repaint (input waits).
output::ProgressShown LiveCountdown(QLabel* label);

}  // namespace orvanta::gui
