/*
 * Builds the attendance sheet. BuildAttendanceWorkbook adds a landscape sheet, and FillForms walks
 * the classes in order, moving one FormPlace down the sheet, or across it for the second form of a
 * pair. WriteForm sets the column widths and writes the sections from top to bottom, each at row
 * offsets taken from FormRow. Each form has AttendanceFormHours hour columns, but lesson cells are
 * filled only for the first AttendanceHours of them. Any std::exception other than std::bad_alloc
 * ends the filling and becomes fill_error, and the forms written up to that point stay on the
 * sheet.
 */
#include "output/attendance_sheet.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "output/lesson_texts.h"
#include "output/timetable_workbook.h"

namespace orvanta::output {

namespace {

// Four columns keep WriteClassAndDate's cells apart: with 4 hours the class name takes hour column
// 1, "Tarih" takes column 2 and the date takes columns 3 and 4.
constexpr int kMinimumFormHours = 4;
constexpr double kLabelColumnWidth = 12;
// Two forms of up to eight hours fit across a landscape page at this width; longer days get
// narrower columns so that they still do.
constexpr double kHourColumnWidth = 6;
// The hour columns together take at most this width: 8 hours give min(6, 6.25) = 6, and 10 hours
// give 5.
constexpr double kHourColumnsWidth = 50;
constexpr double kGapColumnWidth = 2;
constexpr double kSmallFont = 9;
constexpr double kWritingRowHeight = 13;
constexpr double kPageMargin = 20;  // points: two forms side by side fit a landscape page
// Longer class names are cut to this many characters.
constexpr int kClassNameCharacters = 13;

// Rows of a form, counted from its block's first row.
enum FormRow {
  kTitleRow = 1,
  kClassRow = 2,
  kNumberRow = 3,
  kLessonRow = 4,
  kStartRow = 5,
  kFirstWritingRow = 6,
  // Rows 6 to 25 stay blank for writing under the merged label, and row 26 holds the total.
  kTotalRow = 26,
  kTeacherRow = 27,
  // Row 28 stays empty between the bordered part and the signature lines. The form ends at row 30
  // of its 32-row block, so rows 31 and 32 separate it from the next block.
  kSignatureRow = 29,
  kSignatureTitleRow = 30,
};

// One form: the class, where it goes and what the day holds.
struct FormPlace {
  const ClssType* clss;
  // With top 0 the form's title is on sheet row 1.
  int top;      // the row before the form's first row
  int left;     // the column before the form's label column
  int hours;    // lesson-hour columns
  int weekday;  // 1..7
  std::string date_text;
};

int LabelColumn(const FormPlace& form) { return form.left + 1; }
// k counts from 1; k = 0 would give the label column.
int HourColumn(const FormPlace& form, int k) { return form.left + 1 + k; }
int LastColumn(const FormPlace& form) { return HourColumn(form, form.hours); }
int Row(const FormPlace& form, int row) { return form.top + row; }

CellRange FormRows(const FormPlace& form, int first, int last) {
  return Span(Row(form, first), LabelColumn(form), Row(form, last), LastColumn(form));
}

// The week hour of the form's hour k: counted from the class's first lesson of the day, or from
// hour 1 on a day the class has no lessons. 0 past the week's last hour.
int SlotHour(const FormPlace& form, int k) {
  // For example, with a first lesson of 3, form hour 1 is hour 3 and form hour 2 is hour 4.
  const int first = form.clss->LC1(form.weekday);
  const int hour = first > 0 ? first + k - 1 : k;
  return hour <= kHours ? hour : 0;
}

const CommonType* CommonInSlot(const SchoolData& data, const FormPlace& form, int k) {
  const int hour = SlotHour(form, k);
  if (hour == 0) return nullptr;
  // A null result leaves the lesson and teacher cells of that column empty.
  return data.commons.Find(form.clss->Cm(form.weekday, hour));
}

void WriteTitle(Sheet& sheet, const FormPlace& form) {
  const CellRange title = FormRows(form, kTitleRow, kTitleRow);
  sheet.Merge(title);
  sheet.SetText(title.first_row, title.first_column, "ÖĞRENCİ GÜNLÜK YOKLAMA FİŞİ");
  sheet.SetFontSize(title, 10);
  sheet.SetBold(title, true);
  sheet.SetHorizontalAlignment(title, HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(title, VerticalAlignment::kCenter);
  sheet.SetRowHeight(title.first_row, 20);
}

// "Sınıfı : 9-A" on the left, "Tarih : 10.03.2026" over the last three columns.
void WriteClassAndDate(Sheet& sheet, const FormPlace& form) {
  const int row = Row(form, kClassRow);
  sheet.SetRowHeight(row, 20);
  sheet.SetText(row, LabelColumn(form), "Sınıfı");
  // With 8 hours the name takes hour columns 1 to 5, "Tarih" takes column 6 and the date takes
  // columns 7 and 8.
  const CellRange name = Span(row, HourColumn(form, 1), row, HourColumn(form, form.hours - 3));
  sheet.Merge(name);
  sheet.SetText(row, name.first_column,
                ": " + CutToCharacters(form.clss->Clss.Text(), kClassNameCharacters));
  sheet.SetText(row, HourColumn(form, form.hours - 2), "Tarih");
  const CellRange date = Span(row, HourColumn(form, form.hours - 1), row, LastColumn(form));
  sheet.Merge(date);
  sheet.SetText(row, date.first_column, ": " + form.date_text);
  sheet.SetVerticalAlignment(FormRows(form, kClassRow, kClassRow), VerticalAlignment::kCenter);
}

void WriteLessonHeads(Sheet& sheet, const SchoolData& data, const FormPlace& form, int ml) {
  sheet.SetText(Row(form, kNumberRow), LabelColumn(form), "Ders");
  sheet.SetText(Row(form, kLessonRow), LabelColumn(form), "Ders Adları");
  sheet.SetText(Row(form, kStartRow), LabelColumn(form), "Ders Saati");
  // The loop runs to ml, not to form.hours, so the columns added to reach the minimum of four
  // carry no number or lesson.
  for (int k = 1; k <= ml; ++k) {
    const int column = HourColumn(form, k);
    sheet.SetNumber(Row(form, kNumberRow), column, k);
    if (const CommonType* common = CommonInSlot(data, form, k)) {
      sheet.SetText(Row(form, kLessonRow), column, LessonTexts(data, *common).lesson_short_name);
    }
    // A hour of 0, past the week's last hour, leaves the start-time cell empty.
    if (const int hour = SlotHour(form, k)) {
      sheet.SetText(Row(form, kStartRow), column, data.option.hour_start_texts(hour).Text());
    }
  }
  const CellRange heads = FormRows(form, kNumberRow, kStartRow);
  sheet.SetFontSize(heads, kSmallFont);
  sheet.SetHorizontalAlignment(heads, HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(heads, VerticalAlignment::kCenter);
  // Room for a lesson name in a larger font than the numbers around it.
  sheet.SetRowHeight(Row(form, kLessonRow), 20);
}

void WriteAbsenceRows(Sheet& sheet, const FormPlace& form) {
  // The total row gets the same height as the writing rows.
  for (int row = kFirstWritingRow; row <= kTotalRow; ++row) {
    sheet.SetRowHeight(Row(form, row), kWritingRowHeight);
  }
  // The label is merged down the writing rows only, rows 6 to 25, and turned 90 degrees to fit the
  // narrow column.
  const CellRange label = Span(Row(form, kFirstWritingRow), LabelColumn(form),
                               Row(form, kTotalRow - 1), LabelColumn(form));
  sheet.Merge(label);
  sheet.SetText(label.first_row, label.first_column, "Derse Gelmeyen Öğrenci Numaraları");
  sheet.SetOrientation(label, 90);
  sheet.SetHorizontalAlignment(label, HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(label, VerticalAlignment::kCenter);
  sheet.SetFontSize(label, kSmallFont);
  sheet.SetText(Row(form, kTotalRow), LabelColumn(form), "Toplam");
  sheet.SetFontSize(CellAt(Row(form, kTotalRow), LabelColumn(form)), kSmallFont);
}

void WriteTeacherRow(Sheet& sheet, const SchoolData& data, const FormPlace& form, int ml) {
  const int row = Row(form, kTeacherRow);
  sheet.SetRowHeight(row, 30);
  sheet.SetText(row, LabelColumn(form), "Öğr.Adı Soyadı\nİmzası");
  for (int k = 1; k <= ml; ++k) {
    if (const CommonType* common = CommonInSlot(data, form, k)) {
      sheet.SetText(row, HourColumn(form, k), LessonTexts(data, *common).first_teacher_short_name);
    }
  }
  const CellRange cells = FormRows(form, kTeacherRow, kTeacherRow);
  sheet.SetFontSize(cells, kSmallFont);
  // A short name such as "Ö.YILDIZ" is wider than an hour column; the teacher signs beside it.
  sheet.SetShrinkToFit(Span(row, HourColumn(form, 1), row, LastColumn(form)));
  sheet.SetVerticalAlignment(cells, VerticalAlignment::kTop);
}

// The class teacher signs on the left, the class representative on the right.
void WriteSignatures(Sheet& sheet, const FormPlace& form) {
  // The representative's side starts at the same column as "Tarih" on the second row.
  const int right = HourColumn(form, form.hours - 2);
  const int line = Row(form, kSignatureRow);
  const int title = Row(form, kSignatureTitleRow);
  sheet.SetText(line, LabelColumn(form), "1-");
  sheet.SetText(line, right, "1-");
  // The teacher's title takes the label column and the first hour column.
  const CellRange teacher = Span(title, LabelColumn(form), title, HourColumn(form, 1));
  const CellRange head = Span(title, right, title, LastColumn(form));
  sheet.Merge(teacher);
  sheet.Merge(head);
  sheet.SetText(title, teacher.first_column, "Sınıf Öğretmeni");
  sheet.SetText(title, head.first_column, "Sınıf Başkanı");
  sheet.SetFontSize(FormRows(form, kSignatureRow, kSignatureTitleRow), kSmallFont);
}

void WriteForm(Sheet& sheet, const SchoolData& data, const FormPlace& form, int ml) {
  sheet.SetColumnWidth(LabelColumn(form), kLabelColumnWidth);
  // The division is done in double, so the widths can be fractional.
  const double width = std::min(kHourColumnWidth, kHourColumnsWidth / form.hours);
  for (int k = 1; k <= form.hours; ++k) sheet.SetColumnWidth(HourColumn(form, k), width);
  WriteTitle(sheet, form);
  WriteClassAndDate(sheet, form);
  WriteLessonHeads(sheet, data, form, ml);
  WriteAbsenceRows(sheet, form);
  WriteTeacherRow(sheet, data, form, ml);
  WriteSignatures(sheet, form);
  // The font covers the form down to the signature titles, but the borders stop at the teacher row
  // and leave the signature lines unframed.
  sheet.SetFontName(FormRows(form, kTitleRow, kSignatureTitleRow), "Arial");
  sheet.SetBorders(FormRows(form, kTitleRow, kTeacherRow), BorderWeight::kThin);
}

void FillForms(Sheet& sheet, const SchoolData& data, const CalendarDate& date, bool side_by_side,
               const AttendanceStep& step) {
  // ml can be smaller than form.hours when no day reaches four lessons.
  const int ml = AttendanceHours(data);
  // One FormPlace is reused for every class; only clss, left and top change.
  FormPlace form{nullptr, 0, 0, AttendanceFormHours(data), Weekday(date), ShortDateText(date)};
  int k = 0;
  for (const ClssType& clss : data.classes) {
    ++k;
    // In side-by-side mode the 2nd, 4th and later even-numbered classes go beside the class before
    // them.
    const bool second = side_by_side && k % 2 == 0;
    // top + 1 is the first row of the new block; no break comes before the first block or before a
    // second form of a pair.
    if (k > 1 && !second) sheet.AddPageBreakBefore(form.top + 1);
    form.clss = &clss;
    // The first form takes hours + 1 columns, and the gap column follows them. With 8 hours the
    // first form is columns 1 to 9, the gap is column 10 and the second label is column 11.
    form.left = second ? form.hours + 2 : 0;
    if (second) sheet.SetColumnWidth(form.hours + 2, kGapColumnWidth);
    WriteForm(sheet, data, form, ml);
    // Top moves on after a single form or after the second of a pair; with an odd number of
    // classes side by side, the last form stands alone on the left.
    if (!side_by_side || second) form.top += kAttendanceBlockRows;
    if (step) step();
  }
}

}  // namespace

int AttendanceHours(const SchoolData& data) {
  int most = 0;
  for (const ClssType& clss : data.classes) {
    for (int d = 1; d <= kDays; ++d) {
      // A day counts only when LC1 is above 0. For example, LC1 2 and LC2 7 give 6 hours.
      if (clss.LC1(d) > 0) most = std::max(most, clss.LC2(d) - clss.LC1(d) + 1);
    }
  }
  // The clamp keeps the result within 0 to kHours, even when LC2 lies below LC1.
  return std::clamp(most, 0, kHours);
}

int AttendanceFormHours(const SchoolData& data) {
  return std::max(AttendanceHours(data), kMinimumFormHours);
}

AttendanceWorkbook BuildAttendanceWorkbook(const SchoolData& data, const CalendarDate& date,
                                           bool side_by_side, const AttendanceStep& step) {
  AttendanceWorkbook result;
  Sheet& sheet = result.workbook.AddSheet(kAttendanceSheetName);
  PageSetup& page = sheet.page_setup();
  page.landscape = true;
  page.top_margin = page.bottom_margin = page.left_margin = page.right_margin = kPageMargin;
  try {
    FillForms(sheet, data, date, side_by_side, step);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    result.fill_error = error.what();
  }
  return result;
}

}  // namespace orvanta::output
