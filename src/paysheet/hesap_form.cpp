/*
 * Edits the pay settings of one selected teacher, picked in the teacher list or by the name
 * search. Each field change is written straight into the selected teacher's PX1 entries. The
 * export check box writes to the pay settings and stores them at once. Every teacher's PX2 is
 * recorded when the dialog opens. On close, free-slot marks of calculated categories that have
 * since changed are cleared, then all pay marks are cleared and set again from the current
 * settings.
 */
#include "paysheet/hesap_form.h"

#include "base/turkish_text.h"
#include "engine/pay_marks.h"
#include "pay/pay_sheet.h"
#include "paysheet/field_form.h"
#include "paysheet/pay_settings_store.h"
#include "paysheet/radio_fields.h"

namespace orvanta {
namespace {

constexpr int kDigitsWidth = 3;  // up to 999 hours

FieldDescription Number(const char* label, const char* component) {
  return {label, component, FieldKind::kDigits, kDigitsWidth, false, false, 50, {}};
}

DialogLayout HesapLayout() {
  return {520, 560, 130,
          FieldSet({Number("Maaş Karşılığı", "Edit1"),
                    Number("Hazırlık Planlama", "Edit2"),
                    Number("Yönetim Görevi", "Edit3"),
                    Number("En Fazla Ücret", "Edit4"),
                    CheckField("Sosyal Kulüp", "CheckBox1"),
                    CheckField("Kadrolu", "RadioGroup1_0"),
                    CheckField("Sözleşmeli veya Ücretli", "RadioGroup1_1"),
                    CheckField("Görevli", "RadioGroup1_2"),
                    CheckField("Öğretmen Ayarlarını Tessaroya Aktar", "CheckBox2"),
                    {"Ara", "SearchEd", FieldKind::kName, 30, false, false, 200, {}}}),
          1};
}

// Only slots without a lesson (Cm 0) that carry the category are cleared, both Dd and Pl; lesson
// slots keep their marks.
void ClearFreeSlotMarks(TeacherType& teacher, int category) {
  for (int day = 1; day <= kDays; ++day) {
    for (int hour = 1; hour <= kHours; ++hour) {
      if (teacher.Cm(day, hour) != 0 || teacher.Dd(day, hour) != category) continue;
      teacher.Dd(day, hour) = 0;
      teacher.Pl(day, hour) = 0;
    }
  }
}

// A zero shows as an empty field rather than "0".
std::string NumberText(int32_t value) { return value == 0 ? std::string() : std::to_string(value); }

}  // namespace

// The teachers in list order: "No", "Adı Soyadı", "Personel".
class THesapForm::TeacherList : public screens::GridModel {
 public:
  explicit TeacherList(THesapForm& form) : form_(form) {}

  // One header row plus one row per teacher.
  int RowCount() const override { return 1 + Teachers().Count(); }
  int ColumnCount() const override { return 3; }
  int ColumnWidth(int column) const override {
    static const int kWidths[] = {40, 260, 120};
    return kWidths[column];
  }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    static const char* const kTitles[] = {"No", "Adı Soyadı", "Personel"};
    if (row == 0) return cell.lines.push_back(kTitles[column]);
    const TeacherType& teacher = Teachers().At(row - 1);
    // The selected teacher's row is marked in all three columns.
    cell.selected = teacher.No == form_.selected_no_;
    if (column == 0) return cell.lines.push_back(std::to_string(teacher.No));
    cell.lines.push_back(column == 1 ? teacher.Name.Text() : StaffText(teacher));
  }
  screens::GridPos FocusCell() const override {
    for (int i = 0; i < Teachers().Count(); ++i) {
      // Focus goes to the name column of the selected teacher's row. With no selection, or a
      // number not in the list, the default position is returned.
      if (Teachers().At(i).No == form_.selected_no_) return {i + 1, 1};
    }
    return {};
  }
  void SelectCell(screens::GridPos pos) override {
    if (pos.row >= 1 && pos.row <= Teachers().Count()) {
      // Clicking a row changes the teacher shown in the fields at once; the header row is ignored.
      form_.SelectTeacher(Teachers().At(pos.row - 1).No);
    }
  }
  // A typed letter starts the name search with that letter.
  // Letters typed in the list go on the end of the search text, Backspace takes the last one
  // off.
  bool KeyPressed(const screens::GridKeyEvent& key) override {
    std::string search = form_.fields().Text(kSearch);
    if (key.key == screens::GridKey::kBackspace) {
      // Drops the UTF-8 continuation bytes (10xxxxxx) first, then the lead byte, so one whole
      // character goes. For example, the two bytes of "Ş" are removed together.
      while (!search.empty() && (static_cast<unsigned char>(search.back()) & 0xC0) == 0x80) {
        search.pop_back();
      }
      if (!search.empty()) search.pop_back();
    } else if (!key.text.empty() && !key.control && !key.alt &&
               static_cast<unsigned char>(key.text[0]) >= ' ') {
      search += key.text;
    } else {
      return false;
    }
    // Goes through the form's field change, so Search runs for the new text just as if it had been
    // typed in the field.
    form_.FieldChange(kSearch, search);
    return true;
  }
  void Changed() const { NotifyChanged(); }

 private:
  const RecordList<TeacherType>& Teachers() const { return form_.app_.data.teachers; }

  THesapForm& form_;
};

THesapForm::THesapForm(AppContext& app, int teacher_no)
    : EditDialog(app, kFormName, kCaption, "hesap_ayarlari.html", HesapLayout()),
      list_(std::make_unique<TeacherList>(*this)) {
  mutable_commands() = {
      {"Hesaplanan Alanlar", "FieldsBtn", CommandKey::kNone, CommandPlace::kButtons,
       [this] { return selected_no_ != 0; }, [this] { FieldsBtnClick(); }},
      {"Kapat",
       "CloseBtn",
       CommandKey::kEscape,
       CommandPlace::kButtons,
       {},
       [this] { CloseBtnClick(); }},
      {"Yardım",
       "HelpBtn",
       CommandKey::kF1,
       CommandPlace::kButtons,
       {},
       [this] { HelpBtnClick(); }},
  };
  // Set directly rather than through FieldChanged, so opening stores no pay settings.
  mutable_fields().SetChecked(kExport, app.data.pay_settings.export_teacher_settings != 0);
  for (const TeacherType& teacher : app.data.teachers) {
    // Keyed by teacher No; teachers added after opening have no entry and are skipped on close.
    calculated_at_opening_[teacher.No] = teacher.PX2;
  }
  // An unknown number falls back to the first teacher in the list, and an empty list gives 0,
  // which disables "Hesaplanan Alanlar".
  selected_no_ = app.data.teachers.Has(teacher_no) ? teacher_no
                 : app.data.teachers.Empty()       ? 0
                                                   : app.data.teachers.At(0).No;
  ShowTeacher();
}

THesapForm::~THesapForm() = default;

void THesapForm::SelectTeacher(int teacher_no) {
  // An unknown number keeps the current selection.
  if (!app_.data.teachers.Has(teacher_no)) return;
  selected_no_ = teacher_no;
  ShowTeacher();
  // Repaints the list so the marked row follows the selection.
  list_->Changed();
}

screens::GridModel* THesapForm::grid() { return list_.get(); }

void THesapForm::FieldsBtnClick() {
  LogClick("Hesaplanan Alanlar", "FieldsBtn");
  if (selected_no_ == 0) return;
  // Any PX2 change made in this dialog is compared with the values recorded at opening when this
  // form closes.
  TFieldForm fields(app_, selected_no_);
  app_.ui.ShowEditDialog(fields);
}

void THesapForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

void THesapForm::FormClose() {
  // Runs first, while the opening PX2 values still describe the old marks. The marks are then
  // rebuilt from the current settings.
  ClearFormerCalculatedMarks();
  ClearPayMarks(app_.data);
  SetPayMarks(app_.data);
  EditDialog::FormClose();
}

// Categories 1..3 have fixed roles and are never taken back.
void THesapForm::ClearFormerCalculatedMarks() {
  for (TeacherType& teacher : app_.data.teachers) {
    const auto former = calculated_at_opening_.find(teacher.No);
    if (former == calculated_at_opening_.end()) continue;
    for (int k = 2; k <= 4; ++k) {
      const int category = former->second(k);
      // Only PX2[2..4] are compared, and only categories above 3. For example, if PX2[2] was 7 at
      // opening and is now 8, the free slots marked 7 are cleared.
      if (category > 3 && category != teacher.PX2(k)) ClearFreeSlotMarks(teacher, category);
    }
  }
}

// Fills the fields without passing through FieldChanged, so showing a teacher stores nothing.
void THesapForm::ShowTeacher() {
  FieldSet& fields = mutable_fields();
  const TeacherType* teacher = app_.data.teachers.Find(selected_no_);
  for (int k = 1; k <= 4; ++k) {
    // Edit fields kEdit1..kEdit4 show PX1[1..4]; for example, k = 3 fills kEdit3 ("Yönetim
    // Görevi") from PX1[3].
    fields.SetText(kEdit1 + k - 1, teacher != nullptr ? NumberText(teacher->PX1(k)) : "");
  }
  // Any PX1[5] above 0 shows as checked, while storing the box writes 0 or 1.
  fields.SetChecked(kCheckBox1, teacher != nullptr && teacher->PX1(5) > 0);
  for (int status = 1; status <= 3; ++status) {
    // For PX1[6] of 1..3 exactly one status box is on; any other value leaves all three off.
    fields.SetChecked(kStatus1 + status - 1, teacher != nullptr && teacher->PX1(6) == status);
  }
}

void THesapForm::FieldChanged(int field) {
  TeacherType* teacher = app_.data.teachers.Find(selected_no_);
  // The search and the export box work even when no teacher is selected.
  if (field == kSearch) return Search();
  if (field == kExport) return StoreExport();
  // With no selected teacher, the edit is undone by filling the fields again as empty.
  if (teacher == nullptr) return ShowTeacher();
  // Relies on kEdit1..kEdit4 coming first and in order, so field - kEdit1 + 1 maps kEdit2 to
  // PX1[2].
  if (field <= kEdit4) teacher->PX1(field - kEdit1 + 1) = fields().Number(field);
  if (field == kCheckBox1) teacher->PX1(5) = fields().Checked(field) ? 1 : 0;
  if (field >= kStatus1 && field <= kStatus3) StoreStatus(field);
}

// A radio: clicking the chosen status again keeps it.
void THesapForm::StoreStatus(int field) {
  // FieldChanged has already returned when no teacher is selected, so Find finds one here. Showing
  // the teacher again turns the other two boxes off and turns the clicked one back on.
  app_.data.teachers.Find(selected_no_)->PX1(6) = field - kStatus1 + 1;
  ShowTeacher();
}

void THesapForm::StoreExport() {
  app_.data.pay_settings.export_teacher_settings = fields().Checked(kExport) ? 1 : 0;
  // The pay settings are stored at once, not at close.
  StorePaySettings(app_);
}

// The first teacher in list order whose name starts with the search text.
void THesapForm::Search() {
  // Both sides go through TurkishUpper, so case follows Turkish rules. An empty search text
  // matches the first teacher in the list.
  const std::string wanted = TurkishUpper(fields().Text(kSearch));
  for (const TeacherType& teacher : app_.data.teachers) {
    // No match leaves the selection unchanged.
    if (TurkishUpper(teacher.Name.Text()).starts_with(wanted)) return SelectTeacher(teacher.No);
  }
}

}  // namespace orvanta
