/*
 * Drives the arrangement dialog. Two grid models read the form's teacher list, its selection and
 * the school data, and every change reaches them and the view through Notify. FormActivate builds
 * a fresh engine with the threshold typed so far. The button handlers run one engine command, on
 * the selected teacher or on all, then rebuild the list, while the RunControl callbacks report
 * progress and hand "Durdur" to the engine. The selected teacher is captured before a command and
 * selected again afterwards.
 */
#include "tables/arrange_form.h"

#include <algorithm>

#include "definitions/special_settings.h"
#include "engine/arrangement_measures.h"
#include "engine/elapsed_time.h"
#include "engine/gap_measures.h"
#include "tables/week_cells.h"
#include "tables/week_colours.h"

namespace orvanta {

using screens::GridCell;
using screens::GridPos;

class TArrangeForm::TeacherGridModel : public screens::GridModel {
 public:
  explicit TeacherGridModel(TArrangeForm& form) : form_(form) {}

  int RowCount() const override { return 1 + static_cast<int>(form_.teacher_nos_.size()); }
  int ColumnCount() const override { return 4; }
  int ColumnWidth(int column) const override {
    static constexpr int kWidths[] = {36, 180, 24, 30};
    // kWidths and kTitles have one entry per column, so column must stay within ColumnCount's 4.
    return kWidths[column];
  }
  void FillCell(int row, int column, GridCell& cell) const override {
    if (row == 0) {
      static constexpr const char* kTitles[] = {"No", "Adı Soyadı", "T", "B"};
      cell.lines = {kTitles[column]};
      return;
    }
    const TeacherType* teacher = form_.app_.data.teachers.Find(form_.teacher_nos_[row - 1]);
    if (!teacher) return;
    const int days = form_.app_.data.days_in_use;
    switch (column) {
      case 0:
        // Column 0 shows the row's position in the list, not the teacher's No, in red when the
        // teacher has special settings.
        cell.lines = {std::to_string(row)};
        if (HasSpecialSettings(*teacher)) cell.text = week_colours::kRed;
        break;
      case 1:
        cell.lines = {teacher->Name.Text()};
        break;
      case 2:
        if (HasLoneDay(*teacher, days)) cell.lines = {"T"};
        break;
      default:
        cell.lines = {std::to_string(GapCount(*teacher, days))};
    }
    cell.selected = teacher->No == form_.teacher_no_;
  }
  GridPos FocusCell() const override {
    const auto& nos = form_.teacher_nos_;
    const auto it = std::find(nos.begin(), nos.end(), form_.teacher_no_);
    if (it == nos.end()) return {};
    // Focus goes to the name column of the selected teacher's row; an unlisted teacher gives the
    // default position.
    return {1 + static_cast<int>(it - nos.begin()), 1};
  }
  void SelectCell(GridPos pos) override {
    // Clicks are ignored while a command runs, on the title row, and past the last teacher.
    if (form_.running() || pos.row < 1 || pos.row > static_cast<int>(form_.teacher_nos_.size())) {
      return;
    }
    form_.SelectTeacher(form_.teacher_nos_[pos.row - 1]);
  }
  void DoubleClicked(GridPos pos) override {
    // Any data row opens the day-by-day gap report of the selected teacher.
    if (pos.row >= 1) form_.TeacherGridDblClick();
  }
  void Changed() const { NotifyChanged(); }

 private:
  TArrangeForm& form_;
};

// The selected teacher's week as on the teacher screen, with only the class line in each slot.
class TArrangeForm::WeekGridModel : public screens::GridModel {
 public:
  explicit WeekGridModel(TArrangeForm& form) : form_(form) {}

  int RowCount() const override { return 1 + form_.app_.data.days_in_use; }
  int ColumnCount() const override { return 1 + form_.app_.data.hour_rows; }
  int FixedColumnCount() const override { return 1; }
  int ColumnWidth(int column) const override { return column == 0 ? 90 : 72; }
  int RowLines(int row) const override { return row == 0 ? 1 : 2; }
  void FillCell(int row, int column, GridCell& cell) const override {
    const SchoolData& data = form_.app_.data;
    if (row == 0) {
      cell.lines = {column == 0 ? "Gün / Saat" : std::to_string(column)};
      cell.align = screens::GridAlign::kCenter;
      return;
    }
    if (column == 0) {
      cell.lines = {data.option.day_names(row).Text()};
      return;
    }
    const TeacherType* teacher = data.teachers.Find(form_.teacher_no_);
    if (!teacher) return;
    // PaintTeacherSlot sets colours and lines as the teacher screen would; only when the slot
    // holds a lesson (Cm > 0) are the lines cut down to the first one, the class line.
    PaintTeacherSlot(data, *teacher, row, column, cell);
    // Only the class line of a lesson: the dialog shows where the teacher's lessons lie.
    const std::vector<std::string> lines =
        WeekCellLines(data, EntityKind::kTeacher, teacher->No, row, column);
    if (teacher->Cm(row, column) > 0 && !lines.empty()) cell.lines = {lines.front()};
    cell.align = screens::GridAlign::kCenter;
  }
  void Changed() const { NotifyChanged(); }

 private:
  TArrangeForm& form_;
};

TArrangeForm::TArrangeForm(AppContext& app, ArrangementHandOver& hand_over)
    : ModalScreen(app, kFormName, kCaption),
      hand_over_(hand_over),
      teacher_grid_(std::make_unique<TeacherGridModel>(*this)),
      week_grid_(std::make_unique<WeekGridModel>(*this)),
      threshold_text_(std::to_string(Arrangement::kDefaultGapThreshold)) {}

TArrangeForm::~TArrangeForm() = default;

screens::GridModel& TArrangeForm::TeacherGrid() { return *teacher_grid_; }
screens::GridModel& TArrangeForm::WeekGrid() { return *week_grid_; }

void TArrangeForm::FormActivate() {
  PresetResult(ScreenResult::kCancel);
  hand_over_.go = false;
  // Each activation gets a new engine set to the typed threshold, with an empty field counting as
  // 0. FormClose releases the engine, so running() is false outside an open dialog.
  arrangement_ = std::make_unique<Arrangement>(
      app_.data, *this, threshold_text_.empty() ? 0 : std::stoi(threshold_text_));
  elapsed_seconds_ = 0;
  level_ = 0;
  FillTeacherList();
  SelectTeacher(hand_over_.teacher_no);
  // When the handed-over teacher is not listed, SelectTeacher ignores it, and the first listed
  // teacher is taken if none is selected yet.
  if (teacher_no_ == 0 && !teacher_nos_.empty()) SelectTeacher(teacher_nos_.front());
}

void TArrangeForm::FormClose() {
  arrangement_.reset();
  ModalScreen::FormClose();
}

void TArrangeForm::Edit3Change(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    // Keeps at most the first two digits and drops everything else, e.g. "4a57" becomes "45", so
    // stoi always gets a number from 0 to 99.
    if (c >= '0' && c <= '9' && digits.size() < 2) digits += c;
  }
  threshold_text_ = digits;
  if (arrangement_) arrangement_->SetGapThreshold(digits.empty() ? 0 : std::stoi(digits));
  Notify();
}

std::string TArrangeForm::TeacherCountText() const {
  if (!arrangement_) return "0";
  return std::to_string(arrangement_->Counts().teachers_over_gap_threshold);
}

std::string TArrangeForm::SingleCountText() const {
  if (!arrangement_) return "0";
  return std::to_string(arrangement_->Counts().teachers_with_lone_day);
}

std::string TArrangeForm::ElapsedText() const { return ElapsedTimeText(elapsed_seconds_); }
std::string TArrangeForm::LevelText() const { return std::to_string(level_); }

void TArrangeForm::FillTeacherList() { teacher_nos_ = ArrangementTeacherNos(app_.data); }

void TArrangeForm::SelectTeacher(int teacher_no) {
  if (std::find(teacher_nos_.begin(), teacher_nos_.end(), teacher_no) == teacher_nos_.end()) {
    return;
  }
  teacher_no_ = teacher_no;
  Notify();
}

void TArrangeForm::RunSingle(const char* caption, const char* component,
                             ArrangementOutcome (Arrangement::*command)(int)) {
  LogClick(caption, component);
  if (running() || !arrangement_ || teacher_no_ == 0) return;
  // The engine may move teacher_no_ through TeacherSelected during the run, so the teacher is
  // remembered first and selected again once the list is rebuilt. If the command took that teacher
  // off the list, the selection stays where the run left it.
  const int teacher_no = teacher_no_;
  const ArrangementOutcome outcome = ((*arrangement_).*command)(teacher_no);
  FillTeacherList();
  SelectTeacher(teacher_no);
  Notify();
  const std::string_view message = ArrangementMessage(outcome);
  // Outcomes without a message text end silently.
  if (!message.empty()) app_.ui.ShowMessage(message);
}

void TArrangeForm::NullBtnClick() {
  RunSingle("Boşlukları Al", "NullBtn", &Arrangement::RemoveGaps);
}

void TArrangeForm::FullBtnClick() {
  LogClick("Boşlukları Al (Tümü)", "FullBtn");
  if (running() || !arrangement_) return;
  // Works like RunSingle, but the command covers every teacher and shows no outcome message.
  const int teacher_no = teacher_no_;
  arrangement_->RemoveGapsForAll();
  FillTeacherList();
  SelectTeacher(teacher_no);
  Notify();
}

void TArrangeForm::SingleBtnClick() {
  RunSingle("Tek Düşenleri Kaldır", "SingleBtn", &Arrangement::RemoveLoneDays);
}

void TArrangeForm::ArrangeBtnClick() {
  RunSingle("Düzenle", "ArrangeBtn", &Arrangement::BalanceDailyLoads);
}

void TArrangeForm::StopBtnClick() {
  LogClick("Durdur", "StopBtn");
  if (!running()) return;
  stop_requested_ = true;
  // The flag is what ProcessPendingInput hands back to the engine; Stop tells the engine directly
  // as well.
  arrangement_->Stop();
}

void TArrangeForm::GoBtnClick() {
  LogClick("Git", "GoBtn");
  if (running()) return;
  hand_over_.teacher_no = teacher_no_;
  hand_over_.go = true;
  Close(ScreenResult::kOk);
}

void TArrangeForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  if (!running()) Close(ScreenResult::kCancel);
}

void TArrangeForm::TeacherGridDblClick() {
  const TeacherType* teacher = app_.data.teachers.Find(teacher_no_);
  if (running() || !teacher) return;
  // One line per day in use follows the title, e.g. five days give five "day: gaps" lines.
  std::string text = teacher->Name.Text() + " - günlere göre boşluklar:";
  for (int d = 1; d <= app_.data.days_in_use; ++d) {
    text +=
        "\n" + app_.data.option.day_names(d).Text() + ": " + std::to_string(DayGaps(*teacher, d));
  }
  app_.ui.ShowMessage(text);
}

void TArrangeForm::Tick() {
  if (!running()) return;
  // Counts only while a command runs, one call per second from the view.
  ++elapsed_seconds_;
  Notify();
}

RunCommand TArrangeForm::ProcessPendingInput() {
  // The pump lets the window handle its clicks, so a click on "Durdur" sets stop_requested_ within
  // this very call. The stop is reported once, then the flag is cleared.
  if (pump_) pump_();
  if (!stop_requested_) return RunCommand::kNone;
  stop_requested_ = false;
  return RunCommand::kStop;
}

void TArrangeForm::RunStarted() {
  elapsed_seconds_ = 0;
  level_ = 0;
  stop_requested_ = false;
  Notify();
}

void TArrangeForm::TeacherSelected(int teacher_no) { SelectTeacher(teacher_no); }
void TArrangeForm::BlockPlaced() { Notify(); }

void TArrangeForm::LevelChanged(int level) {
  level_ = level;
  Notify();
}

// Refreshes both grids, then calls the progress listener, so the window repaints after each change
// a running command reports.
void TArrangeForm::Notify() {
  teacher_grid_->Changed();
  week_grid_->Changed();
  if (progress_) progress_();
}

}  // namespace orvanta
