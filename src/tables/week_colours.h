#pragma once

// The colours of the week grids this folder's dialogs show, and the painting of a teacher's slot
// without a selected class lesson (the arrangement dialog's week).

#include "app/grid_model.h"
#include "data/school_data.h"

namespace orvanta {
namespace week_colours {

using screens::GridColor;
inline constexpr GridColor kWhite = GridColor::Rgb(255, 255, 255);
inline constexpr GridColor kBlack = GridColor::Rgb(0, 0, 0);
inline constexpr GridColor kLightGreen = GridColor::Rgb(204, 255, 204);
inline constexpr GridColor kPurple = GridColor::Rgb(128, 0, 128);
inline constexpr GridColor kLightRed = GridColor::Rgb(255, 160, 160);
inline constexpr GridColor kRed = GridColor::Rgb(240, 64, 64);
inline constexpr GridColor kGrey = GridColor::Rgb(128, 128, 128);
inline constexpr GridColor kMaroon = GridColor::Rgb(128, 0, 0);
inline constexpr GridColor kSkyBlue = GridColor::Rgb(166, 202, 240);

}  // namespace week_colours

// The background and text colour of the teacher's slot (d, h), a later rule winning: light green;
// a joint lesson (more than one teacher) purple with white text; a closed or fixed slot (Mv
// false) light red; outside the teacher's lesson area (Lm false) grey; a class lesson with a
// fixed position (spr above 0) maroon with white text.
void PaintTeacherSlot(const SchoolData& data, const TeacherType& teacher, int d, int h,
                      screens::GridCell& cell);

}  // namespace orvanta
