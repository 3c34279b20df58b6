#pragma once

// The two screens that edit the placement settings of the option record: "OTOMAT AYARLARI"
// (TProgOptionForm, elements 1 to 6, written to option.prg by "Tamam") and "AYRINTILAR"
// (TProOptionForm, elements 7 and 8, kept in memory until the option record is next written).
// Both are a column of numbered questions, each with a one-line field.

#include <span>
#include <string>
#include <vector>

#include "app/modal_screen.h"

namespace orvanta {

enum class SettingInput {
  kYesNo,      // "E" (any value but 0) or "H" (0); a key is upper-cased and kept only when it
               // then reads "E" or "H", replacing the old letter
  kOneDigit,   // a digit replaces the old one; other keys are dropped
  kTwoDigits,  // up to two digits; may be emptied, which reads as 0
};

struct SettingField {
  const char* component;  // Edit1 ...
  const char* question;   // the numbered question above the field, lines joined by "\n"
  SettingInput input;
  int element;  // of OptionType::placement_settings
};

class PlacementSettingsForm : public ModalScreen {
 public:
  std::span<const SettingField> Fields() const { return fields_; }

  // Loads the fields from the option record in memory; the result is preset to cancel.
  void FormActivate();

  const std::string& Text(int field) const { return texts_[field]; }
  // The field's text after the user typed: the new text is kept as far as the field's input
  // allows; what it does not allow leaves the old text.
  void SetText(int field, const std::string& typed);

  virtual void OkBtnClick() = 0;
  void CancelBtnClick();

 protected:
  PlacementSettingsForm(AppContext& app, const char* form_name, const char* caption,
                        std::span<const SettingField> fields)
      : ModalScreen(app, form_name, caption), fields_(fields), texts_(fields.size()) {}

  // Stores every field into its element of the option record in memory.
  void StoreFields();

 private:
  std::span<const SettingField> fields_;
  std::vector<std::string> texts_;
};

class TProgOptionForm : public PlacementSettingsForm {
 public:
  static constexpr const char* kFormName = "TProgOptionForm";
  static constexpr const char* kCaption = "OTOMAT AYARLARI";
  static const SettingField kFields[6];

  explicit TProgOptionForm(AppContext& app)
      : PlacementSettingsForm(app, kFormName, kCaption, kFields) {}

  // Stores the six settings, writes option.prg and closes with OK. Throws IoError; the values
  // stay in memory and the screen stays open.
  void OkBtnClick() override;
  // "Ayrıntılar": the details screen (ScreenId::kPlacementDetails), modally.
  void PropBtnClick();
};

class TProOptionForm : public PlacementSettingsForm {
 public:
  static constexpr const char* kFormName = "TProOptionForm";
  static constexpr const char* kCaption = "AYRINTILAR";
  static const SettingField kFields[2];

  explicit TProOptionForm(AppContext& app)
      : PlacementSettingsForm(app, kFormName, kCaption, kFields) {}

  // Stores the two settings in memory and closes with OK.
  void OkBtnClick() override;
};

}  // namespace orvanta
