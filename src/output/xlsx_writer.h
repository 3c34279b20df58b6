#pragma once

// The Office Open XML writer behind SaveXlsx. Writes straight to file, so callers go through
// SaveXlsx, which writes under a temporary name first.

#include <filesystem>
#include <string>

#include "output/workbook.h"

namespace orvanta::output {

// Writes workbook to file. Returns an empty string on success, else the writer's reason (in
// English, for the log and the message's detail); file may then exist in part.
std::string WriteXlsxFile(const Workbook& workbook, const std::filesystem::path& file);

// The row height (points) that shows every line of the row's wrapped texts, for rows given no
// height: a file, unlike the spreadsheet application, does not fit rows to their contents.
// 0 when the row needs no more than the default height.
double FittingRowHeight(const Sheet& sheet, int row);

}  // namespace orvanta::output
