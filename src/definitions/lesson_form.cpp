/*
 * Shows the school's lessons, the lesson-list entries with Dr true and Sc 0, and adds, edits,
 * deletes and sorts them. New entries come from the four add fields and must pass the same name
 * test as TLessonEditForm. Edits go through that dialog and deletions through DeleteLesson. The
 * other buttons and popup commands open the out-of-lesson screen or the pay link dialog, copy
 * every lesson's hours and form to its class lessons, or sort the list. The commands that reorder
 * or refill the list rebuild the view afterwards.
 */
#include "definitions/lesson_form.h"

#include "data/list_operations.h"
#include "definitions/lesson_edit_form.h"
#include "definitions/lesson_propagation.h"
#include "definitions/link_form.h"
#include "definitions/settlement_form.h"
#include "engine/definition_deletes.h"

namespace orvanta {

namespace {

ListLayout LessonLayout() {
  // The add screen's short name is fixed at 8 characters, while the edit dialog widens that field
  // for a longer stored name.
  return {740,
          520,
          {{"No", 34}, {"Dersin Adı", 210}, {"Kısa Adı", 80}, {"HDS", 40}, {"Yer.Biç.", 70},
           {"Grubu", 110}},
          "Ders Sayısı :",
          FieldSet({{"Dersin Adı", "Edit1", FieldKind::kName, 30, true, false, 220},
                    {"Kısa Adı", "Edit2", FieldKind::kName, 8, true, false, 90},
                    {"Haftalık Ders Saati", "Edit3", FieldKind::kDigits, 2, true, false, 110},
                    {"Yerleşme Biçimi", "Edit4", FieldKind::kSettlementForm, 30, true, false,
                     110}})};
}

}  // namespace

TLessonForm::TLessonForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "dersler.html", LessonLayout()) {
  commands_ = {
      SaveCommand(),
      EditCommand(),
      DeleteCommand(),
      {"Ders Dışı", "LessonOutBtn", CommandKey::kNone, CommandPlace::kButtons, {},
       [this] { LessonOutBtnClick(); }},
      {"Ek Ders Bağlantısı", "SpeedButton1", CommandKey::kNone, CommandPlace::kButtons, {},
       [this] { SpeedButton1Click(); }},
      HelpCommand(),
      CloseCommand(),
      {"YERLEŞME BİÇİMLERİNİ AYNI YAP", "YERLEMEBMLERNAYNIYAP1", CommandKey::kNone,
       CommandPlace::kPopupMenu, {}, [this] { YERLEMEBMLERNAYNIYAP1Click(); }},
      {"SIRALA A-Z", "Srala1", CommandKey::kNone, CommandPlace::kPopupMenu, {},
       [this] { Srala1Click(); }},
      {"EK DERS BAĞLANTISI", "EKDERSBALANTISI1", CommandKey::kNone, CommandPlace::kPopupMenu,
       [this] { return SelectedNo() != 0; }, [this] { SpeedButton1Click(); }},
  };
}

void TLessonForm::FillView(std::vector<int>& view) const {
  for (const LessonType& lesson : app_.data.lessons) {
    if (lesson.Dr && lesson.Sc == 0) view.push_back(lesson.No);
  }
}

std::string TLessonForm::CellText(int no, int column) const {
  const LessonType* lesson = app_.data.lessons.Find(no);
  if (lesson == nullptr) return {};
  switch (column) {
    case 1:
      return lesson->Lesson.Text();
    case 2:
      return lesson->SLesson.Text();
    case 3:
      // A weekly hours value of 0 shows as an empty cell, not "0".
      return lesson->Wl == 0 ? std::string() : std::to_string(lesson->Wl);
    case 4:
      return SettlementFormText(lesson->Lf);
    case 5:
      return lesson->Gr.Text();
  }
  return {};
}

screens::GridColor TLessonForm::RowTextColor(int row) const {
  // Rows outside 1..ViewCount get the default colour. Row r shows view()[r - 1], because row 0 is
  // the header.
  if (row < 1 || row > ViewCount()) return {};
  const LessonType* lesson = app_.data.lessons.Find(view()[row - 1]);
  if (lesson != nullptr && lesson->Spr >= 1) return screens::GridColor::Rgb(128, 0, 0);
  return {};
}

bool TLessonForm::SaveBtnEnabled() const {
  const FieldSet& fields = add_fields();
  // This is the same test as TLessonEditForm::OkBtnEnabled, applied to the add fields.
  return fields.RequiredFilled() &&
         ParseSettlementForm(fields.Text(Edit4), fields.Number(Edit3)).has_value();
}

bool TLessonForm::EditBtnEnabled() const {
  const LessonType* lesson = app_.data.lessons.Find(SelectedNo());
  return lesson != nullptr && lesson->Dr;
}

bool TLessonForm::SaveRecord() {
  if (RefuseWhenFull(app_.data.lessons.Count())) return false;
  const FieldSet& fields = add_fields();
  LessonType lesson = SetDefaults(app_.data.lessons);
  lesson.Lesson.SetText(fields.Text(Edit1));
  lesson.SLesson.SetText(fields.Text(Edit2));
  lesson.Wl = fields.Number(Edit3);
  // This is the parse that SaveBtnEnabled requires to succeed.
  lesson.Lf = *ParseSettlementForm(fields.Text(Edit4), lesson.Wl);
  // The duplicate test runs on the built record before Insert, so a clash leaves the list
  // unchanged.
  if (!IsUnique(app_.data.lessons, lesson)) {
    app_.ui.ShowMessage(kDuplicateLessonMessage);
    return false;
  }
  Insert(app_.data, lesson);
  RebuildView();
  SelectNo(lesson.No);
  return true;
}

bool TLessonForm::EditRecord(int no) {
  TLessonEditForm dialog(app_, no);
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void TLessonForm::DeleteRecord(int no) { DeleteLesson(app_.data, no); }

void TLessonForm::LessonOutBtnClick() {
  LogClick("Ders Dışı", "LessonOutBtn");
  app_.ui.OpenScreen(ScreenId::kLessonsOut);
  // The view is rebuilt afterwards, because the out-of-lesson screen adds to and deletes from the
  // same lesson list.
  RebuildView();
}

void TLessonForm::SpeedButton1Click() {
  LogClick("Ek Ders Bağlantısı", "SpeedButton1");
  // Unlike on the out-of-lesson screen, no recount follows a link made from here.
  if (SelectedNo() != 0) OpenPayLink(app_, SelectedNo());
}

void TLessonForm::YERLEMEBMLERNAYNIYAP1Click() {
  LogClick("YERLEŞME BİÇİMLERİNİ AYNI YAP", "YERLEMEBMLERNAYNIYAP1");
  // Overwrites the hours, form and divisibility of every class lesson of every listed lesson,
  // including those that already match.
  PropagateAllLessons(app_.data);
}

void TLessonForm::Srala1Click() {
  LogClick("SIRALA A-Z", "Srala1");
  // Sorts the shared lesson list itself, then rebuilds the view to follow the new order.
  SortLessonsByName(app_.data.lessons);
  RebuildView();
}

}  // namespace orvanta
