/*
 * Edits one teacher's four calculated categories PX2[1..4]. The radio picks which entry is being
 * edited, and the list shows the eligible categories, computed once when the dialog opens. A
 * double click writes the clicked category straight into the teacher's entry for the chosen field
 * and refreshes the name field. Nothing is stored on close. The teacher is looked up by number on
 * each use, so one that has vanished makes every step do nothing.
 */
#include "paysheet/field_form.h"

#include "pay/pay_codes.h"
#include "paysheet/pay_colours.h"
#include "paysheet/radio_fields.h"

namespace orvanta {
namespace {

// The PX2 index of each radio entry, in the radio's order.
constexpr int kIndexOfField[] = {1, 4, 2, 3};

DialogLayout FieldFormLayout() {
  return {420, 460, 90,
          FieldSet({CheckField("Ders Karşılığı Ücret", "RadioGroup1_0"),
                    CheckField("Hazırlık Planlama", "RadioGroup1_1"),
                    CheckField("Rehberlik Ücreti", "RadioGroup1_2"),
                    CheckField("Sosyal Kulüp", "RadioGroup1_3"),
                    {"Ücret", "Edit1", FieldKind::kText, 30, false, true, 240, {}}}),
          1};
}

}  // namespace

class TFieldForm::CategoryList : public screens::GridModel {
 public:
  explicit CategoryList(TFieldForm& form) : form_(form) {}

  // Row 0 is the header, so row r shows categories_[r-1].
  int RowCount() const override { return 1 + static_cast<int>(form_.categories_.size()); }
  int ColumnCount() const override { return 2; }
  int ColumnWidth(int column) const override { return column == 0 ? 40 : 300; }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    if (row == 0) return cell.lines.push_back(column == 0 ? "No" : "Ücret");
    const int category = form_.categories_[row - 1];
    if (column == 0) return cell.lines.push_back(std::to_string(category));
    // Shows the category's "Ad-1"; PaintPayCategory then colours the cell from the pay settings.
    cell.lines.push_back(form_.app_.data.pay_settings.categories(category).name1.Text());
    PaintPayCategory(form_.app_.data.pay_settings, category, cell);
  }
  screens::GridPos FocusCell() const override { return focus_; }
  void SelectCell(screens::GridPos pos) override {
    focus_ = pos;
    NotifyChanged();
  }
  void DoubleClicked(screens::GridPos pos) override {
    // The header row and positions past the last row are ignored, keeping the index inside
    // categories_.
    if (pos.row >= 1 && pos.row < RowCount()) form_.AssignCategory(form_.categories_[pos.row - 1]);
  }

 private:
  TFieldForm& form_;
  screens::GridPos focus_;
};

TFieldForm::TFieldForm(AppContext& app, int teacher_no)
    : EditDialog(app, kFormName, kCaption, "hesap_ayarlari.html", FieldFormLayout()),
      teacher_no_(teacher_no),
      categories_(CalculatedFieldCategories(app.data.pay_settings)),
      list_(std::make_unique<CategoryList>(*this)) {
  mutable_commands() = {
      {"Kapat",
       "CloseBtn",
       CommandKey::kEscape,
       CommandPlace::kButtons,
       {},
       [this] { CloseBtnClick(); }},
  };
  // Opens on "Ders Karşılığı Ücret", so the name field shows the teacher's PX2[1] category.
  ShowChosen(kExtraLessons);
}

TFieldForm::~TFieldForm() = default;

// chosen_field_ is set only from the constructor or from FieldChanged's radio range, so it stays
// 0..3. For example, kGuidance (2) maps to PX2[2].
int TFieldForm::chosen_index() const { return kIndexOfField[chosen_field_]; }

void TFieldForm::AssignCategory(int category) {
  TeacherType* teacher = app_.data.teachers.Find(teacher_no_);
  // A teacher that has vanished or a category outside 1..kPayCategories writes nothing.
  if (teacher == nullptr || category < 1 || category > kPayCategories) return;
  teacher->PX2(chosen_index()) = category;
  // Showing the same field again puts the new category's "Ad-1" in the name field at once.
  ShowChosen(chosen_field_);
}

screens::GridModel* TFieldForm::grid() { return list_.get(); }

void TFieldForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

void TFieldForm::FieldChanged(int field) {
  // Changes to the name field are ignored; only the four radio entries switch the chosen field.
  if (field >= kExtraLessons && field <= kClub) ShowChosen(field);
}

// A radio: the clicked entry is on, the others off, and the name field follows it.
void TFieldForm::ShowChosen(int field) {
  chosen_field_ = field;
  FieldSet& fields = mutable_fields();
  SetRadio(fields, kExtraLessons, kClub, field);
  const TeacherType* teacher = app_.data.teachers.Find(teacher_no_);
  // A missing teacher, or a stored category outside 1..kPayCategories such as 0, leaves the name
  // field empty.
  const int category = teacher != nullptr ? teacher->PX2(chosen_index()) : 0;
  const bool known = category >= 1 && category <= kPayCategories;
  fields.SetText(kCategoryName,
                 known ? app_.data.pay_settings.categories(category).name1.Text() : std::string());
}

std::vector<int> CalculatedFieldCategories(const PaySettings& settings) {
  std::vector<int> categories;
  for (int category = 1; category <= kPayCategories; ++category) {
    // The club category kClubCode is listed even when its "Hesap" flag is off.
    if (settings.categories(category).calculated != 0 || category == kClubCode) {
      categories.push_back(category);
    }
  }
  return categories;
}

}  // namespace orvanta
