#pragma once

// The calculated fields dialog "HESAP ALANLARI" of one teacher: a radio of the four calculated
// fields ("Ders Karşılığı Ücret" PX2[1], "Hazırlık Planlama" PX2[4], "Rehberlik Ücreti" PX2[2],
// "Sosyal Kulüp" PX2[3]), a field showing the "Ad-1" of the chosen field's category, and the
// categories that may be chosen (those with "Hesap" set, and category 6). A double click on a
// category makes it the teacher's category of the chosen field at once.

#include <memory>
#include <string>
#include <vector>

#include "app/edit_dialog.h"

namespace orvanta {

class TFieldForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TFieldForm";
  static constexpr const char* kCaption = "HESAP ALANLARI";

  // The radio, as four check boxes of which one is on, then the category name field.
  enum Field { kExtraLessons, kPreparation, kGuidance, kClub, kCategoryName };

  // REQUIRES: teacher_no names a teacher of app.data, which stays while the dialog is open.
  TFieldForm(AppContext& app, int teacher_no);
  ~TFieldForm() override;

  // The categories of the list, in number order.
  const std::vector<int>& categories() const { return categories_; }
  // The PX2 index (1..4) of the chosen field.
  int chosen_index() const;
  // Makes category the teacher's category of the chosen field.
  void AssignCategory(int category);

  screens::GridModel* grid() override;
  std::string GridCaption() const override { return "ÜCRETLER"; }
  void CloseBtnClick();

 protected:
  bool Apply() override { return true; }
  void FieldChanged(int field) override;

 private:
  class CategoryList;

  void ShowChosen(int field);

  int teacher_no_;
  int chosen_field_ = kExtraLessons;
  std::vector<int> categories_;
  std::unique_ptr<CategoryList> list_;
};

// The categories a calculated field may take: every one with "Hesap" set, and 6 (the club).
std::vector<int> CalculatedFieldCategories(const PaySettings& settings);

}  // namespace orvanta
