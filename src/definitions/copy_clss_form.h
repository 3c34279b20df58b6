#pragma once

// "DERS KOPYALA": gives a class the lessons of another class. Opened with the target class; the
// grid lists every other class, the one just before the target selected at first. "Tamam" gives
// the target a single-class lesson of every lesson the selected class has (those it has not
// already got), with the lesson's own hours and form; teachers, rooms and joint lessons are not
// copied.

#include "app/edit_dialog.h"
#include "definitions/record_grid.h"

namespace orvanta {

inline constexpr const char* kNothingToCopyMessage =
    "Seçilen sınıfta bu sınıfa kopyalanacak ders yok; başka bir sınıf seçin.";

class TCopyClssForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TCopyClssForm";
  static constexpr const char* kCaption = "DERS KOPYALA";
  // The names of the source (the selected class) and of the target; shown, not typed into.
  enum Field { SourceLabel, TargetLabel };

  // REQUIRES: the target class exists.
  TCopyClssForm(AppContext& app, int target_class_no);

  screens::GridModel* grid() override { return &class_grid_; }
  std::string GridCaption() const override { return "SINIFLAR"; }
  RecordGrid& class_grid() { return class_grid_; }
  int SourceNo() const { return class_grid_.SelectedNo(); }
  // A source class is selected. "Tamam" (also Enter or a double click on a class) copies and
  // closes; when the selected class has nothing to give, it says so and stays open.
  bool OkBtnEnabled() const override;

 protected:
  bool Apply() override;

 private:
  void ShowSource();

  int target_;
  RecordGrid class_grid_;
};

}  // namespace orvanta
