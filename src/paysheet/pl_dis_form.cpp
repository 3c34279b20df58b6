/*
 * Runs the pay sheet screen and its three grid models, which all read the form's state through a
 * reference. TeacherGrid shows the computed PaySheet, WeekGrid the selected teacher's slots, and
 * CategoryGrid the hand-markable categories. Activation recounts every teacher, refreshes the
 * offered categories and ensures a teacher is selected. Typing a digit on WeekGrid sets a mark in
 * the chosen category and recounts that teacher. Refresh then rebuilds the sheet and tells all
 * grids and the listener. The shared state is the sheet, the selected teacher number and the
 * offered categories with the chosen one.
 */
#include "paysheet/pl_dis_form.h"

#include <algorithm>

#include "pay/pay_recount.h"
#include "pay/pay_summary.h"
#include "pay/set_mark.h"

namespace orvanta {
namespace {

// Columns from this index on are days 1..kDays, then one column per shown category.
constexpr int kFirstDayColumn = 4;  // after "No", "Adı Soyadı", "Personel", "Ek Ders"

// Colours of option.ts2 keep red in the lowest byte.
screens::GridColor StoredColour(int32_t value) {
  // The lowest byte is red, the next green, the third blue. The value 0x336699 gives red 0x99,
  // green 0x66, blue 0x33.
  return screens::GridColor::Rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A number outside 1..kPayCategories leaves the cell's colours unchanged.
void PaintCategory(const PaySettings& settings, int category, screens::GridCell& cell) {
  if (category < 1 || category > kPayCategories) return;
  cell.background = StoredColour(settings.categories(category).background_colour);
  cell.text = StoredColour(settings.categories(category).text_colour);
}

}  // namespace

// PuanGrid: one row per teacher, one text line per listed category.
class TPlDisForm::TeacherGrid : public screens::GridModel {
 public:
  explicit TeacherGrid(TPlDisForm& form) : form_(form) {}

  // Row 0 holds the titles, and row r shows sheet row r - 1.
  int RowCount() const override { return 1 + static_cast<int>(Sheet().rows.size()); }
  int ColumnCount() const override {
    return kFirstDayColumn + kDays + static_cast<int>(Sheet().shown_categories.size());
  }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override {
    static const int kWidths[kFirstDayColumn] = {30, 140, 70, 60};
    return column < kFirstDayColumn ? kWidths[column] : 40;
  }
  int RowLines(int row) const override {
    // A row is as tall as its teacher's line count, and never less than one line.
    return row == 0 ? 1 : std::max<int>(1, Sheet().rows[row - 1].lines.size());
  }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    if (row == 0) return Title(column, cell);
    const PaySheetRow& sheet_row = Sheet().rows[row - 1];
    cell.selected = sheet_row.teacher_no == form_.selected_no_;
    Body(sheet_row, column, cell);
  }
  // Focus follows the selected teacher. When that teacher has no sheet row, an empty position is
  // returned.
  screens::GridPos FocusCell() const override {
    for (size_t i = 0; i < Sheet().rows.size(); ++i) {
      if (Sheet().rows[i].teacher_no == form_.selected_no_) return {static_cast<int>(i) + 1, 1};
    }
    return {};
  }
  void SelectCell(screens::GridPos pos) override {
    // Clicking the title row selects nothing.
    if (pos.row >= 1) form_.SelectTeacher(Sheet().rows[pos.row - 1].teacher_no);
  }
  void Changed() const { NotifyChanged(); }

 private:
  const PaySheet& Sheet() const { return form_.sheet_; }
  const PaySettings& Settings() const { return form_.app_.data.pay_settings; }

  void Title(int column, screens::GridCell& cell) const {
    static const char* const kTitles[kFirstDayColumn] = {"No", "Adı Soyadı", "Personel", "Ek Ders"};
    if (column < kFirstDayColumn) return cell.lines.push_back(kTitles[column]);
    // Column 4 maps to day 1. Column kFirstDayColumn + kDays is the first category column, index 0
    // in shown_categories.
    const int day = column - kFirstDayColumn + 1;
    if (day <= kDays) return cell.lines.push_back(form_.app_.data.option.short_day_names(day).Text());
    const int category = Sheet().shown_categories[day - kDays - 1];
    cell.lines.push_back(Settings().categories(category).name3.Text());
    PaintCategory(Settings(), category, cell);
  }
  void Body(const PaySheetRow& row, int column, screens::GridCell& cell) const {
    if (column == 0) return cell.lines.push_back(std::to_string(row.teacher_no));
    if (column == 1) return cell.lines.push_back(row.name);
    if (column == 2) return cell.lines.push_back(row.staff);
    if (column == 3) {
      for (const PaySheetLine& line : row.lines) cell.lines.push_back(line.name);
      return;
    }
    cell.align = screens::GridAlign::kRight;
    const int day = column - kFirstDayColumn + 1;
    if (day <= kDays) {
      // One line per PaySheetLine, matching the line names in column 3, so values line up with
      // their names.
      for (const PaySheetLine& line : row.lines) cell.lines.push_back(std::to_string(line.day_sums[day - 1]));
      return;
    }
    // A category column shows a single week total, at the same index as its title's category.
    cell.lines.push_back(std::to_string(row.week_sums[day - kDays - 1]));
  }

  TPlDisForm& form_;
};

// Grid1: the selected teacher's week, days down, hours across.
class TPlDisForm::WeekGrid : public screens::GridModel {
 public:
  explicit WeekGrid(TPlDisForm& form) : form_(form) {}

  int RowCount() const override { return 1 + kDays; }
  int ColumnCount() const override { return 1 + kHours; }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override { return column == 0 ? 40 : 24; }
  void FillCell(int row, int column, screens::GridCell& cell) const override {
    if (row == 0) return cell.lines.push_back(column == 0 ? "" : std::to_string(column));
    if (column == 0) return cell.lines.push_back(form_.app_.data.option.short_day_names(row).Text());
    cell.align = screens::GridAlign::kCenter;
    const TeacherType* teacher = form_.Selected();
    // A slot whose Dd is 0 stays empty and takes no category colour.
    if (teacher == nullptr || teacher->Dd(row, column) == 0) return;
    cell.lines.push_back(SlotText(teacher->Dd(row, column), teacher->Pl(row, column)));
    PaintCategory(form_.app_.data.pay_settings, teacher->Dd(row, column), cell);
  }
  screens::GridPos FocusCell() const override { return focus_; }
  void SelectCell(screens::GridPos pos) override { focus_ = pos; }
  bool KeyPressed(const screens::GridKeyEvent& key) override {
    // Anything but a single digit, or a key without a focused slot, returns false so the key is
    // left to others.
    if (key.text.size() != 1 || key.text[0] < '0' || key.text[0] > '9' || !focus_.IsValid()) {
      return false;
    }
    form_.TypeDigit(focus_.row, focus_.column, key.text[0] - '0');
    return true;
  }
  void Changed() const { NotifyChanged(); }

 private:
  static std::string SlotText(int category, int count) {
    // Categories 1 to 4 show "X" and category 8 shows nothing; any other category shows the Pl
    // count.
    if (category >= 1 && category <= 4) return "X";
    if (category == 8) return "";
    return std::to_string(count);
  }

  TPlDisForm& form_;
  screens::GridPos focus_;
};

// PlGrid: the categories offered for marking by hand, their "Ad-2" on their colours.
class TPlDisForm::CategoryGrid : public screens::GridModel {
 public:
  explicit CategoryGrid(TPlDisForm& form) : form_(form) {}

  int RowCount() const override { return 1 + static_cast<int>(form_.mark_categories_.size()); }
  int ColumnCount() const override { return 1; }
  int ColumnWidth(int /*column*/) const override { return 110; }
  void FillCell(int row, int /*column*/, screens::GridCell& cell) const override {
    if (row == 0) return cell.lines.push_back("Ek Ders");
    const int category = form_.mark_categories_[row - 1];
    cell.lines.push_back(form_.app_.data.pay_settings.categories(category).name2.Text());
    PaintCategory(form_.app_.data.pay_settings, category, cell);
    // The chosen category is shown in bold.
    cell.bold = category == form_.mark_category_;
  }
  void Changed() const { NotifyChanged(); }
  screens::GridPos FocusCell() const override {
    const auto& categories = form_.mark_categories_;
    const auto found = std::find(categories.begin(), categories.end(), form_.mark_category_);
    if (found == categories.end()) return {};
    // Column 0, one row below the category's place in the list, to skip the title row.
    return {static_cast<int>(found - categories.begin()) + 1, 0};
  }
  void SelectCell(screens::GridPos pos) override {
    if (pos.row >= 1) form_.SelectMarkCategory(form_.mark_categories_[pos.row - 1]);
    // Redraws even on a title click, so the bold mark always follows mark_category_.
    NotifyChanged();
  }

 private:
  TPlDisForm& form_;
};

// Each grid keeps a reference to this form, so the form must outlive them; the unique_ptr members
// do.
TPlDisForm::TPlDisForm(AppContext& app)
    : ModalScreen(app, kFormName, kCaption),
      puan_grid_(std::make_unique<TeacherGrid>(*this)),
      grid1_(std::make_unique<WeekGrid>(*this)),
      pl_grid_(std::make_unique<CategoryGrid>(*this)) {}

TPlDisForm::~TPlDisForm() = default;

void TPlDisForm::FormActivate() {
  // Recounting comes first, so the sheet that Refresh computes reflects the current marks.
  PayRecountAll(app_.data);
  TakeMarkCategories();
  // Keeps the previous selection while that teacher still exists. Otherwise the first teacher is
  // selected; with no teachers, selected_no_ stays as it was.
  if (!app_.data.teachers.Has(selected_no_) && !app_.data.teachers.Empty()) {
    selected_no_ = app_.data.teachers.At(0).No;
  }
  Refresh();
}

void TPlDisForm::SelectTeacher(int teacher_no) {
  // An unknown number is ignored. Only the selection changes, so the sheet is not recomputed, only
  // redrawn.
  if (!app_.data.teachers.Has(teacher_no)) return;
  selected_no_ = teacher_no;
  puan_grid_->Changed();
  grid1_->Changed();
  if (sheet_listener_) sheet_listener_();
}

void TPlDisForm::SelectMarkCategory(int category) {
  // A category that is not offered is ignored, and the chosen one stays.
  if (std::find(mark_categories_.begin(), mark_categories_.end(), category) != mark_categories_.end()) {
    mark_category_ = category;
  }
}

bool TPlDisForm::TypeDigit(int day, int hour, int digit) {
  TeacherType* teacher = Selected();
  // Refused outside the week's range, without a selected teacher, on a slot with a class lesson
  // (Cm not 0), or when no category is chosen (0 while none is offered).
  if (teacher == nullptr || day < 1 || day > kDays || hour < 1 || hour > kHours) return false;
  if (teacher->Cm(day, hour) != 0 || mark_category_ == 0) return false;
  SetMark(*teacher, day, hour, digit, mark_category_);
  // Only the changed teacher is recounted, but Refresh recomputes the whole sheet from the data.
  PayRecountTeacher(app_.data, selected_no_);
  Refresh();
  return true;
}

std::string TPlDisForm::SummaryText() const {
  const TeacherType* teacher = Selected();
  return teacher == nullptr ? "" : PaySummaryText(app_.data.pay_settings, *teacher);
}

void TPlDisForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

screens::GridModel& TPlDisForm::PuanGrid() { return *puan_grid_; }
screens::GridModel& TPlDisForm::Grid1() { return *grid1_; }
screens::GridModel& TPlDisForm::PlGrid() { return *pl_grid_; }

TeacherType* TPlDisForm::Selected() { return app_.data.teachers.Find(selected_no_); }
const TeacherType* TPlDisForm::Selected() const { return app_.data.teachers.Find(selected_no_); }

void TPlDisForm::TakeMarkCategories() {
  // Remembers the old choice before resetting to the first offered category, so the choice
  // survives while it is still offered. With {2, 4, 7} a chosen 7 stays; with {2, 4} it becomes 2,
  // and with none it becomes 0.
  const int chosen = mark_category_;
  mark_categories_ = ManualMarkCategories(app_.data.pay_settings);
  mark_category_ = mark_categories_.empty() ? 0 : mark_categories_.front();
  SelectMarkCategory(chosen);
}

void TPlDisForm::Refresh() {
  // The sheet is rebuilt from the data each time; the grids only read sheet_.
  sheet_ = ComputePaySheet(app_.data);
  puan_grid_->Changed();
  grid1_->Changed();
  pl_grid_->Changed();
  if (sheet_listener_) sheet_listener_();
}

std::vector<int> ManualMarkCategories(const PaySettings& settings) {
  std::vector<int> categories;
  for (int category = 1; category <= kPayCategories; ++category) {
    const PayCategory& entry = settings.categories(category);
    // Categories 3, 5, 6 and 8 are never offered, whatever their settings say.
    const bool fixed = category == 3 || category == 5 || category == 6 || category == 8;
    if (entry.composite == 0 && entry.calculated == 0 && !fixed) categories.push_back(category);
  }
  return categories;
}

}  // namespace orvanta
