#pragma once

// What the attendance and duty workbook screens share: the dialogs they ask the view for, and
// the end of an export, which saves the filled workbook under the chosen name and tells the user
// how it went.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_context.h"
#include "duty/day_calendar.h"
#include "output/workbook.h"
#include "output/xls_converter.h"

namespace orvanta {

inline constexpr const char* kDateTextMessage = "Geçerli bir tarih girin (GG.AA.YYYY).";

namespace output {

// The target file from the save dialog ("Excel 2003" (*.xls), "Excel 2007 ve sonrası"
// (*.xlsx)), or nullopt when it was cancelled.
using SaveDialog = std::function<std::optional<std::filesystem::path>()>;
// The calendar opened on shown; the chosen date, or nullopt when it was closed without one.
using DateChoice = std::function<std::optional<CalendarDate>(const CalendarDate& shown)>;
// Called with the countdown after each step; the view shows it and runs pending window events.
using ProgressShown = std::function<void(int counter)>;

// Saves workbook under file and shows "Aktarma tamamlandı.", or what went wrong: the reason the
// file could not be written, or that filling stopped (fill_error) and what was filled was saved.
// Logs the outcome under form_name.
void SaveAndReport(AppContext& app, std::string_view form_name, const Workbook& workbook,
                   const std::string& fill_error, const std::filesystem::path& file,
                   XlsConverter& converter);

}  // namespace output
}  // namespace orvanta
