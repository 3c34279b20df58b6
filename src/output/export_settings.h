#pragma once

// The four layout settings of the timetable export as the option record keeps them: in the print
// settings of the export's slot (print type 19), the row height in the left-margin array, the
// entities per block in the top-margin array, the font size in the font-size array and the
// column width in the days-direction array.

#include "data/option_record.h"
#include "output/timetable_workbook.h"

namespace orvanta::output {

enum class ExportSetting { kRowHeight, kPerBlock, kFontSize, kColumnWidth };
inline constexpr ExportSetting kExportSettings[] = {
    ExportSetting::kRowHeight, ExportSetting::kPerBlock, ExportSetting::kFontSize,
    ExportSetting::kColumnWidth};

int32_t& ExportSettingSlot(OptionType& option, ExportSetting setting);
int32_t ExportSettingValue(const OptionType& option, ExportSetting setting);

// A record whose row-height setting is 0 has never held export settings: gives all four their
// defaults. True when it did.
bool EnsureExportSettings(OptionType& option);

// choice with the four settings of the record (a setting of 0 or less then means its default
// when the workbook is built).
TimetableExportChoice WithStoredSettings(TimetableExportChoice choice, const OptionType& option);

}  // namespace orvanta::output
