/*
 * Implements the pay link dialog, whose grid lists the non-composite pay categories held in
 * categories_. A double click writes the chosen category straight into the lesson's Pl, and
 * ShowCategory then redraws the field and the grid focus from Pl. Pl is therefore the one state
 * that both read. Apply only clears Pl when the field was emptied. OpenPayLink probes the pay
 * settings file first and builds the dialog only after that succeeds.
 */
#include "definitions/link_form.h"

#include <algorithm>

#include "base/io_error.h"
#include "data/pay_settings_file.h"

namespace orvanta {

class TLinkForm::CategoryGrid : public screens::GridModel {
 public:
  explicit CategoryGrid(TLinkForm& form) : form_(form) {}

  // One header row plus one row per listed category. Row r shows categories_[r - 1] under the
  // number r, not under the category's own number.
  int RowCount() const override { return 1 + static_cast<int>(form_.categories_.size()); }
  int ColumnCount() const override { return 2; }
  int ColumnWidth(int column) const override { return column == 0 ? 40 : 260; }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    if (row == 0) return cell.lines.push_back(column == 0 ? "No" : "Program");
    if (column == 0) return cell.lines.push_back(std::to_string(row));
    const int category = form_.categories_[row - 1];
    cell.lines.push_back(form_.app_.data.pay_settings.categories(category).name1.Text());
  }
  screens::GridPos FocusCell() const override { return focus_; }
  void SelectCell(screens::GridPos pos) override { focus_ = pos; }
  void DoubleClicked(screens::GridPos pos) override { form_.GridDblClick(pos.row); }
  void Focus(int row) {
    // Row 0 clears the focus; ShowCategory passes it for a lesson whose Pl is not listed.
    focus_ = row == 0 ? screens::GridPos{} : screens::GridPos{row, 1};
    NotifyChanged();
  }

 private:
  TLinkForm& form_;
  screens::GridPos focus_;
};

TLinkForm::TLinkForm(AppContext& app, int lesson_no)
    : EditDialog(
          app, kFormName, kCaption, "ek_ders_baglantisi.html",
          {420, 460, 130,
           FieldSet({{"Ek Ders Bağlantısı", "Edit1", FieldKind::kText, 30, false, false, 240}})}),
      lesson_no_(lesson_no),
      grid_(std::make_unique<CategoryGrid>(*this)) {
  for (int category = 1; category <= kPayCategories; ++category) {
    // Worked example: if only category 3 is composite, the grid lists 1, 2, 4 and so on up to
    // kPayCategories.
    if (app.data.pay_settings.categories(category).composite == 0) categories_.push_back(category);
  }
  ShowCategory();
}

TLinkForm::~TLinkForm() = default;

screens::GridModel* TLinkForm::grid() { return grid_.get(); }

void TLinkForm::ShowCategory() {
  const int pl = app_.data.lessons.Find(lesson_no_)->Pl;
  const auto found = std::find(categories_.begin(), categories_.end(), pl);
  const bool listed = found != categories_.end();
  mutable_fields().SetText(Edit1, listed ? app_.data.pay_settings.categories(pl).name1.Text() : "");
  // Worked example: with categories_ {1, 2, 4}, Pl 4 gives grid row 3. Pl 0 or 3 gives no focus
  // and an empty field.
  grid_->Focus(listed ? static_cast<int>(found - categories_.begin()) + 1 : 0);
}

void TLinkForm::GridDblClick(int row) {
  // Rows outside the category rows, the header included, do nothing.
  if (row < 1 || row > static_cast<int>(categories_.size())) return;
  LessonType* lesson = app_.data.lessons.Find(lesson_no_);
  if (lesson == nullptr) return;
  lesson->Pl = categories_[row - 1];
  ShowCategory();
}

bool TLinkForm::Apply() {
  LessonType* lesson = app_.data.lessons.Find(lesson_no_);
  // Apply only clears Pl. A kept or retyped text leaves Pl as the last double click set it.
  if (lesson != nullptr && fields().Text(Edit1).empty()) lesson->Pl = 0;
  return true;
}

bool OpenPayLink(AppContext& app, int lesson_no) {
  if (!app.data.lessons.Has(lesson_no)) return false;
  const std::filesystem::path file = app.data.PaySettingsFile();
  // When the probe fails, the message names the file and no dialog opens.
  if (!ProbePaySettings(file, app.data.pay_settings)) {
    app.ui.ShowMessage(std::string(kNoPaySettingsMessage) + "\n" + PathText(file));
    return false;
  }
  TLinkForm dialog(app, lesson_no);
  // The dialog's result is not checked. The return value says only that the dialog was shown,
  // since Pl may already have changed by a double click.
  app.ui.ShowEditDialog(dialog);
  return true;
}

}  // namespace orvanta
