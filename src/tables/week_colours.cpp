/*
 * Paints one teacher slot by applying colour rules in sequence, each later rule overwriting the
 * background.
 */
#include "tables/week_colours.h"

namespace orvanta {

void PaintTeacherSlot(const SchoolData& data, const TeacherType& teacher, int d, int h,
                      screens::GridCell& cell) {
  using namespace week_colours;
  cell.background = kLightGreen;
  cell.text = kBlack;
  const CommonType* common = data.commons.Find(teacher.Cm(d, h));
  if (common && common->TX > 1) {
    cell.background = kPurple;
    cell.text = kWhite;
  }
  // Only the purple and maroon rules change the text colour, so a closed slot of a joint lesson
  // has white text on light red.
  if (!teacher.Mv(d, h)) cell.background = kLightRed;
  if (!teacher.Lm(d, h)) cell.background = kGrey;
  if (common && common->spr > 0) {
    cell.background = kMaroon;
    cell.text = kWhite;
  }
}

}  // namespace orvanta
