/*
 * The teacher list screen and its edit dialog. The screen lists each teacher by No in list order,
 * with branch, name, class name and social club. It colours a row number red when the teacher has
 * special settings. Adding and editing both copy the typed fields into a TeacherFields and pass it
 * to SaveNewTeacher or SaveTeacherEdit; a refused save shows its message and returns false. Popup
 * commands find or clear the class-teacher links and sort the teacher list itself, each sort
 * followed by RebuildView. Closing the screen writes all data after the base close.
 */
#include "definitions/teacher_form.h"

#include "data/list_operations.h"
#include "definitions/special_form.h"
#include "definitions/special_settings.h"
#include "definitions/te_print_form.h"
#include "definitions/teacher_entry.h"
#include "engine/definition_deletes.h"

namespace orvanta {

namespace {

// Colour of the row number for a teacher whose special settings differ from a new teacher's.
constexpr screens::GridColor kRed = screens::GridColor::Rgb(255, 0, 0);

// The class field offers the classes in list order, as they are when the screen opens.
std::vector<std::string> ClassNames(const SchoolData& data) {
  // A copy taken when the field set is built, so a class added while the screen is open is not
  // offered until the screen or dialog is opened again.
  std::vector<std::string> names;
  for (const ClssType& clss : data.classes) names.push_back(clss.Clss.Text());
  return names;
}

// The fields both screens share, with the one that differs last: the add screen's e-mail
// address or the edit dialog's identity number.
FieldSet TeacherFieldSet(const SchoolData& data, const char* class_label, const FieldDescription& last) {
  // The label differs between the two screens: "Snf.Öğr." on the add screen and "Sınıf
  // Öğretmenliği" in the edit dialog.
  FieldDescription clss{class_label, "ComboBox1", FieldKind::kName, 12, false, false, 90};
  clss.choices = ClassNames(data);
  // The order here is the order of the Field enumerators in both classes: name, short name,
  // branch, class, club, then the differing field. Text and SetText are called with those
  // enumerators, so the two lists must change together.
  return FieldSet({{"Adı Soyadı", "Edit1", FieldKind::kName, 30, true, false, 200},
                   {"Kısa Adı", "Edit2", FieldKind::kName, 12, false, false, 90},
                   {"Branşı", "Edit3", FieldKind::kName, 40, false, false, 200},
                   clss,
                   {"Sosyal Kulübü", "Edit4", FieldKind::kName, 30, false, false, 180},
                   last});
}

// Grid columns 1 to 4 are filled by CellText with branch, name, class name and club; column 0 is
// the No.
ListLayout TeacherLayout(const SchoolData& data) {
  return {
      1100,
      600,
      {{"No", 34}, {"Branşı", 270}, {"Adı Soyadı", 250}, {"Snf.Öğr.", 90}, {"Sosyal Kulübü", 300}},
      "Öğretmen Sayısı :",
      TeacherFieldSet(data, "Snf.Öğr.",
                      {"e-mail adresi", "Edit5", FieldKind::kText, 30, false, false, 170})};
}

// A popup-menu command with no shortcut key; only ÖZEL AYARLAR passes an enabled test.
ScreenCommand PopupCommand(const char* caption, const char* component,
                           std::function<bool()> enabled, std::function<void()> run) {
  return {caption,       component, CommandKey::kNone, CommandPlace::kPopupMenu, std::move(enabled),
          std::move(run)};
}

}  // namespace

TTeacherForm::TTeacherForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "ogretmenler.html", TeacherLayout(app.data)) {
  // Special settings open for SelectedNo(), so that command is enabled only while a teacher is
  // selected.
  const auto selected = [this] { return SelectedNo() != 0; };
  commands_ = {
      SaveCommand(),
      EditCommand(),
      DeleteCommand(),
      {"Yazdır",
       "PrintBtn",
       CommandKey::kNone,
       CommandPlace::kButtons,
       {},
       [this] { PrintBtnClick(); }},
      UpCommand(),
      DownCommand(),
      HelpCommand(),
      CloseCommand(),
      PopupCommand("SINIF ÖĞRETMENLİKLERİNİ BUL", "EKDERSBALANTISI1", {},
                   [this] { EKDERSBALANTISI1Click(); }),
      PopupCommand("SINIF ÖĞRETMENLİKLERİNİ SİL", "SINIF1", {}, [this] { SINIF1Click(); }),
      PopupCommand("SIRALA A-Z", "Srala1", {}, [this] { Srala1Click(); }),
      PopupCommand("BRANŞA GÖRE SIRALA", "BRANAGRESIRALA1", {}, [this] { BRANAGRESIRALA1Click(); }),
      PopupCommand("KAYIT SIRASINA GÖRE SIRALA", "KAYITSIRASINAGRESIRALA1", {},
                   [this] { KAYITSIRASINAGRESIRALA1Click(); }),
      PopupCommand("ÖZEL AYARLAR", "ZELAYARLAR1", selected, [this] { ZELAYARLAR1Click(); }),
  };
}

// The view follows the list order, so the sorts and the up and down moves show up after
// RebuildView.
void TTeacherForm::FillView(std::vector<int>& view) const {
  for (const TeacherType& teacher : app_.data.teachers) view.push_back(teacher.No);
}

// An unknown No gives empty cells. The class column resolves Clss to a name and is empty for no
// class, and the club is kept in the Edu field.
std::string TTeacherForm::CellText(int no, int column) const {
  const TeacherType* teacher = app_.data.teachers.Find(no);
  if (teacher == nullptr) return {};
  switch (column) {
    case 1:
      return teacher->Branch.Text();
    case 2:
      return teacher->Name.Text();
    case 3:
      return ClassNameOf(app_.data, teacher->Clss);
    case 4:
      return teacher->Edu.Text();
  }
  return {};
}

// Search matches the name column.
std::string TTeacherForm::SearchName(int no) const { return CellText(no, 2); }

screens::GridColor TTeacherForm::RowNumberColor(int row) const {
  // Rows are 1-based: row 1 reads view()[0], and rows outside 1..ViewCount() get the default
  // colour.
  if (row < 1 || row > ViewCount()) return {};
  const TeacherType* teacher = app_.data.teachers.Find(view()[row - 1]);
  return teacher != nullptr && HasSpecialSettings(*teacher) ? kRed : screens::GridColor{};
}

// On kSaved the new teacher is at the end of the list, so the view is rebuilt before the new No
// can be selected. On refusal the data is unchanged and false is returned.
bool TTeacherForm::SaveRecord() {
  const FieldSet& fields = add_fields();
  TeacherFields typed;
  typed.name = fields.Text(Edit1);
  typed.short_name = fields.Text(Edit2);
  typed.branch = fields.Text(Edit3);
  typed.class_name = fields.Text(ComboBox1);
  typed.club = fields.Text(Edit4);
  typed.email = fields.Text(Edit5);
  int no = 0;
  const TeacherSaveResult result = SaveNewTeacher(app_.data, typed, &no);
  if (result != TeacherSaveResult::kSaved) {
    app_.ui.ShowMessage(TeacherSaveMessage(result));
    return false;
  }
  RebuildView();
  SelectNo(no);
  return true;
}

// The club text is read before the base clear empties it and then written back.
void TTeacherForm::ClearAddFields() {
  const std::string club = add_fields().Text(Edit4);
  ListScreen::ClearAddFields();
  mutable_add_fields().SetText(Edit4, club);
}

// The dialog's Apply does the saving; true only when the dialog closes with OK.
bool TTeacherForm::EditRecord(int no) {
  TTeacherEditForm dialog(app_, no);
  return app_.ui.ShowEditDialog(dialog) == ScreenResult::kOk;
}

void TTeacherForm::DeleteRecord(int no) { DeleteTeacher(app_.data, no); }

void TTeacherForm::MoveRecord(int no, int other_no) { SwapRecNo(app_.data.teachers, no, other_no); }

void TTeacherForm::PrintBtnClick() {
  LogClick("Yazdır", "PrintBtn");
  TTePrintForm dialog(app_);
  app_.ui.ShowEditDialog(dialog);
}

void TTeacherForm::EKDERSBALANTISI1Click() {
  LogClick("SINIF ÖĞRETMENLİKLERİNİ BUL", "EKDERSBALANTISI1");
  FindClassTeachers(app_.data);
}

void TTeacherForm::SINIF1Click() {
  LogClick("SINIF ÖĞRETMENLİKLERİNİ SİL", "SINIF1");
  ClearClassTeachers(app_.data);
}

void TTeacherForm::Srala1Click() { Sorted("SIRALA A-Z", "Srala1", SortTeachersByName); }

void TTeacherForm::BRANAGRESIRALA1Click() {
  Sorted("BRANŞA GÖRE SIRALA", "BRANAGRESIRALA1", SortTeachersByBranch);
}

void TTeacherForm::KAYITSIRASINAGRESIRALA1Click() {
  Sorted("KAYIT SIRASINA GÖRE SIRALA", "KAYITSIRASINAGRESIRALA1", SortTeachersByNo);
}

// Sorts the stored teacher list, not only the view, so the new order is what FillView reads back.
void TTeacherForm::Sorted(const char* caption, const char* component,
                          void (*sort)(RecordList<TeacherType>&)) {
  LogClick(caption, component);
  sort(app_.data.teachers);
  RebuildView();
}

void TTeacherForm::ZELAYARLAR1Click() {
  LogClick("ÖZEL AYARLAR", "ZELAYARLAR1");
  ShowSpecialSettings(app_, SelectedNo());
}

// The base close runs first; SaveAll may throw IoError.
void TTeacherForm::FormClose() {
  ListScreen::FormClose();
  app_.SaveAll();
}

TTeacherEditForm::TTeacherEditForm(AppContext& app, int teacher_no)
    : EditDialog(
          app, kFormName, kCaption, "ogretmen_duzelt.html",
          {480, 230, 140,
           TeacherFieldSet(app.data, "Sınıf Öğretmenliği",
                           {"T.C.Kimlik No", "Edit5", FieldKind::kText, 20, false, false, 150})}),
      teacher_no_(teacher_no) {
  // Dereferenced without a check, so the teacher must exist.
  const TeacherType& teacher = *app.data.teachers.Find(teacher_no);
  FieldSet& fields = mutable_fields();
  fields.SetText(Edit1, teacher.Name.Text());
  fields.SetText(Edit2, teacher.SName.Text());
  fields.SetText(Edit3, teacher.Branch.Text());
  fields.SetText(ComboBox1, ClassNameOf(app.data, teacher.Clss));
  // Read back from the field rather than from ClassNameOf, so Apply compares against the field's
  // own, possibly upper-cased, text.
  shown_class_ = fields.Text(ComboBox1);
  fields.SetText(Edit4, teacher.Edu.Text());
  fields.SetText(Edit5, teacher.Id.Text());
}

bool TTeacherEditForm::Apply() {
  const FieldSet& f = fields();
  TeacherFields typed;
  typed.name = f.Text(Edit1);
  typed.short_name = f.Text(Edit2);
  typed.branch = f.Text(Edit3);
  typed.class_name = f.Text(ComboBox1);
  // The field upper-cases what it shows; a class stored with small letters (from an imported
  // file) is kept unless the user chose another.
  if (typed.class_name == shown_class_) {
    // Example: stored class "9-a" shows as "9-A". Left unchanged, the stored text "9-a" is passed
    // on, so ClassByName's exact match still finds the class.
    typed.class_name = ClassNameOf(app_.data, app_.data.teachers.Find(teacher_no_)->Clss);
  }
  typed.club = f.Text(Edit4);
  typed.id = f.Text(Edit5);
  // The e-mail address is not in the dialog; SaveTeacherEdit keeps it.
  const TeacherSaveResult result = SaveTeacherEdit(app_.data, teacher_no_, typed);
  if (result == TeacherSaveResult::kSaved) return true;
  app_.ui.ShowMessage(TeacherSaveMessage(result));
  return false;
}

}  // namespace orvanta
