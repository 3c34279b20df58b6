/*
 * Edits one pay category through a field dialog. The constructor copies the category's names,
 * code, weight, collect day, flags and colours into the fields and adds two colour buttons.
 * Colours can be changed only through a text prompt that checks the "#RRGGBB" form. A one-cell
 * preview grid shows "Ad-3" on the colours currently in the fields. Apply writes the fields back
 * into the same category, but only when the collect day is one of the listed choices.
 */
#include "paysheet/pl_def_edit_form.h"

#include <algorithm>
#include <iterator>

#include "paysheet/pay_colours.h"
#include "paysheet/radio_fields.h"

namespace orvanta {

// A choice's position is the stored collect_day value: 0 for "Farketmez", 1 to 5 for Monday to
// Friday.
const char* const kCollectDayChoices[6] = {"Farketmez", "Pazartesi", "Salı",
                                           "Çarşamba",  "Perşembe",  "Cuma"};

namespace {

constexpr const char* kBadColourMessage = "Renk #RRGGBB biçiminde yazılmalı (örnek: #FF0000).";
constexpr const char* kBadCollectDayMessage = "\"Bu güne topla\" listeden seçilmeli.";

// A text field with the given capacity and width, not read-only, without a choice list.
FieldDescription Text(const char* label, const char* component, int capacity, int width) {
  return {label, component, FieldKind::kText, capacity, false, false, width, {}};
}

DialogLayout DefEditLayout() {
  FieldDescription collect_day = Text("Bu güne topla", "ComboBox1", 0, 140);
  collect_day.choices.assign(std::begin(kCollectDayChoices), std::end(kCollectDayChoices));
  FieldDescription weight = {"Matrah", "Edit5", FieldKind::kDigits, 3, false, false, 50, {}};
  FieldDescription background = Text("Zemin Rengi", "BackColourEd", 7, 80);
  FieldDescription text = Text("Yazı Rengi", "TextColourEd", 7, 80);
  // Both colour fields are read-only, so a colour only changes through AskColour, which accepts
  // valid "#RRGGBB" text alone.
  background.read_only = text.read_only = true;
  return {420, 420, 110,
          FieldSet({Text("Ad-1", "Edit1", 30, 260), Text("Ad-2", "Edit2", 12, 120),
                    Text("Ad-3", "Edit3", 6, 70), Text("KBS Kodu", "Edit4", 3, 50), weight,
                    collect_day, CheckField("Kullan", "CheckBox1"), CheckField("Ekle", "CheckBox2"),
                    CheckField("Hesap", "CheckBox3", true), background, text}),
          1};
}

// Exact text match. "Salı" gives 2, and any text not in the list, the empty text included, gives
// -1.
int CollectDayIndex(const std::string& text) {
  const auto found = std::find(std::begin(kCollectDayChoices), std::end(kCollectDayChoices), text);
  return found == std::end(kCollectDayChoices)
             ? -1
             : static_cast<int>(found - std::begin(kCollectDayChoices));
}

}  // namespace

// One cell: the typed "Ad-3" on the colours of the colour fields.
class TPlDefEditForm::Preview : public screens::GridModel {
 public:
  explicit Preview(const TPlDefEditForm& form) : form_(form) {}

  int RowCount() const override { return 1; }
  int ColumnCount() const override { return 1; }
  int FixedRowCount() const override { return 0; }
  int ColumnWidth(int /*column*/) const override { return 120; }
  // A colour field that does not parse leaves the cell's default colour, so the preview never
  // breaks on odd text.
  void FillCell(int /*row*/, int /*column*/, screens::GridCell& cell) const override {
    const FieldSet& fields = form_.fields();
    cell.lines.push_back(fields.Text(kName3));
    int32_t colour = 0;
    if (ParsePayColour(fields.Text(kBackground), colour)) cell.background = StoredPayColour(colour);
    if (ParsePayColour(fields.Text(kText), colour)) cell.text = StoredPayColour(colour);
  }

 private:
  const TPlDefEditForm& form_;
};

TPlDefEditForm::TPlDefEditForm(AppContext& app, int category)
    : EditDialog(app, kFormName, kCaption, "ucret_ozellikleri.html", DefEditLayout()),
      category_(category),
      preview_(std::make_unique<Preview>(*this)) {
  // Both colour buttons go in at position 2 of the dialog's command list, ahead of the commands
  // that were from the third onward.
  auto& commands = mutable_commands();
  commands.insert(
      commands.begin() + 2,
      {{"Zemin Rengi",
        "BackColourBtn",
        CommandKey::kNone,
        CommandPlace::kButtons,
        {},
        [this] { BackgroundBtnClick(); }},
       {"Yazı Rengi", "TextColourBtn", CommandKey::kNone, CommandPlace::kButtons, {}, [this] {
          TextColourBtnClick();
        }}});
  // The same category is looked up again in Apply through category_.
  const PayCategory& entry = app.data.pay_settings.categories(category);
  FieldSet& fields = mutable_fields();
  fields.SetText(kName1, entry.name1.Text());
  fields.SetText(kName2, entry.name2.Text());
  fields.SetText(kName3, entry.name3.Text());
  fields.SetText(kKbsCode, entry.kbs_code.Text());
  fields.SetText(kBaseWeight, std::to_string(entry.base_weight));
  // A stored value of 6 or more shows an empty choice. Apply then refuses it until a listed day is
  // picked.
  fields.SetText(kCollectDay, entry.collect_day < 6 ? kCollectDayChoices[entry.collect_day] : "");
  fields.SetChecked(kInUse, entry.in_use != 0);
  fields.SetChecked(kAdd, entry.add != 0);
  fields.SetChecked(kCalculated, entry.calculated != 0);
  fields.SetText(kBackground, PayColourText(entry.background_colour));
  fields.SetText(kText, PayColourText(entry.text_colour));
}

TPlDefEditForm::~TPlDefEditForm() = default;

void TPlDefEditForm::BackgroundBtnClick() {
  LogClick("Zemin Rengi", "BackColourBtn");
  AskColour(kBackground, "Zemin Rengi");
}

void TPlDefEditForm::TextColourBtnClick() {
  LogClick("Yazı Rengi", "TextColourBtn");
  AskColour(kText, "Yazı Rengi");
}

screens::GridModel* TPlDefEditForm::grid() { return preview_.get(); }

// The prompt starts from the field's current text, with capacity 7, matching "#RRGGBB". Cancelling
// leaves the field as it was.
void TPlDefEditForm::AskColour(Field field, const char* caption) {
  const std::optional<std::string> typed =
      app_.ui.AskText({caption, "Renk (#RRGGBB)", fields().Text(field), 7, false, false});
  if (!typed) return;
  int32_t colour = 0;
  if (!ParsePayColour(*typed, colour)) return app_.ui.ShowMessage(kBadColourMessage);
  // The parsed colour is written back as PayColourText, so the field holds that form rather than
  // the typed spelling.
  mutable_fields().SetText(field, PayColourText(colour));
}

bool TPlDefEditForm::Apply() {
  // The collect day is validated before anything is written, so a refused "Tamam" leaves the
  // category unchanged.
  const int collect_day = CollectDayIndex(fields().Text(kCollectDay));
  if (collect_day < 0) {
    app_.ui.ShowMessage(kBadCollectDayMessage);
    return false;
  }
  PayCategory& entry = app_.data.pay_settings.categories(category_);
  entry.name1.SetText(fields().Text(kName1));
  entry.name2.SetText(fields().Text(kName2));
  entry.name3.SetText(fields().Text(kName3));
  entry.kbs_code.SetText(fields().Text(kKbsCode));
  // Clamped to the one-byte maximum: a typed 300 is stored as 255.
  entry.base_weight =
      static_cast<uint8_t>(std::min(fields().Number(kBaseWeight), kLargestBaseWeight));
  entry.collect_day = static_cast<uint8_t>(collect_day);
  entry.in_use = fields().Checked(kInUse) ? 1 : 0;
  // "Hesap" is not written back; only "Kullan" and "Ekle" come from the check boxes.
  entry.add = fields().Checked(kAdd) ? 1 : 0;
  // The colour fields only ever hold text that AskColour accepted, or the text loaded from the
  // category.
  ParsePayColour(fields().Text(kBackground), entry.background_colour);
  ParsePayColour(fields().Text(kText), entry.text_colour);
  return true;
}

}  // namespace orvanta
