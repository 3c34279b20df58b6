/*
 * Builds the three assignment dialogs on EditDialog: the further-teacher question, the elective
 * choice, and the lists of class lessons without teacher or without room. Each constructor fills
 * its RecordTable from the open data and, where needed, adjusts the command list the base dialog
 * created. Apply decides what confirming the dialog records: nothing for the question, the
 * elective for SEÇMELİ ATA, and the chosen class lesson for the lists.
 */
#include "definitions/assignment_dialogs.h"

#include "definitions/assignment.h"
#include "definitions/assignment_rows.h"
#include "definitions/class_lesson_lists.h"

namespace orvanta {

TOnePlusForm::TOnePlusForm(AppContext& app, int common_no)
    : EditDialog(app, kFormName, kCaption, "birden_fazla_ogretmen.html",
                 {380, 240, 0,
                  FieldSet({{"Bu ders yukarıdaki öğretmenlere verilmiş.\n"
                             "Yine de vermek istiyor musunuz ?",
                             "Edit1", FieldKind::kYesNo, 1, true, false, 30}})}),
      table_({{"No", 34}, {"Adı Soyadı", 240}}) {
  // Starting at "H" keeps Tamam disabled until the user answers "E".
  mutable_fields().SetText(Edit1, "H");
  table_.SetRows(AssignedTeacherRows(app.data, common_no));
}

TSPTeleForm::TSPTeleForm(AppContext& app, int common_no, int teacher_no)
    : EditDialog(app, kFormName, kCaption, "secmeli_ata.html", {380, 420, 0, FieldSet()}),
      common_no_(common_no),
      teacher_no_(teacher_no),
      table_({{"No", 34}, {"Dersin Adı", 260}}) {
  std::vector<ScreenCommand>& commands = mutable_commands();
  commands.insert(
      commands.begin(),
      ScreenCommand{"Ekle", "AddBtn", CommandKey::kNone, CommandPlace::kButtons, {}, [this] {
                      AddBtnClick();
                    }});
  Fill();
  const int current = TeacherLessonNo(app.data, common_no, teacher_no);
  const CommonType* common = app.data.commons.Find(common_no);
  // Row 1, the own-lesson row, is the default. A different row is selected only when the teacher's
  // current lesson differs from the class lesson's Le.
  table_.SelectRow(1);
  if (common == nullptr || current != common->Le) table_.SelectNo(current);
}

void TSPTeleForm::Fill() {
  const CommonType* common = app_.data.commons.Find(common_no_);
  const std::string own = common == nullptr ? std::string() : LessonName(app_.data, common->Le);
  // The own-lesson row has No 0, which SetElective takes as clearing the elective.
  std::vector<TableRow> rows{{0, {own + " (dersin kendisi)"}, {}}};
  for (int no : ElectiveLessons(app_.data)) rows.push_back({no, {LessonName(app_.data, no)}, {}});
  table_.SetRows(std::move(rows));
}

void TSPTeleForm::AddBtnClick() {
  LogClick("Ekle", "AddBtn");
  app_.ShowScreen(ScreenId::kElectiveLessons);
  // Fill runs after ShowScreen returns and rebuilds every row from the data, so the list reflects
  // any change made there.
  Fill();
}

bool TSPTeleForm::Apply() {
  // False, leaving the dialog's result unrecorded, when no row is selected or SetElective refuses
  // the choice.
  return table_.selected_row() >= 1 &&
         SetElective(app_.data, common_no_, teacher_no_, table_.SelectedNo());
}

TNullForm::TNullForm(AppContext& app, bool rooms)
    : EditDialog(app, rooms ? TNlRoomForm::kFormName : kFormName,
                 rooms ? TNlRoomForm::kCaption : kCaption, "bos_dersler.html",
                 {480, 460, 0, FieldSet()}),
      rooms_(rooms),
      table_({{"No", 34}, {"Sınıf", 90}, {"Dersin Adı", 200}, {"HDS", 40}}) {
  std::vector<ScreenCommand>& commands = mutable_commands();
  // The constructor relies on at least two inherited commands and renames the first two.
  commands[0].caption = "Git";
  commands[0].component = "GitBtn";
  commands[1].caption = "Kapat";
  commands[1].component = "CloseBtn";
  table_.SetRows(ClassLessonRows(
      app.data, rooms ? ClassLessonsWithoutRoom(app.data) : ClassLessonsWithoutTeacher(app.data)));
}

std::string TNullForm::GridCaption() const {
  // The caption shows the row count, for example "Öğretmeni olmayan dersler: 7".
  return (rooms_ ? "Dersliği olmayan dersler: " : "Öğretmeni olmayan dersler: ") +
         std::to_string(table_.Count());
}

bool TNullForm::Apply() {
  chosen_ = table_.SelectedNo();
  // With no selection chosen_ stays 0 and the dialog does not confirm.
  return chosen_ != 0;
}

}  // namespace orvanta
