/*
 * Maps each of the four export layout settings onto one print-settings array entry of the option
 * record at kWorkbookExportSlot. Reading, seeding and copying all go through that single mapping.
 * ExportSettingSlot returns a reference, so the same call serves both reads and writes.
 */
#include "output/export_settings.h"

namespace orvanta::output {

int32_t& ExportSettingSlot(OptionType& option, ExportSetting setting) {
  switch (setting) {
    case ExportSetting::kRowHeight:
      return option.left_margin(kWorkbookExportSlot);
    case ExportSetting::kPerBlock:
      return option.top_margin(kWorkbookExportSlot);
    case ExportSetting::kFontSize:
      return option.font_size(kWorkbookExportSlot);
    case ExportSetting::kColumnWidth:
      return option.days_direction(kWorkbookExportSlot);
  }
  // Reached only for a value outside the four enumerators, which falls back to the column-width
  // entry.
  return option.days_direction(kWorkbookExportSlot);
}

int32_t ExportSettingValue(const OptionType& option, ExportSetting setting) {
  // The const_cast only reuses the mapping; the value is returned by copy and nothing is written.
  return ExportSettingSlot(const_cast<OptionType&>(option), setting);
}

bool EnsureExportSettings(OptionType& option) {
  // A nonzero row height leaves all four entries untouched, even if some of the others are 0.
  if (ExportSettingSlot(option, ExportSetting::kRowHeight) != 0) return false;
  const TimetableExportChoice defaults;
  ExportSettingSlot(option, ExportSetting::kRowHeight) = defaults.row_height;
  ExportSettingSlot(option, ExportSetting::kPerBlock) = defaults.per_block;
  ExportSettingSlot(option, ExportSetting::kFontSize) = defaults.font_size;
  ExportSettingSlot(option, ExportSetting::kColumnWidth) = defaults.column_width;
  return true;
}

// All four stored values replace those in choice, zeros included; the workbook builder later reads
// a value of 0 or less as its default.
TimetableExportChoice WithStoredSettings(TimetableExportChoice choice, const OptionType& option) {
  choice.row_height = ExportSettingValue(option, ExportSetting::kRowHeight);
  choice.per_block = ExportSettingValue(option, ExportSetting::kPerBlock);
  choice.font_size = ExportSettingValue(option, ExportSetting::kFontSize);
  choice.column_width = ExportSettingValue(option, ExportSetting::kColumnWidth);
  return choice;
}

}  // namespace orvanta::output
