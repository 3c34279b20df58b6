/*
 * Lays out a hand program page for a teacher, class or room. LayOutHandProgram fills a HandProgram
 * with the canvas, request and units, the entity kind from the print type, the left x and a 1.5 h
 * row step. DrawLetterCopy then stacks the header, reference block, letter text, signatures, week
 * grid and teacher footer, and each part returns the y below itself for the next one. A teacher
 * hand program with double print repeats the copy from half the page height; otherwise the lesson
 * list goes under the single copy.
 */
#include "duty/duty_assignments.h"
#include "output/layout_texts.h"
#include "output/lesson_list_layout.h"
#include "output/print_layouts.h"
#include "output/school_year_text.h"
#include "output/week_grid_layout.h"

namespace orvanta {
namespace {

// Everything a hand program's parts share.
struct HandProgram {
  PageCanvas& canvas;
  const PrintRequest& request;
  const LayoutUnits& units;
  EntityKind kind;
  // x0 and rh are set by LayOutHandProgram after construction and stay 0 until then.
  int x0 = 0;
  int rh = 0;  // 1.5 h

  const SchoolData& data() const { return *request.data; }
  const OptionType& option() const { return request.data->option; }
  int w() const { return units.w; }
  int h() const { return units.h; }
  // Resets the font name and size from the request settings on every call; only the weight
  // changes.
  void Bold(bool bold) const {
    canvas.SetFont(request.settings.font_name, request.settings.font_size, bold);
  }
};

// The teacher and class cases return directly, while the room case and any other kind fall through
// to the room lookup. A missing record leaves only the label.
std::string SubjectLine(const HandProgram& p) {
  const int no = p.request.entity_no;
  switch (p.kind) {
    case EntityKind::kTeacher: {
      const TeacherType* teacher = p.data().teachers.Find(no);
      return "Sayın  :  " + (teacher ? teacher->Name.Text() : std::string());
    }
    case EntityKind::kClass: {
      const ClssType* clss = p.data().classes.Find(no);
      return "Sınıfın Adı : " + (clss ? clss->Clss.Text() : std::string());
    }
    case EntityKind::kRoom:
      break;
  }
  const RoomType* room = p.data().rooms.Find(no);
  return "Derslik Adı : " + (room ? room->Room.Text() : std::string());
}

// Draws three bold rows, rh apart: number and date, subject, then the centred subject line.
// Returns y + 3 rh.
int DrawReferenceBlock(const HandProgram& p, int y) {
  PageCanvas& c = p.canvas;
  const DocumentTexts& texts = p.request.texts;
  p.Bold(true);
  c.DrawText(p.x0, y, "Sayı");
  c.DrawText(p.x0 + 6 * p.w(), y, ": " + texts.document_number);
  // The date starts 24 w left of the page's right edge.
  c.DrawText(c.PageWidth() - 24 * p.w(), y, "Tarih  :  " + texts.document_date);
  c.DrawText(p.x0, y + p.rh, "Konu");
  c.DrawText(p.x0 + 6 * p.w(), y + p.rh, ": Haftalık Ders Programı");
  c.DrawCentredText(0, c.PageWidth(), y + 2 * p.rh, SubjectLine(p));
  p.Bold(false);
  return y + 3 * p.rh;
}

int DrawLetter(const HandProgram& p, int y) {
  const std::string lines[] = {
      "     " + SchoolYearText(p.request.today) + "  Öğretim Yılında  " +
          p.request.texts.application_date +
          "  tarihinden itibaren uygulanacak programda haftalık ders dağılımınız ve",
      "nöbet göreviniz aşağıya çıkartılmıştır.",
      "     Bilgilerinizi ve gereğini rica eder başarılar dilerim."};
  for (int i = 0; i < 3; ++i) p.canvas.DrawText(p.x0, y + i * p.rh, lines[i]);
  return y + 3 * p.rh;
}

// The first signature is centred in a 40 w area flush with the right edge. A second one, drawn
// only when its name is non-empty, is centred in a 40 w area starting 70 w from the right, so the
// two centres are 30 w apart. The return advances 4 h, independent of rh.
int DrawSignatures(const HandProgram& p, int y) {
  PageCanvas& c = p.canvas;
  const OptionType& o = p.option();
  const int width = 40 * p.w();
  const int first_left = c.PageWidth() - width;
  c.DrawCentredText(first_left, width, y, o.signature1_name.Text());
  c.DrawCentredText(first_left, width, y + p.rh, o.signature1_title.Text());
  if (!o.signature2_name.Text().empty()) {
    const int second_left = c.PageWidth() - 70 * p.w();
    c.DrawCentredText(second_left, width, y, o.signature2_name.Text());
    c.DrawCentredText(second_left, width, y + p.rh, o.signature2_title.Text());
  }
  return y + 4 * p.h();
}

std::string ClassNameOf(const SchoolData& data, int class_no) {
  const ClssType* clss = data.classes.Find(class_no);
  return clss ? clss->Clss.Text() : std::string();
}

int DrawTeacherFooter(const HandProgram& p, const TeacherType& teacher, int y) {
  PageCanvas& c = p.canvas;
  const int step = p.rh;
  // Values start one w past the width of this label in the current font, so every value shares one
  // x.
  const int values_x = p.x0 + p.w() + c.TextWidth("Nöbet Yeri ve Günü");
  // Duties are read from a calendar built on the request's date.
  const DayCalendar calendar(p.request.today);
  const std::pair<const char*, std::string> rows[] = {
      {"Toplam Ders Saati", std::to_string(teacher.LET)},
      {"Sınıf Öğretmenliği", ClassNameOf(p.data(), teacher.Clss)},
      {"Sosyal Kulubü", teacher.Edu.Text()},
      {"Nöbet Yeri ve Günü",
       DutyText(p.data(), teacher, calendar, p.request.texts.application_date)}};
  for (int i = 0; i < 4; ++i) {
    c.DrawText(p.x0, y + i * step, rows[i].first);
    c.DrawText(values_x, y + i * step, ": " + rows[i].second);
  }
  const int box_width = 30 * p.w();
  // This works out to PageWidth - 40 w, so the 30 w box ends 10 w left of the page edge; x0
  // cancels out.
  const int box_left = p.x0 + (c.PageWidth() - p.x0 - 10 * p.w()) - box_width;
  c.DrawCentredText(box_left, box_width, y + step, "Aslını Aldım");
  c.DrawCentredText(box_left, box_width, y + 2 * step, "....../....../............");
  // The four label rows span four steps from y, but the return advances only 3 steps plus h/2.
  return y + p.h() / 2 + 3 * step;
}

int DrawWeekGrid(const HandProgram& p, int y) {
  // Days run across only for teachers whose days_direction is 1; classes and rooms always use the
  // vertical grid.
  const bool days_across = p.kind == EntityKind::kTeacher && p.request.settings.days_direction == 1;
  if (days_across) return DrawWeekDaysHorizontal(p.canvas, p.request, p.units, p.x0, y);
  return DrawWeekDaysVertical(p.canvas, p.request, p.units, p.kind, p.x0, y);
}

// Steps 1 to 6 of the letter: header, reference block, the teacher's letter text, signatures,
// week grid and the teacher's footer. Returns the y below them.
int DrawLetterCopy(const HandProgram& p, int y) {
  y = DrawDocumentHeader(p.canvas, p.option(), p.request.settings, p.units, y);
  y = DrawReferenceBlock(p, y);
  // The teacher is looked up only for the teacher kind. A missing record drops both the letter
  // text and the footer.
  const TeacherType* teacher =
      p.kind == EntityKind::kTeacher ? p.data().teachers.Find(p.request.entity_no) : nullptr;
  if (teacher) y = DrawLetter(p, y);
  y = DrawSignatures(p, y);
  y = DrawWeekGrid(p, y);
  if (teacher) y = DrawTeacherFooter(p, *teacher, y);
  return y;
}

}  // namespace

int DrawDocumentHeader(PageCanvas& canvas, const OptionType& option, const PrintSettings& settings,
                       const LayoutUnits& units, int y) {
  // Computes its own 1.5 h step because it has no HandProgram. Draws three bold centred option
  // header lines and returns y + h + 3 rows.
  const int rh = RoundUnits(1.5 * units.h);
  canvas.SetFont(settings.font_name, settings.font_size, true);
  for (int i = 0; i < 3; ++i) {
    canvas.DrawCentredText(0, canvas.PageWidth(), y + i * rh, option.header_lines[i].Text());
  }
  canvas.SetFont(settings.font_name, settings.font_size, false);
  return y + units.h + 3 * rh;
}

void LayOutHandProgram(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units) {
  HandProgram p{canvas, request, units, EntityKindOf(request.print_type)};
  // The left margin counts in w units; for example, a margin of 5 gives x0 = 5 w.
  p.x0 = units.w * request.settings.left_margin;
  p.rh = RoundUnits(1.5 * units.h);
  // The top margin counts rows of h times vs, rounded. Example: h 10 and vs 1.2 give 12 per row,
  // so a margin of 3 gives y0 = 36.
  const int y0 = RoundUnits(units.h * units.vs) * request.settings.top_margin;
  const int y = DrawLetterCopy(p, y0);
  const bool two_copies =
      request.print_type == kTeacherHandProgram && request.settings.double_print;
  if (two_copies) {
    DrawLetterCopy(p, canvas.PageHeight() / 2 + y0);
    return;
  }
  DrawLessonList(canvas, request.settings, units,
                 LessonListOf(*request.data, p.kind, request.entity_no), p.x0, y);
}

}  // namespace orvanta
