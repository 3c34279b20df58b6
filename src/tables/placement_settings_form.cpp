/*
 * Implements the two placement-settings screens on one base class. Each field pairs an edit
 * component with an element of option.placement_settings and an input rule. FormActivate turns the
 * stored values into texts, SetText filters every keystroke through Filtered, and StoreFields
 * converts the texts back to integers. The two subclasses differ only in their field table and in
 * whether OK also writes the option record. texts_ is indexed like the field table and holds empty
 * strings until FormActivate fills it.
 */
#include "tables/placement_settings_form.h"

#include "base/turkish_text.h"
#include "data/program_set_io.h"

namespace orvanta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text passes, which is what lets a two-digit field be emptied.
bool AllDigits(const std::string& text) {
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The last character typed: the field selects its whole text after each key, so a key replaces
// it, but a view may also hand over the old text with the key appended.
std::string LastCharacter(const std::string& text) {
  size_t start = text.size();
  while (start > 0) {
    --start;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the first byte of the last character,
    // so a two-byte letter is returned whole. An empty text gives an empty string.
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  return text.substr(start);
}

std::string Filtered(SettingInput input, const std::string& old_text, const std::string& typed) {
  switch (input) {
    case SettingInput::kYesNo: {
      // Upper-casing before the comparison lets a lower-case e or h count as E or H.
      const std::string key = TurkishUpper(LastCharacter(typed));
      return key == "E" || key == "H" ? key : old_text;
    }
    case SettingInput::kOneDigit: {
      const std::string key = LastCharacter(typed);
      // Example: typed "35" gives key "5", which is kept. A multi-byte key fails the size check
      // and leaves the old text.
      return key.size() == 1 && IsDigit(key[0]) ? key : old_text;
    }
    case SettingInput::kTwoDigits:
      // Here the whole typed text is judged, not its last key: "12" and "" are kept, while "123"
      // or "1a" leave the old text.
      return typed.size() <= 2 && AllDigits(typed) ? typed : old_text;
  }
  return old_text;
}

std::string ShownText(SettingInput input, int value) {
  // Any non-zero value shows as "E", so a stored 2 in a yes/no element comes back as 1 once the
  // screen stores it.
  if (input == SettingInput::kYesNo) return value != 0 ? "E" : "H";
  return std::to_string(value);
}

int StoredValue(SettingInput input, const std::string& text) {
  if (input == SettingInput::kYesNo) return text == "H" ? 0 : 1;
  // The empty check makes an emptied digit field store 0, since std::stoi throws on an empty
  // string.
  return text.empty() ? 0 : std::stoi(text);
}

}  // namespace

const SettingField TProgOptionForm::kFields[6] = {
    {"Edit1", "1 - Ögretmen programlarinda dersler arasinda bosluk verilsin mi ?",
     SettingInput::kYesNo, 1},
    {"Edit2", "2 - Bir Haftada bosluk sayisi en fazla kaç olsun ?", SettingInput::kOneDigit, 2},
    {"Edit3", "3 - Iki ders arasinda en fazla kaç bosluk olsun ?", SettingInput::kOneDigit, 3},
    {"Edit4",
     "4 - Ögretmen ayni sinifin birden fazla dersine  giriyorsa bu dersler\n"
     "farkli günlere gelsin mi ?",
     SettingInput::kYesNo, 4},
    {"Edit5",
     "5 - Bir ders 2 biçiminde dagitiliyorsa bu dersin (1 + 1) biçiminde\n"
     "bölünmesine izin verilsin mi?",
     SettingInput::kYesNo, 5},
    {"Edit6", "6 - Bir ögretmene günde en fazla kaç saat ders verilsin ?", SettingInput::kTwoDigits,
     6},
};

const SettingField TProOptionForm::kFields[2] = {
    {"Edit1", "Bir sınıfta aynı gruptaki dersler farklı günlere gelsin mi ?", SettingInput::kYesNo,
     7},
    {"Edit2", "Bir ders birden fazla güne yerleşiyorsa  bir gün ara verilsin mi ?",
     SettingInput::kYesNo, 8},
};

void PlacementSettingsForm::FormActivate() {
  PresetResult(ScreenResult::kCancel);
  for (size_t i = 0; i < fields_.size(); ++i) {
    texts_[i] =
        ShownText(fields_[i].input, app_.data.option.placement_settings(fields_[i].element));
  }
}

void PlacementSettingsForm::SetText(int field, const std::string& typed) {
  // The current text is passed as the fallback, so a rejected key leaves the field as it was.
  texts_[field] = Filtered(fields_[field].input, texts_[field], typed);
}

void PlacementSettingsForm::CancelBtnClick() {
  LogClick("İptal", "CancelBtn");
  Close(ScreenResult::kCancel);
}

void PlacementSettingsForm::StoreFields() {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Every field is stored, including those left untouched since FormActivate, so each one goes
    // through the ShownText and StoredValue round trip.
    app_.data.option.placement_settings(fields_[i].element) =
        StoredValue(fields_[i].input, texts_[i]);
  }
}

void TProgOptionForm::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  StoreFields();
  // The write comes before Close, so when it throws the screen is not closed.
  WriteOptionRecord(app_.data);
  Close(ScreenResult::kOk);
}

void TProgOptionForm::PropBtnClick() {
  LogClick("Ayrıntılar", "PropBtn");
  app_.ShowScreen(ScreenId::kPlacementDetails);
}

void TProOptionForm::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  StoreFields();
  Close(ScreenResult::kOk);
}

}  // namespace orvanta
