// The list sheets of the timetable workbook: every teacher, class or room on one sheet, either
// one row per entity with the days across, or the days down with the entities across in blocks
// of a chosen size, one printed page each.

#include <algorithm>

#include "output/timetable_sheets.h"

namespace orvanta::output {

namespace {

constexpr const char* kListFont = "Calibri";

// The trailing spaces separate the title from the date appended after it in cell A1.
const char* ListSheetTitle(EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return "ÖĞRETMENLERİN DERS PROGRAMI     ";
    case EntityKind::kClass:
      return "SINIFLARIN DERS PROGRAMI     ";
    case EntityKind::kRoom:
      return "DERSLİKLERİN DERS PROGRAMI     ";
  }
  return "";
}

const char* ListNameTitle(EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return "Adı Soyadı";
    case EntityKind::kClass:
      return "Sınıfın Adı";
    case EntityKind::kRoom:
      return "Derslik Adı";
  }
  return "";
}

std::string ExportDayName(const TimetableSheetContext& context, int d) {
  return context.data.option.day_names(d).Text();
}

// Advances the export countdown only when a step callback was given.
void CountExportStep(const TimetableSheetContext& context) {
  if (context.step) context.step();
}

// Days across: columns A "Sıra", B the name, C "Top", then H hour columns per day from D.
int AcrossHourColumn(const TimetableSheetContext& context, int d, int h) {
  // With 8 hours, hour 1 of day 2 is column 1*8+1+3 = 12, and the last hour of day 5 is column 43.
  return (d - 1) * context.hours + h + 3;
}

// A holds the sequence, B the names and C the totals; every hour column from D to last_column is 5
// wide.
void DaysAcrossColumnWidths(Sheet& sheet, int last_column) {
  sheet.SetColumnWidth(1, 4);
  sheet.SetColumnWidth(2, 20);
  sheet.SetColumnWidth(3, 4);
  for (int column = 4; column <= last_column; ++column) sheet.SetColumnWidth(column, 5);
}

void DaysAcrossHeader(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind,
                      int last_column) {
  sheet.SetText(1, 1, ListSheetTitle(kind) + ShortDateText(context.today));
  // The title is centred over the whole table rather than on its first column.
  sheet.Merge(Span(1, 1, 1, last_column));
  const char* titles[3] = {"Sıra", ListNameTitle(kind), "Top"};
  for (int column = 1; column <= 3; ++column) {
    // The three fixed headings are merged over rows 2 and 3, beside the day names in row 2 and the
    // hour numbers in row 3.
    sheet.Merge(Span(2, column, 3, column));
    sheet.SetText(2, column, titles[column - 1]);
  }
  for (int d = 1; d <= context.days; ++d) {
    sheet.Merge(
        Span(2, AcrossHourColumn(context, d, 1), 2, AcrossHourColumn(context, d, context.hours)));
    sheet.SetText(2, AcrossHourColumn(context, d, 1), ExportDayName(context, d));
    for (int h = 1; h <= context.hours; ++h) {
      sheet.SetNumber(3, AcrossHourColumn(context, d, h), h);
    }
  }
}

void DaysAcrossRow(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind, int no,
                   int row) {
  // Data rows start at 4, so the sequence number is row - 3, which is 1 for the first entity.
  sheet.SetNumber(row, 1, row - 3);
  sheet.SetText(row, 2, EntityName(context.data, kind, no));
  // A zero total leaves the "Top" cell empty.
  if (const int total = EntityLessonHours(context.data, kind, no); total != 0) {
    sheet.SetNumber(row, 3, total);
  }
  for (int d = 1; d <= context.days; ++d) {
    for (int h = 1; h <= context.hours; ++h) {
      const std::string text = SlotText(context.data, kind, no, d, h);
      if (!text.empty()) sheet.SetText(row, AcrossHourColumn(context, d, h), text);
    }
  }
}

// Later calls override earlier ones on overlapping cells: the whole table is set to 8 point, then
// header rows 1 to 3 to 10. Columns C onward are centred first, then rows 1 and 2 and column A.
void DaysAcrossFormat(Sheet& sheet, const TimetableSheetContext& context, int last_row,
                      int last_column) {
  sheet.SetFontName(Span(1, 1, last_row, last_column), kListFont);
  sheet.SetFontSize(Span(1, 1, last_row, last_column), 8);
  sheet.SetFontSize(Span(1, 1, 3, last_column), 10);
  sheet.SetHorizontalAlignment(Span(1, 3, last_row, last_column), HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(Span(1, 1, last_row, last_column), VerticalAlignment::kCenter);
  sheet.SetHorizontalAlignment(Span(1, 1, 2, last_column), HorizontalAlignment::kCenter);
  sheet.SetHorizontalAlignment(Span(1, 1, last_row, 1), HorizontalAlignment::kCenter);
  sheet.SetBorders(Span(2, 1, last_row, last_column), BorderWeight::kThin);
  // A medium right edge after each day's last hour column separates the days.
  for (int d = 1; d <= context.days; ++d) {
    const int column = AcrossHourColumn(context, d, context.hours);
    sheet.SetEdge(Span(2, column, last_row, column), Edge::kRight, BorderWeight::kMedium);
  }
}

// Days down: column A the day names, B the hour numbers, one column per entity from C; each
// block is a page of D x H hour rows under a row of names.
constexpr int kFirstEntityColumn = 3;

// Writes each name turned 90 degrees into the block's name row, one column per entity from C, and
// gives each column the chosen width.
void DaysDownNames(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind,
                   const std::vector<int>& nos, int row) {
  size_t longest = 0;
  for (size_t i = 0; i < nos.size(); ++i) {
    const int column = kFirstEntityColumn + static_cast<int>(i);
    const std::string name = EntityName(context.data, kind, nos[i]);
    longest = std::max(longest, name.size());
    sheet.SetText(row, column, name);
    sheet.SetOrientation(CellAt(row, column), 90);
    sheet.SetColumnWidth(column, context.choice.column_width);
  }
  // Names read upwards, so the row must be as tall as the longest name is long.
  const double height = static_cast<double>(longest) * context.choice.font_size * 0.6 + 8;
  // Estimated as 0.6 font-size units per character plus 8, with at least 30: 20 characters at size
  // 10 give 128.
  sheet.SetRowHeight(row, std::max(30.0, height));
}

void DaysDownDays(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind,
                  const std::vector<int>& nos, int first_row) {
  // Each day takes hours consecutive rows from first_row, with its name cell merged over them and
  // turned upright.
  for (int d = 1; d <= context.days; ++d) {
    const int day_row = first_row + (d - 1) * context.hours;
    sheet.Merge(Span(day_row, 1, day_row + context.hours - 1, 1));
    sheet.SetText(day_row, 1, ExportDayName(context, d));
    sheet.SetOrientation(CellAt(day_row, 1), 90);
    for (int h = 1; h <= context.hours; ++h) {
      const int row = day_row + h - 1;
      sheet.SetNumber(row, 2, h);
      // Only class sheets get the chosen row height; other kinds keep the sheet's default.
      if (kind == EntityKind::kClass) sheet.SetRowHeight(row, context.choice.row_height);
      for (size_t i = 0; i < nos.size(); ++i) {
        const std::string text = SlotText(context.data, kind, nos[i], d, h);
        if (!text.empty()) sheet.SetText(row, kFirstEntityColumn + static_cast<int>(i), text);
      }
    }
  }
}

// The block covers the name row plus days x hours rows; an empty entity list still formats column
// C.
void DaysDownBlock(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind,
                   const std::vector<int>& nos, int name_row) {
  DaysDownNames(sheet, context, kind, nos, name_row);
  DaysDownDays(sheet, context, kind, nos, name_row + 1);
  const int last_row = name_row + context.days * context.hours;
  const int last_column = kFirstEntityColumn + std::max<int>(0, static_cast<int>(nos.size()) - 1);
  const CellRange block = Span(name_row, 1, last_row, last_column);
  sheet.SetFontName(block, kListFont);
  sheet.SetFontSize(block, context.choice.font_size);
  sheet.SetHorizontalAlignment(block, HorizontalAlignment::kCenter);
  sheet.SetVerticalAlignment(block, VerticalAlignment::kCenter);
  sheet.SetBorders(block, BorderWeight::kThin);
}

}  // namespace

// The last column comes from the last day and hour; the rows are the three header rows plus one
// per listed entity.
void FillDaysAcrossSheet(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind) {
  const std::vector<int> nos = ListedEntities(context.data, kind);
  const int last_column = AcrossHourColumn(context, context.days, context.hours);
  const int last_row = static_cast<int>(nos.size()) + 3;
  DaysAcrossColumnWidths(sheet, last_column);
  DaysAcrossHeader(sheet, context, kind, last_column);
  for (size_t i = 0; i < nos.size(); ++i) {
    DaysAcrossRow(sheet, context, kind, nos[i], static_cast<int>(i) + 4);
    // Counts one export step per entity row.
    CountExportStep(context);
  }
  DaysAcrossFormat(sheet, context, last_row, last_column);
}

void FillDaysDownSheet(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind) {
  const std::vector<int> nos = DaysDownEntities(context.data, kind);
  const size_t per_block = static_cast<size_t>(context.choice.per_block);
  // Ceiling division with at least one block, so an empty list still draws a header block; 23
  // entities at 10 per block give 3 blocks, the last holding 3.
  const size_t blocks = std::max<size_t>(1, (nos.size() + per_block - 1) / per_block);
  // A block is the name row plus days x hours rows; with 5 days and 8 hours it is 41 rows.
  const int block_rows = context.days * context.hours + 1;
  sheet.page_setup() = PageSetup{false, 10, 10, 20, 10};
  for (size_t b = 0; b < blocks; ++b) {
    const size_t first = b * per_block;
    // Both ends are clamped to the list size, so the last block takes only the remaining entities
    // and an empty list gives an empty block.
    const std::vector<int> block(
        nos.begin() + static_cast<long>(std::min(first, nos.size())),
        nos.begin() + static_cast<long>(std::min(first + per_block, nos.size())));
    // Row 1 stays empty; with 41-row blocks the name rows fall at 2, 43, 84 and so on.
    const int name_row = block_rows * static_cast<int>(b) + 2;
    DaysDownBlock(sheet, context, kind, block, name_row);
    // A break before the next block's name row puts each block on its own page, with none after
    // the last block.
    if (b + 1 < blocks) sheet.AddPageBreakBefore(name_row + block_rows);
    // Counts one step per entity in the block, matching the per-entity steps of the other sheets.
    for (size_t i = 0; i < block.size(); ++i) CountExportStep(context);
  }
}

}  // namespace orvanta::output
