/*
 * Saves the pay settings by reading option.ts2's current record, copying into it only the fields
 * these screens edit, and writing it back. Memory then takes the written record. StorePaySettings
 * turns the outcome into a message for the user.
 */
#include "paysheet/pay_settings_store.h"

#include <filesystem>

#include "base/utf8_path.h"
#include "data/pay_settings_file.h"
#include "data/write_guard.h"

namespace orvanta {
namespace {

// Fields of PayCategory not listed here keep the values the file holds.
void CopyEditedCategory(const PayCategory& from, PayCategory& to) {
  to.collect_day = from.collect_day;
  to.in_use = from.in_use;
  to.sheet_row = from.sheet_row;
  to.program_column = from.program_column;
  to.wage_column = from.wage_column;
  to.composite = from.composite;
  to.add = from.add;
  to.calculated = from.calculated;
  to.base_weight = from.base_weight;
  to.members = from.members;
  to.kbs_code = from.kbs_code;
  to.name1 = from.name1;
  to.name2 = from.name2;
  to.name3 = from.name3;
  to.background_colour = from.background_colour;
  to.text_colour = from.text_colour;
}

}  // namespace

// Categories are addressed 1..kPayCategories, the same range PaintPayCategory accepts.
void CopyEditedPaySettings(const PaySettings& from, PaySettings& to) {
  to.extra_lesson_distribution = from.extra_lesson_distribution;
  to.no_preparation_on_free_days = from.no_preparation_on_free_days;
  for (int c = 1; c <= kPayCategories; ++c)
    CopyEditedCategory(from.categories(c), to.categories(c));
  to.guidance_on_lesson_day = from.guidance_on_lesson_day;
  to.guidance_form = from.guidance_form;
  to.guidance_day1 = from.guidance_day1;
  to.guidance_day2 = from.guidance_day2;
  to.guidance_needs_salary_hours = from.guidance_needs_salary_hours;
  to.preparation_on_friday = from.preparation_on_friday;
  to.export_teacher_settings = from.export_teacher_settings;
  to.no_guidance_on_free_day = from.no_guidance_on_free_day;
  to.club_form = from.club_form;
  to.club_day1 = from.club_day1;
  to.club_day2 = from.club_day2;
  to.no_club_on_free_day = from.no_club_on_free_day;
}

PaySettingsWrite WritePaySettingsKeepingForeignBytes(SchoolData& data) {
  // This is checked first, so a read-only set never has its file probed or written.
  if (data.read_only) return PaySettingsWrite::kReadOnly;
  const std::filesystem::path file = data.PaySettingsFile();
  PaySettings record = data.pay_settings;
  std::error_code error;
  // An error while checking whether the file exists counts as present, so the probe decides. Only
  // a file known to be absent is written from memory as it stands.
  if (std::filesystem::exists(file, error) || error) {
    // Returning here comes before both the write and the assignment, so file and memory stay as
    // they were.
    if (!ProbePaySettings(file, record)) return PaySettingsWrite::kUnreadable;
    CopyEditedPaySettings(data.pay_settings, record);
  }
  WritePaySettings(file, record);
  // Memory now also holds the other product's fields as read from the file.
  data.pay_settings = record;
  return PaySettingsWrite::kWritten;
}

bool StorePaySettings(AppContext& app) {
  switch (WritePaySettingsKeepingForeignBytes(app.data)) {
    case PaySettingsWrite::kWritten:
      return true;
    case PaySettingsWrite::kReadOnly:
      app.ui.ShowMessage(kReadOnlyMessage);
      return false;
    case PaySettingsWrite::kUnreadable:
      app.ui.ShowMessage(std::string(kPaySettingsUnreadableMessage) + "\n" +
                         log::PathToUtf8(app.data.PaySettingsFile()));
      return false;
  }
  return false;
}

}  // namespace orvanta
