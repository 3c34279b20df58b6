// The hand programs of the timetable workbook: one block per teacher, class or room, stacked
// downwards with a page break before each, as the timetable letter a teacher receives.

#include <algorithm>

#include "data/class_text.h"
#include "duty/duty_assignments.h"
#include "engine/first_members.h"
#include "output/lesson_texts.h"
#include "output/school_year_text.h"
#include "output/timetable_sheets.h"

namespace orvanta::output {

namespace {

constexpr const char* kHandFont = "Calibri";
constexpr int kLetterNameLength = 38;  // characters of the teacher's name after "Sayın : "
// Rows of a block, counted from its first row as 1.
constexpr int kGridHeaderRow = 11;
// The block's height beyond its days and its listed class lessons.
constexpr int kBlockExtraRows = 17;

// Row 8 of a teacher block is two spaces, the school year, kLetterMiddle, the application date and
// kLetterEnd; the embedded line breaks rely on the taller row set there.
const char* kLetterMiddle = " Öğretim Yılında ";
const char* kLetterEnd =
    " tarihinden itibaren uygulanacak programda haftalık ders dağılımınız ve nöbet göreviniz "
    "aşağıya\nçıkartılmıştır.\n     Bilgilerinizi ve gereğini rica eder başarılar dilerim.";

// A lesson-list column: its 1-based sheet column and its title, which also selects the value in
// HandLessonField.
struct HandListColumn {
  int column;
  const char* title;
};

struct HandLessonRow {
  std::string class_text;
  std::string lesson;
  int hours = 0;
  std::string teacher;
  std::string room;
};

// One block: its first row and the width of its merged lines.
struct HandBlock {
  Sheet& sheet;
  const TimetableSheetContext& context;
  EntityKind kind;
  int no;
  // Sheet row of the block's row 1.
  int top;
  // Columns spanned by the merged lines: one more than the hours, but at least 8.
  int width;

  // Converts a 1-based block row to a sheet row: with top 23, relative row 7 is sheet row 29.
  int Row(int relative) const { return top + relative - 1; }
  // Merges the row across the block width, writes the text into column A and aligns the merged
  // range.
  void Line(int relative, const std::string& text, HorizontalAlignment alignment) const {
    sheet.Merge(Span(Row(relative), 1, Row(relative), width));
    sheet.SetText(Row(relative), 1, text);
    sheet.SetHorizontalAlignment(Span(Row(relative), 1, Row(relative), width), alignment);
  }
  // Writes the label into column A and the value into value_column; an empty value leaves that
  // cell untouched.
  void Pair(int relative, const std::string& label, const std::string& value,
            int value_column = 2) const {
    sheet.SetText(Row(relative), 1, label);
    if (!value.empty()) sheet.SetText(Row(relative), value_column, value);
  }
};

// Empty when the lesson lists no room or the first room has no record.
std::string FirstRoomNameOf(const SchoolData& data, const CommonType& common) {
  const RoomType* room = common.RX >= 1 ? data.rooms.Find(common.RN(1)) : nullptr;
  return room ? room->Room.Text() : std::string();
}

// Scans the 1-based member slots up to count, capped at kMaxMembers so a larger count never reads
// past the slots.
bool ListsMember(const ANType& members, int count, int no) {
  for (int i = 1; i <= std::min(count, kMaxMembers); ++i) {
    if (members(i) == no) return true;
  }
  return false;
}

// A teacher_no of 0, or one without a record, falls back to the first teacher name LessonTexts
// returns.
HandLessonRow HandLessonRowFor(const SchoolData& data, const CommonType& common, int teacher_no) {
  const TStrObj texts = LessonTexts(data, common, teacher_no);
  const TeacherType* teacher = teacher_no > 0 ? data.teachers.Find(teacher_no) : nullptr;
  return {ClassText(data, common), texts.lesson_name, common.Wl,
          teacher ? teacher->Name.Text() : texts.first_teacher_name, FirstRoomNameOf(data, common)};
}

// Teacher and room blocks list each lesson naming that teacher or room once. Class blocks list
// each lesson with spr 0 once per teacher, or once with no teacher.
std::vector<HandLessonRow> HandLessonRows(const SchoolData& data, EntityKind kind, int no) {
  std::vector<HandLessonRow> rows;
  for (const CommonType& common : data.commons) {
    if (kind == EntityKind::kTeacher && ListsMember(common.TN, common.TX, no)) {
      rows.push_back(HandLessonRowFor(data, common, no));
    } else if (kind == EntityKind::kClass && ListsMember(common.CN, common.CX, no) &&
               common.spr == 0) {
      // A lesson without a teacher still belongs on the class's list.
      if (common.TX < 1) rows.push_back(HandLessonRowFor(data, common, 0));
      // A lesson shared by two teachers gives two rows, one per teacher name.
      for (int i = 1; i <= std::min<int>(common.TX, kMaxMembers); ++i) {
        rows.push_back(HandLessonRowFor(data, common, common.TN(i)));
      }
    } else if (kind == EntityKind::kRoom && ListsMember(common.RN, common.RX, no)) {
      rows.push_back(HandLessonRowFor(data, common, 0));
    }
  }
  return rows;
}

// Rows 1 to 3 hold the option record's three header lines in bold, row 4 the document date at the
// right, and rows 5 and 6 the number and the subject.
void HandHeading(const HandBlock& block, const std::string& document_date) {
  const OptionType& option = block.context.data.option;
  for (int i = 0; i < 3; ++i) {
    block.Line(i + 1, option.header_lines[i].Text(), HorizontalAlignment::kCenter);
  }
  block.sheet.SetBold(Span(block.Row(1), 1, block.Row(3), block.width), true);
  block.Line(4, document_date, HorizontalAlignment::kRight);
  block.Pair(5, "Sayı", ": " + block.context.choice.document_number);
  block.Pair(6, "Konu", ": Haftalık Ders Dağıtım Programı");
}

void HandSignature(const HandBlock& block, int relative) {
  const OptionType& option = block.context.data.option;
  block.Line(relative, option.signature1_name.Text(), HorizontalAlignment::kRight);
  block.Line(relative + 1, option.signature1_title.Text(), HorizontalAlignment::kRight);
}

// Class and room blocks name the entity in row 7 and sign in rows 8 and 9. Teacher blocks put the
// addressee in row 7, the letter in row 8 and sign in rows 9 and 10.
void HandAddressee(const HandBlock& block) {
  const SchoolData& data = block.context.data;
  if (block.kind != EntityKind::kTeacher) {
    const char* label = block.kind == EntityKind::kClass ? "Sınıfın Adı : " : "Derslik Adı : ";
    block.Line(7, label + EntityName(data, block.kind, block.no), HorizontalAlignment::kLeft);
    return HandSignature(block, 8);
  }
  const std::string name = EntityName(data, block.kind, block.no);
  block.Line(7, "Sayın : " + CutToCharacters(name, kLetterNameLength), HorizontalAlignment::kLeft);
  // Taller rows for the addressee line and for the multi-line letter text.
  block.sheet.SetRowHeight(block.Row(7), 20);
  block.Line(8,
             "  " + SchoolYearText(block.context.today) + kLetterMiddle +
                 data.option.application_date.Text() + kLetterEnd,
             HorizontalAlignment::kLeft);
  block.sheet.SetRowHeight(block.Row(8), 50);
  HandSignature(block, 9);
}

// The hour header sits on block row 11 from column B, with one row per day below it, so rows 12 to
// 11+days hold the grid.
void HandGrid(const HandBlock& block) {
  const TimetableSheetContext& context = block.context;
  const int header = block.Row(kGridHeaderRow);
  // Each header cell shows the hour number, with its start time on a second line.
  for (int h = 1; h <= context.hours; ++h) {
    block.sheet.SetText(header, h + 1,
                        std::to_string(h) + "\n" + context.data.option.hour_start_texts(h).Text());
  }
  for (int d = 1; d <= context.days; ++d) {
    const int row = header + d;
    block.sheet.SetRowHeight(row, 36);
    block.sheet.SetText(row, 1, context.data.option.day_names(d).Text());
    for (int h = 1; h <= context.hours; ++h) {
      const std::string text = SlotText(context.data, block.kind, block.no, d, h);
      if (!text.empty()) block.sheet.SetText(row, h + 1, text);
    }
  }
  // The bordered, centred grid includes the header row and column A, while the 9-point font covers
  // only the day rows.
  const CellRange grid = Span(header, 1, header + context.days, context.hours + 1);
  block.sheet.SetFontSize(Span(header + 1, 1, header + context.days, context.hours + 1), 9);
  block.sheet.SetHorizontalAlignment(grid, HorizontalAlignment::kCenter);
  block.sheet.SetBorders(grid, BorderWeight::kThin);
}

// Footer rows follow one blank row after the grid: with 5 days they are block rows 18, 19 and 20.
// A block whose teacher has no record gets no footer.
void HandTeacherFooter(const HandBlock& block) {
  const SchoolData& data = block.context.data;
  const TeacherType* teacher = data.teachers.Find(block.no);
  if (teacher == nullptr) return;
  const int first = kGridHeaderRow + block.context.days + 2;
  // The values stand clear of the longest label, which is wider than column A.
  constexpr int kValueColumn = 4;
  block.Pair(first, "Toplam", ": " + std::to_string(teacher->LET), kValueColumn);
  const ClssType* clss = data.classes.Find(teacher->Clss);
  block.Pair(first + 1, "Sınıf Öğretmenliği", ": " + (clss ? clss->Clss.Text() : std::string()),
             kValueColumn);
  // The duty text is worked out against a calendar built from the export date.
  const DayCalendar calendar(block.context.today);
  block.Line(first + 2,
             "Nöbet Günü ve Yeri : " +
                 DutyText(data, *teacher, calendar, data.option.application_date.Text()),
             HorizontalAlignment::kLeft);
}

// Column placements for each kind; the class list has no "Sınıf" column because the block is
// already for one class.
std::vector<HandListColumn> HandListColumns(EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return {{1, "Sınıf"}, {3, "Dersin Adı"}, {6, "HDS"}, {7, "Derslik"}};
    case EntityKind::kClass:
      return {{2, "Dersin Adı"}, {4, "HDS"}, {5, "Öğretmen"}, {8, "Derslik"}};
    case EntityKind::kRoom:
      return {{1, "Sınıf"}, {2, "Dersin Adı"}, {4, "HDS"}, {5, "Öğretmen"}, {8, "Derslik"}};
  }
  return {};
}

// Picks the value by column title, so the titles must match HandListColumns exactly; any other
// title gives the room.
std::string HandLessonField(const HandLessonRow& row, const std::string& title) {
  if (title == "Sınıf") return row.class_text;
  if (title == "Dersin Adı") return row.lesson;
  if (title == "HDS") return std::to_string(row.hours);
  if (title == "Öğretmen") return row.teacher;
  return row.room;
}

void HandLessonList(const HandBlock& block, const std::vector<HandLessonRow>& rows) {
  // The list title sits five rows below the grid header's day rows: with 5 days it is block row
  // 21, and lessons follow from row 22.
  const int title_row = block.Row(kGridHeaderRow + block.context.days + 5);
  const std::vector<HandListColumn> columns = HandListColumns(block.kind);
  for (const HandListColumn& column : columns) {
    block.sheet.SetText(title_row, column.column, column.title);
  }
  block.sheet.SetBold(Span(title_row, 1, title_row, block.width), true);
  for (size_t i = 0; i < rows.size(); ++i) {
    for (const HandListColumn& column : columns) {
      const std::string text = HandLessonField(rows[i], column.title);
      // Empty texts leave the cell blank; the hours column is always written, 0 included.
      if (!text.empty())
        block.sheet.SetText(title_row + 1 + static_cast<int>(i), column.column, text);
    }
  }
}

// Returns the rows the block takes.
int FillHandProgram(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind, int no,
                    int top) {
  // The minimum of 8 keeps the merged letter lines wide when there are few hours; 10 hours gives a
  // width of 11.
  const HandBlock block{sheet, context, kind, no, top, std::max(context.hours + 1, 8)};
  const std::vector<HandLessonRow> rows = HandLessonRows(context.data, kind, no);
  // The height is days plus lesson rows plus 17; with 5 days and 6 lessons the block takes 28 rows
  // and the next block starts 28 rows lower.
  const int height = context.days + static_cast<int>(rows.size()) + kBlockExtraRows;
  const CellRange whole = Span(top, 1, top + height - 1, block.width);
  // Font, size and alignment go on the whole block first, so the later bold, 9-point and alignment
  // calls override them.
  sheet.SetFontName(whole, kHandFont);
  sheet.SetFontSize(whole, 10);
  sheet.SetVerticalAlignment(whole, VerticalAlignment::kCenter);
  HandHeading(block, context.choice.document_date);
  HandAddressee(block);
  HandGrid(block);
  if (kind == EntityKind::kTeacher) HandTeacherFooter(block);
  HandLessonList(block, rows);
  return height;
}

}  // namespace

// Column widths are set once for the whole sheet: A is 9 wide, then each column up to the block
// width is 5 wide.
void FillHandProgramSheet(Sheet& sheet, const TimetableSheetContext& context, EntityKind kind) {
  const std::vector<int> nos = ListedEntities(context.data, kind);
  sheet.SetColumnWidth(1, 9);
  for (int column = 2; column <= std::max(context.hours + 1, 8); ++column) {
    sheet.SetColumnWidth(column, 5);
  }
  int top = 1;
  for (int no : nos) {
    // Blocks stack downwards from row 1, each after a page break except the first, and each block
    // counts one export step.
    if (top > 1) sheet.AddPageBreakBefore(top);
    top += FillHandProgram(sheet, context, kind, no, top);
    if (context.step) context.step();
  }
}

}  // namespace orvanta::output
