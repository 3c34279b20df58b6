#pragma once

// A radio group of the edit-dialog kit, made of adjacent check boxes of which exactly one is on.

#include <string>

#include "app/field_set.h"

namespace orvanta {

inline FieldDescription CheckField(std::string label, std::string component, bool read_only = false) {
  return {std::move(label), std::move(component), FieldKind::kCheck, 0, false, read_only, 0, {}};
}

// Turns on field `on` and every other field of first..last off.
inline void SetRadio(FieldSet& fields, int first, int last, int on) {
  for (int field = first; field <= last; ++field) fields.SetChecked(field, field == on);
}

// The offset (0-based) of the first checked field of first..last; 0 when none is.
inline int RadioIndex(const FieldSet& fields, int first, int last) {
  for (int field = first; field <= last; ++field) {
    if (fields.Checked(field)) return field - first;
  }
  return 0;
}

}  // namespace orvanta
