/*
 * Names the colours of the week-grid slots, their frames and their markers. The focused slot gets
 * kFocusYellow and a dialog's framed slot gets kGreen. A closed slot is kLightRed on the teacher
 * screen and kRed on the other screens. A slot holding a class lesson with spr above 0 is kMaroon.
 */
#pragma once

// The colours of the timetable week grids, named as the screens speak of them.

#include "app/grid_model.h"

namespace orvanta::week_colours {

using screens::GridColor;

inline constexpr GridColor kWhite = GridColor::Rgb(255, 255, 255);
inline constexpr GridColor kBlack = GridColor::Rgb(0, 0, 0);
inline constexpr GridColor kDarkGrey = GridColor::Rgb(96, 96, 96);
inline constexpr GridColor kLightGreen = GridColor::Rgb(204, 255, 204);
inline constexpr GridColor kPurple = GridColor::Rgb(128, 0, 128);
inline constexpr GridColor kMagenta = GridColor::Rgb(255, 0, 255);
inline constexpr GridColor kSilver = GridColor::Rgb(192, 192, 192);
inline constexpr GridColor kOrange = GridColor::Rgb(255, 165, 0);
inline constexpr GridColor kLightRed = GridColor::Rgb(255, 160, 160);
inline constexpr GridColor kRed = GridColor::Rgb(240, 64, 64);
inline constexpr GridColor kYellow = GridColor::Rgb(255, 255, 0);
inline constexpr GridColor kGrey = GridColor::Rgb(150, 150, 150);
inline constexpr GridColor kMaroon = GridColor::Rgb(128, 0, 0);
inline constexpr GridColor kBlue = GridColor::Rgb(0, 0, 255);
inline constexpr GridColor kOlive = GridColor::Rgb(128, 128, 0);
inline constexpr GridColor kGreen = GridColor::Rgb(0, 160, 0);
inline constexpr GridColor kFocusYellow = GridColor::Rgb(255, 210, 0);

}  // namespace orvanta::week_colours
