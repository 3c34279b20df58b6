/*
 * Lists and adds entries of the shared lesson list that the lesson screen leaves out, telling them
 * apart by mode. FillView picks the entries, SaveRecord stamps Sc and Dr from the mode, and
 * editing, deleting and moving act on lesson records by number. TLesOutEditForm changes only the
 * two names of a record in place. "Ek Ders Bağlantısı" goes through OpenPayLink and recounts the
 * whole data when the dialog was shown.
 */
#include "definitions/les_out_form.h"

#include <algorithm>

#include "data/list_operations.h"
#include "definitions/lesson_form.h"
#include "definitions/link_form.h"
#include "data/recount.h"
#include "engine/definition_deletes.h"

namespace orvanta {

int OutOfLessonShortLength(const OptionType& option) {
  const int length = option.short_code_length;
  // Worked example: a setting of 5 gives 5, and a setting of 0 or 20 gives 12.
  return length >= 1 && length <= 12 ? length : 12;
}

namespace {

FieldSet NameFields(const OptionType& option) {
  return FieldSet({{"Ders Dışı Adı", "Edit1", FieldKind::kName, 30, true, false, 220},
                   {"Kısa Adı", "Edit2", FieldKind::kName, OutOfLessonShortLength(option), true,
                    false, 90}});
}

}  // namespace

TLesOutForm::TLesOutForm(AppContext& app, int mode)
    : ListScreen(app, kFormName, kCaption, "ders_disi.html",
                 {480, 460, {{"No", 34}, {"Dersin Adı", 220}, {"Kısa Adı", 90}},
                  "Toplam Kayıt :", NameFields(app.data.option)}),
      mode_(mode) {
  commands_ = {
      SaveCommand(),
      EditCommand(),
      DeleteCommand(),
      UpCommand(),
      DownCommand(),
      {"Ek Ders Bağlantısı", "LnkBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return ViewCount() > 0; }, [this] { LnkBtnClick(); }},
      HelpCommand(),
      CloseCommand(),
  };
}

void TLesOutForm::FillView(std::vector<int>& view) const {
  for (const LessonType& lesson : app_.data.lessons) {
    // Mode 0 takes entries with Dr false. Any other mode takes entries with Sc above 0, whatever
    // their Dr.
    if (mode_ == 0 ? !lesson.Dr : lesson.Sc > 0) view.push_back(lesson.No);
  }
}

std::string TLesOutForm::CellText(int no, int column) const {
  const LessonType* lesson = app_.data.lessons.Find(no);
  if (lesson == nullptr) return {};
  return column == 1 ? lesson->Lesson.Text() : lesson->SLesson.Text();
}

bool TLesOutForm::SaveRecord() {
  // The full-list test comes before anything is built, so a full lesson list adds nothing.
  if (RefuseWhenFull(app_.data.lessons.Count())) return false;
  LessonType lesson = SetDefaults(app_.data.lessons);
  lesson.Lesson.SetText(add_fields().Text(Edit1));
  lesson.SLesson.SetText(add_fields().Text(Edit2));
  // Mode 0 stores Sc 0 and Dr false; mode 1 stores Sc 1 and Dr true. Either way the new entry
  // falls in this screen's own view and fails the lesson screen's test (Dr true and Sc 0).
  lesson.Sc = mode_;
  lesson.Dr = mode_ != 0;
  Insert(app_.data, lesson);
  RebuildView();
  // The new entry is selected by its number after the rebuild, because its row is known only from
  // the rebuilt view.
  SelectNo(lesson.No);
  return true;
}

bool TLesOutForm::EditRecord(int no) {
  TLesOutEditForm dialog(app_, no);
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void TLesOutForm::DeleteRecord(int no) { DeleteLesson(app_.data, no); }

// Up and down hand the two entries' numbers to SwapRecNo on the whole lesson list, not on the
// filtered view.
void TLesOutForm::MoveRecord(int no, int other_no) { SwapRecNo(app_.data.lessons, no, other_no); }

void TLesOutForm::LnkBtnClick() {
  LogClick("Ek Ders Bağlantısı", "LnkBtn");
  // Nothing happens without a selection. RecountAll runs only when OpenPayLink returned true, that
  // is, only when the dialog was shown.
  if (ViewCount() == 0 || SelectedNo() == 0) return;
  if (OpenPayLink(app_, SelectedNo())) RecountAll(app_.data);
}

TLesOutEditForm::TLesOutEditForm(AppContext& app, int lesson_no)
    : EditDialog(app, kFormName, kCaption, "ders_disi.html",
                 {420, 150, 110, NameFields(app.data.option)}),
      lesson_no_(lesson_no) {
  const LessonType& lesson = *app.data.lessons.Find(lesson_no);
  mutable_fields().SetText(Edit1, lesson.Lesson.Text());
  mutable_fields().SetText(Edit2, lesson.SLesson.Text());
}

bool TLesOutEditForm::Apply() {
  LessonType* lesson = app_.data.lessons.Find(lesson_no_);
  if (lesson == nullptr) return false;
  lesson->Lesson.SetText(fields().Text(Edit1));
  lesson->SLesson.SetText(fields().Text(Edit2));
  return true;
}

}  // namespace orvanta
