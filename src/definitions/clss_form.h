#pragma once

// The class screen "SINIFLAR" and its edit dialog. Classes keep the order of entry and of the
// up and down arrows; a class name is unique among the classes. Deleting a class frees its
// class teacher, drops it from its joint lessons and deletes the class lessons it had alone.

#include "app/edit_dialog.h"
#include "app/list_screen.h"

namespace orvanta {

inline constexpr const char* kDuplicateClassMessage =
    "Aynı \"İsim\"'e sahip bir başka Sınıf olduğundan kaydedilemedi!";

class TClssForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TClssForm";
  static constexpr const char* kCaption = "SINIFLAR";
  enum Field { Edit1 };

  explicit TClssForm(AppContext& app);

  void EKBNA1Click();  // "EK BİNA": toggles the additional-building mark of the selected class

  // Recomputes the day spans of every teacher and room from their class lessons; the main
  // screen then writes all files.
  void FormClose() override;

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  bool SaveRecord() override;
  bool EditRecord(int no) override;
  void DeleteRecord(int no) override;
  void MoveRecord(int no, int other_no) override;
};

class TClssEditForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TClssEditForm";
  static constexpr const char* kCaption = "SINIFLAR [DÜZELT]";
  enum Field { Edit1 };

  // REQUIRES: the class exists.
  TClssEditForm(AppContext& app, int class_no);

 protected:
  bool Apply() override;

 private:
  int class_no_;
};

}  // namespace orvanta
