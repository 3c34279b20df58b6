#pragma once

// The dialogs the workbook screens ask their view for: the save dialog with the two workbook
// formats, the calendar, and the countdown that keeps the window painted while a workbook fills.

#include <QString>

#include "output/sheet_export.h"

class QLabel;

namespace orvanta::gui {

// "Excel 2003" (*.xls) and "Excel 2007 ve sonrası" (*.xlsx), the latter chosen first; a name
// typed without an extension gets the chosen entry's. suggested is the file name offered.
output::SaveDialog WorkbookSaveDialog(const QString& suggested);

// A calendar over the window open at the time, opened on the date shown.
output::DateChoice CalendarDialog();

// Shows each counter value in label and lets the window repaint (input waits).
output::ProgressShown LiveCountdown(QLabel* label);

}  // namespace orvanta::gui
