#pragma once

// The small dialogs of teacher and room assignment, each an edit dialog of the screen kit with a
// grid: "BİRDEN FAZLA ÖĞRETMEN" asks before a further teacher joins a class lesson, "SEÇMELİ ATA"
// chooses the elective a teacher of a class lesson teaches, and "BOŞ DERSLER" / "ATANMAMIŞ
// DERSLER" list the class lessons without teacher / without room for the screen to go to.

#include "app/edit_dialog.h"
#include "app/row_list_grid.h"
#include "definitions/record_table.h"

namespace orvanta {

// "BİRDEN FAZLA ÖĞRETMEN": the teachers already in the class lesson and the answer field, which
// starts as "H"; "Tamam" is enabled only while the answer is "E".
class TOnePlusForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TOnePlusForm";
  static constexpr const char* kCaption = "BİRDEN FAZLA ÖĞRETMEN";
  enum Field { Edit1 };  // the answer, E or H

  TOnePlusForm(AppContext& app, int common_no);

  bool OkBtnEnabled() const override { return fields().Text(Edit1) == "E"; }
  screens::GridModel* grid() override { return &grid_; }
  bool GridAboveFields() const override { return true; }
  const RecordTable& teachers() const { return table_; }

 protected:
  bool Apply() override { return true; }

 private:
  RecordTable table_;
  RowListGrid<RecordTable> grid_{table_};
};

// "SEÇMELİ ATA": the elective lessons, after a first row that stands for the class lesson's own
// lesson (so a wrong choice can be taken back). "Ekle" opens the elective lessons screen and
// lists again; "Tamam" records the selected row as the teacher's lesson in the class lesson.
// The row of the teacher's current lesson is selected at first.
class TSPTeleForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TSPTeleForm";
  static constexpr const char* kCaption = "SEÇMELİ ATA";

  TSPTeleForm(AppContext& app, int common_no, int teacher_no);

  bool OkBtnEnabled() const override { return table_.selected_row() >= 1; }
  screens::GridModel* grid() override { return &grid_; }
  std::string GridCaption() const override { return "SEÇMELİ DERSLER"; }
  RecordTable& electives() { return table_; }
  void AddBtnClick();  // "Ekle"

 protected:
  bool Apply() override;

 private:
  void Fill();

  int common_no_;
  int teacher_no_;
  RecordTable table_;
  RowListGrid<RecordTable> grid_{table_};
};

// "BOŞ DERSLER" (the class lessons without teacher) and, for rooms, "ATANMAMIŞ DERSLER" (without
// room), in class-lesson list order. "Git" closes with the selected class lesson, "Kapat"
// without one.
class TNullForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TNullForm";
  static constexpr const char* kCaption = "BOŞ DERSLER";

  explicit TNullForm(AppContext& app) : TNullForm(app, false) {}

  bool OkBtnEnabled() const override { return table_.SelectedNo() != 0; }
  screens::GridModel* grid() override { return &grid_; }
  std::string GridCaption() const override;
  RecordTable& lessons() { return table_; }
  // The class lesson "Git" closed with; 0 before.
  int chosen() const { return chosen_; }

 protected:
  TNullForm(AppContext& app, bool rooms);
  bool Apply() override;

 private:
  bool rooms_;
  RecordTable table_;
  RowListGrid<RecordTable> grid_{table_};
  int chosen_ = 0;
};

class TNlRoomForm : public TNullForm {
 public:
  static constexpr const char* kFormName = "TNlRoomForm";
  static constexpr const char* kCaption = "ATANMAMIŞ DERSLER";

  explicit TNlRoomForm(AppContext& app) : TNullForm(app, true) {}
};

}  // namespace orvanta
