#include "output/layout_texts.h"
#include "output/list_table.h"
#include "output/print_layouts.h"

namespace orvanta {
namespace {

std::string ClassName(const SchoolData& data, int class_no) {
  const ClssType* clss = data.classes.Find(class_no);
  return clss ? clss->Clss.Text() : std::string();
}

// The teacher list: every teacher; the last column stays empty for the duty written by hand.
std::vector<std::string> TeacherListRow(const SchoolData& data, const TeacherType& teacher) {
  return {std::to_string(teacher.RecNo), FirstCharacters(teacher.Name.Text(), 21),
          teacher.Branch.Text(), ClassName(data, teacher.Clss), teacher.Edu.Text()};
}

// The guidance teachers list: the class teachers only.
std::vector<std::string> GuidanceListRow(const SchoolData& data, const TeacherType& teacher) {
  if (teacher.Clss <= 0) return {};
  return {std::to_string(teacher.RecNo), FirstCharacters(teacher.Name.Text(), 21),
          teacher.Branch.Text(), ClassName(data, teacher.Clss)};
}

// What distinguishes the two lists.
struct TeacherListKind {
  std::vector<TableColumn> columns;
  const char* title = nullptr;  // under the header; none when null
  // The texts of a teacher's row; none for a teacher the list leaves out.
  std::vector<std::string> (*row)(const SchoolData&, const TeacherType&);
};

// The page number under the rows of a page, centred on the page width.
void DrawPageNumber(PageCanvas& canvas, int page, int y) {
  canvas.DrawCentredText(0, canvas.PageWidth(), y, std::to_string(page));
}

void DrawTeacherTable(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units,
                      const TeacherListKind& kind) {
  const SchoolData& data = *request.data;
  const int x0 = units.w * request.settings.left_margin;
  const int y0 = units.w * request.settings.top_margin;
  const int rh = RoundUnits(4.0 / 3.0 * units.h * units.vs);
  ListTable table(canvas, request.settings, units, kind.columns, x0, rh);
  int y = DrawDocumentHeader(canvas, data.option, request.settings, units, y0);
  if (kind.title != nullptr) {
    table.Bold(true);
    canvas.DrawCentredText(0, canvas.PageWidth(), y, kind.title);
    table.Bold(false);
    y += 2 * rh;
  }
  int top = y;
  y = table.DrawTitles(y);
  int page = 1;
  for (const TeacherType& teacher : data.teachers) {
    const std::vector<std::string> texts = kind.row(data, teacher);
    if (texts.empty()) continue;
    if (y + 3 * rh >= canvas.PageHeight()) {
      table.DrawFrame(top, y);
      if (!canvas.Printing()) return;  // the preview shows the first page
      DrawPageNumber(canvas, page++, y + rh);
      canvas.NewPage();
      top = y0;
      y = table.DrawTitles(y0);
    }
    table.DrawRule(y);
    y = table.DrawRow(y, texts);
  }
  table.DrawFrame(top, y);
  // Every page of a document that runs over several pages carries its number, the last as well.
  if (page > 1) DrawPageNumber(canvas, page, canvas.PageHeight() - 2 * rh);
}

}  // namespace

void LayOutTeacherList(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units) {
  const TeacherListKind kind{{{"No", 4, true},
                              {"Adı Soyadı", 24},
                              {"Branşı", 14},
                              {"Snf.Öğr.", 12},
                              {"Sosyal Kulüp", 14},
                              {"Nöbet Günü ve Yeri", 19}},
                             nullptr,
                             &TeacherListRow};
  DrawTeacherTable(canvas, request, units, kind);
}

void LayOutGuidanceTeacherList(PageCanvas& canvas, const PrintRequest& request,
                               const LayoutUnits& units) {
  const TeacherListKind kind{
      {{"No", 5, true}, {"Adı Soyadı", 30}, {"Branşı", 15}, {"Rehberlik Sınıfı", 20}},
      "REHBER ÖĞRETMENLER LİSTESİ",
      &GuidanceListRow};
  DrawTeacherTable(canvas, request, units, kind);
}

}  // namespace orvanta
