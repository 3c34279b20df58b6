#pragma once

// The three pay option dialogs opened from the pay sheet: "GENEL AYARLAR" (how extra lessons and
// preparation hours are spread over the week), "REHBERLİK AYARLARI" (guidance pay) and "SOSYAL
// KULÜP AYARLARI" (social club pay). Each shows the options of the pay settings, stores them on
// "Tamam", and on closing, however it closes, writes the pay settings file (StorePaySettings).
// Radio groups are check boxes of which one is on.

#include "app/edit_dialog.h"

namespace orvanta {

// Shown when a day field holds a text that is not one of its list.
inline constexpr const char* kPayDayNotChosenMessage = "Gün listeden seçilmeli.";

// The day lists: "Pazartesi" .. "Cuma", stored as 0 .. 4.
extern const char* const kPayDayChoices[5];

// The edit-dialog part the three share: the file written on closing.
class PayOptionDialog : public EditDialog {
 public:
  using EditDialog::EditDialog;
  void FormClose() override;
};

class TGlbOptionForm : public PayOptionDialog {
 public:
  static constexpr const char* kFormName = "TGlbOptionForm";
  static constexpr const char* kCaption = "GENEL AYARLAR";
  enum Field { kSpread, kGatherLast, kNoPreparationOnFreeDays, kPreparationOnFriday };

  explicit TGlbOptionForm(AppContext& app);

 protected:
  bool Apply() override;
  void FieldChanged(int field) override;
};

class TRehOptionForm : public PayOptionDialog {
 public:
  static constexpr const char* kFormName = "TRehOptionForm";
  static constexpr const char* kCaption = "REHBERLİK AYARLARI";
  enum Field {
    kOnLessonDay,  // "Dersin Olduğu güne ver"
    kTwoTogether,  // "2 biçimde ver"
    kOnePlusOne,   // "1 + 1 biçiminde ver"
    kDay1,
    kDay2,
    kNeedsSalaryHours,  // "Maaş Karşılığını tamamlamadan verme"
    kNoneOnFreeDay,     // "Boş güne Rehberlik Ücreti Verme"
    kBaseWeight,        // "Hazırlık Matrahı": the "Matrah" of category 2
  };

  explicit TRehOptionForm(AppContext& app);

 protected:
  bool Apply() override;
  void FieldChanged(int field) override;
};

class TSosOptionForm : public PayOptionDialog {
 public:
  static constexpr const char* kFormName = "TSosOptionForm";
  static constexpr const char* kCaption = "SOSYAL KULÜP AYARLARI";
  enum Field { kTwoTogether, kOnePlusOne, kDay1, kDay2, kNoneOnFreeDay };

  explicit TSosOptionForm(AppContext& app);

 protected:
  bool Apply() override;
  void FieldChanged(int field) override;
};

}  // namespace orvanta
