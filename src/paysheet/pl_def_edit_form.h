#pragma once

// The category properties dialog "ÜCRET ÖZELLİKLERİ" of one pay category: its three names, its
// code, "Matrah", "Bu güne topla", "Kullan", "Ekle", "Hesap" and its two colours. It works on
// the fields and writes the category only on "Tamam"; "Hesap" is shown and cannot be changed
// here. The colours are typed as "#RRGGBB" in the dialogs of "Zemin Rengi" and "Yazı Rengi".

#include <memory>
#include <string>

#include "app/edit_dialog.h"

namespace orvanta {

class TPlDefEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TPlDefEditForm";
  static constexpr const char* kCaption = "ÜCRET ÖZELLİKLERİ";

  enum Field {
    kName1,
    kName2,
    kName3,
    kKbsCode,
    kBaseWeight,  // "Matrah"
    kCollectDay,  // "Bu güne topla"
    kInUse,
    kAdd,
    kCalculated,
    kBackground,
    kText,
  };

  // REQUIRES: 1 <= category <= kPayCategories.
  TPlDefEditForm(AppContext& app, int category);
  ~TPlDefEditForm() override;

  // "Zemin Rengi" and "Yazı Rengi": ask for the colour; a text that is no colour is refused
  // with a message and changes nothing.
  void BackgroundBtnClick();
  void TextColourBtnClick();

  // A preview of "Ad-3" on the chosen colours.
  screens::GridModel* grid() override;

 protected:
  bool Apply() override;

 private:
  class Preview;

  void AskColour(Field field, const char* caption);

  int category_;
  std::unique_ptr<Preview> preview_;
};

// The largest "Matrah": the weight is one byte; a larger number typed is stored as this.
inline constexpr int kLargestBaseWeight = 255;

// The "Bu güne topla" list: "Farketmez", then Monday to Friday.
extern const char* const kCollectDayChoices[6];

}  // namespace orvanta
