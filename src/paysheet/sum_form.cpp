/*
 * Edits the member bytes of one composite pay category through a single two-column grid.
 * Candidates and members are rebuilt from the pay settings on every call, and the grid keeps no
 * copy. A double click writes a byte through AddMember or RemoveMember, and the next fill shows
 * the result. Apply has nothing to save, because each change is already made in the settings.
 */
#include "paysheet/sum_form.h"

#include <algorithm>

#include "paysheet/pay_colours.h"

namespace orvanta {

// Column 0 the candidates, column 1 the members, each list from the top.
class TSumForm::Lists : public screens::GridModel {
 public:
  explicit Lists(TSumForm& form) : form_(form) {}

  // The row count is the title plus the longer list; 20 candidates and 3 members give 21 rows,
  // with member cells blank from row 4.
  int RowCount() const override {
    return 1 + static_cast<int>(std::max(form_.Candidates().size(), form_.Members().size()));
  }
  int ColumnCount() const override { return 2; }
  int ColumnWidth(int /*column*/) const override { return 220; }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    if (row == 0) return cell.lines.push_back(column == kCandidateColumn ? "Ücretler" : "Toplam");
    const int category = At({row, column});
    // Cells past the end of the shorter list hold no category and stay blank.
    if (category == 0) return;
    cell.lines.push_back(Settings().categories(category).name1.Text());
    PaintPayCategory(Settings(), category, cell);
  }
  screens::GridPos FocusCell() const override { return focus_; }
  void SelectCell(screens::GridPos pos) override {
    focus_ = pos;
    NotifyChanged();
  }
  void DoubleClicked(screens::GridPos pos) override {
    const int category = At(pos);
    if (category == 0) return;
    // The summed category is composite, so it is never a candidate and cannot be added to itself.
    // Adding a category that is already a member only sets its byte to 1 again, so no duplicate
    // appears.
    if (pos.column == kCandidateColumn) form_.AddMember(category);
    if (pos.column == kMemberColumn) form_.RemoveMember(category);
    NotifyChanged();
  }

 private:
  const PaySettings& Settings() const { return form_.app_.data.pay_settings; }
  // The category shown at pos; 0 for an empty or title cell.
  int At(screens::GridPos pos) const {
    const std::vector<int> list =
        pos.column == kCandidateColumn ? form_.Candidates() : form_.Members();
    // Row 1 maps to index 0, and any row outside 1..size gives 0. For example, row 3 with two
    // members is blank.
    return pos.row >= 1 && pos.row <= static_cast<int>(list.size()) ? list[pos.row - 1] : 0;
  }

  TSumForm& form_;
  screens::GridPos focus_;
};

// The dialog has no fields; grid() supplies its content, and its only command is "Kapat" on
// Escape.
TSumForm::TSumForm(AppContext& app, int category)
    : EditDialog(app, kFormName, kCaption, "", {480, 520, 0, FieldSet(), 1}),
      category_(category),
      lists_(std::make_unique<Lists>(*this)) {
  mutable_commands() = {
      {"Kapat",
       "CloseBtn",
       CommandKey::kEscape,
       CommandPlace::kButtons,
       {},
       [this] { CloseBtnClick(); }},
  };
}

TSumForm::~TSumForm() = default;

std::vector<int> TSumForm::Candidates() const {
  std::vector<int> candidates;
  for (int c = 1; c <= kPayCategories; ++c) {
    if (app_.data.pay_settings.categories(c).composite == 0) candidates.push_back(c);
  }
  return candidates;
}

std::vector<int> TSumForm::Members() const {
  std::vector<int> members;
  const PayCategory& sum = app_.data.pay_settings.categories(category_);
  for (int m = 1; m <= kPayCategories; ++m) {
    if (sum.members(m) != 0) members.push_back(m);
  }
  return members;
}

// Out-of-range numbers are ignored, so the members array is only written for categories
// 1..kPayCategories.
void TSumForm::AddMember(int member) {
  if (member < 1 || member > kPayCategories) return;
  app_.data.pay_settings.categories(category_).members(member) = 1;
}

void TSumForm::RemoveMember(int member) {
  if (member < 1 || member > kPayCategories) return;
  app_.data.pay_settings.categories(category_).members(member) = 0;
}

screens::GridModel* TSumForm::grid() { return lists_.get(); }

void TSumForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

}  // namespace orvanta
