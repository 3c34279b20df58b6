#pragma once

// "EK DERS BAĞLANTISI": links a lesson or out-of-lesson activity to one of the pay categories of
// the pay settings file (its Pl), which decides under which category its hours are paid. Opened
// from the lesson and out-of-lesson screens through OpenPayLink, only while the pay settings file
// can be read. The dialog writes the lesson record directly: a category chosen by double click
// stays chosen even when the dialog is left with "İptal".

#include <memory>
#include <vector>

#include "app/edit_dialog.h"

namespace orvanta {

inline constexpr const char* kNoPaySettingsMessage =
    "Ek ders ayarları dosyası okunamadığı için ek ders bağlantısı yapılamıyor:";

class TLinkForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TLinkForm";
  static constexpr const char* kCaption = "EK DERS BAĞLANTISI";
  enum Field { Edit1 };  // "Ek Ders Bağlantısı": the "Ad-1" of the lesson's category

  // REQUIRES: lesson_no names a lesson of the list.
  TLinkForm(AppContext& app, int lesson_no);
  ~TLinkForm() override;

  screens::GridModel* grid() override;
  bool GridAboveFields() const override { return true; }
  bool OkBtnEnabled() const override { return true; }

  // The categories listed: 1..30 except composite ones, in number order.
  const std::vector<int>& categories() const { return categories_; }
  // Double click on grid row (1-based): the lesson's Pl becomes that category.
  void GridDblClick(int row);

 protected:
  // An emptied field unlinks the lesson (Pl := 0).
  bool Apply() override;

 private:
  class CategoryGrid;
  void ShowCategory();

  int lesson_no_;
  std::vector<int> categories_;
  std::unique_ptr<CategoryGrid> grid_;
};

// The pay link of the lesson: probes the pay settings file and opens TLinkForm when it can be
// read; otherwise says so. Returns true when the dialog was shown.
bool OpenPayLink(AppContext& app, int lesson_no);

}  // namespace orvanta
