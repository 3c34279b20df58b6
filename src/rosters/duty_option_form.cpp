/*
 * Builds one single-digit field per place and weekday from one shift's staffing counts, and writes
 * the digits back on apply. Both the builder and Apply walk data.duties in the same order. Field
 * 7·i + weekday − 1 therefore always links to the same place and day. The place list must not
 * change between opening the dialog and applying it.
 */
#include "rosters/duty_option_form.h"

#include <algorithm>
#include <string>

#include "duty/duty_assignments.h"
#include "rosters/roster_grids.h"

namespace orvanta {
namespace {

FieldSet StaffingFields(const SchoolData& data, int shift) {
  std::vector<FieldDescription> descriptions;
  for (const DutyType& place : data.duties) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
      const std::string label =
          weekday == 1 ? place.Duty.Text() + "  " + kStaffingWeekdays[0] : kStaffingWeekdays[weekday - 1];
      descriptions.push_back({label, "DC" + std::to_string(place.No) + "_" + std::to_string(weekday),
                       FieldKind::kDigits, 1, false, false, 24});
    }
  }
  FieldSet fields(std::move(descriptions));
  int field = 0;
  for (const DutyType& place : data.duties) {
    for (int weekday = 1; weekday <= 7; ++weekday, ++field) {
      const int count = place.DC(shift, weekday);
      // Each field holds one digit: 12 shows as "9", while zero or less shows empty.
      fields.SetText(field, count > 0 ? std::to_string(std::min(count, 9)) : "");
    }
  }
  return fields;
}

}  // namespace

TDutyOptionForm::TDutyOptionForm(AppContext& app, int shift)
    : EditDialog(app, kFormName,
                 std::string(kCaption) + (shift == kMorningShift ? " (SABAH)" : " (ÖĞLE)"),
                 "nobet_cizelgesi.html",
                 {560, 90 + 30 * app.data.duties.Count(), 170, StaffingFields(app.data, shift), 7}),
      shift_(shift) {}

bool TDutyOptionForm::Apply() {
  int field = 0;
  for (DutyType& place : app_.data.duties) {
    for (int weekday = 1; weekday <= 7; ++weekday, ++field) {
      const std::string text = fields().Text(field);
      // An empty field stores 0, otherwise the digit's value, e.g. "3" becomes 3.
      place.DC(shift_, weekday) = text.empty() ? 0 : text[0] - '0';
    }
  }
  return true;
}

}  // namespace orvanta
