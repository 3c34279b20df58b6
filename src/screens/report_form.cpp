/*
 * Builds, once at construction, a six-column list of class lessons that have at least one teacher
 * and fewer placed hours than weekly hours. On OK, Apply stores the selected row's class-lesson
 * number for the caller to read through chosen_common_no.
 */
#include "screens/report_form.h"

#include <utility>
#include <vector>

#include "definitions/class_lesson_lists.h"
#include "engine/class_lesson_members.h"
#include "screens/timetable_screen.h"

namespace orvanta {

TReportForm::TReportForm(AppContext& app)
    : EditDialog(app, kFormName, kCaption, "", DialogLayout{640, 420}),
      commons_({{"Sınıf", 70},
                {"Dersin Adı", 160},
                {"Öğretmen", 150},
                {"Derslik", 90},
                {"H", 28, screens::GridAlign::kRight},
                {"K", 28, screens::GridAlign::kRight}}) {
  std::vector<ListRow> rows;
  for (const CommonType& common : app.data.commons) {
    // Fully placed lessons (Pt >= Wl) and teacherless ones are left out; "K" then shows the
    // unplaced hours, e.g. Wl 4 and Pt 1 give 3.
    if (common.Pt >= common.Wl || MemberCount(common.TX) == 0) continue;
    ListRow row;
    row.no = common.No;
    row.cells = {ClassNamesCell(app.data, common),
                 TextCell(LessonName(app.data, common.Le)),
                 NamesCell(TeacherLines(app.data, common, false)),
                 NamesCell(RoomLines(app.data, common)),
                 NumberCell(common.Wl),
                 NumberCell(common.Wl - common.Pt)};
    // Height follows the class names only, with at least one line even when there are none.
    row.lines = std::max<int>(1, static_cast<int>(row.cells[0].lines.size()));
    rows.push_back(std::move(row));
  }
  commons_.SetRows(std::move(rows));
}

std::string TReportForm::GridCaption() const {
  return "Yerleşmeyen ders sayısı: " + std::to_string(commons_.rows().size()) +
         "  (yazdırma sonraki bir sürümde)";
}

bool TReportForm::Apply() {
  // SelectedNo is 0 when no row is selected, so false means nothing was chosen.
  chosen_ = commons_.SelectedNo();
  return chosen_ > 0;
}

}  // namespace orvanta
