/*
 * Names the game's colours as compile-time constants of red, green and blue, with `qualities` as a
 * list indexed by quality. `white` is not defined here and comes from the included header.
 */
#pragma once

#include "engine/base/color.h"

namespace ember::color {

// Also entry 1 of `qualities`, as `blue` is 2, `purple` 3, `orange` 4 and `red` 5, so a change to
// one of them recolours that quality too.
constexpr Color green{0, 255, 0};
constexpr Color green1{130, 215, 73};
constexpr Color blue{0, 0, 225};
constexpr Color blue2{0, 102, 255};
constexpr Color blue3{0, 191, 255};
constexpr Color purple{255, 0, 255};
constexpr Color purple2{153, 0, 255};
constexpr Color orange{255, 151, 0};
constexpr Color gold{255, 215, 0};
constexpr Color red{255, 0, 0};
constexpr Color yellow{255, 252, 180};

/// By quality, from the lowest.
constexpr Color qualities[] = {white, green, blue, purple, orange, red};

// The colours of equipment by quality; `whiteE` is a grey, not that of star 0.
constexpr Color whiteE{99, 99, 99};
constexpr Color greenE{19, 255, 19};
constexpr Color blueE{0, 153, 255};
constexpr Color purpleE{255, 51, 255};
constexpr Color orangeE{255, 204, 0};
// Has the value of `red` and `tlRed` but is a constant of its own: changing one leaves the others.
constexpr Color redE{255, 0, 0};

// The softer colours of running text.
constexpr Color tlGreen{130, 215, 73};
constexpr Color tlBlue1{76, 150, 232};
constexpr Color tlBlue2{0, 215, 255};
constexpr Color tlBlue3{95, 209, 230};
constexpr Color tlBlue4{86, 228, 255};
constexpr Color tlGold{221, 210, 113};
constexpr Color tlOrange1{241, 171, 60};
constexpr Color tlOrange2{232, 148, 0};
constexpr Color tlOrange3{255, 204, 0};
constexpr Color tlRed{255, 0, 0};
constexpr Color tlPurple1{255, 54, 255};
constexpr Color tlPurple2{219, 89, 219};
constexpr Color tlPurple3{162, 85, 255};
constexpr Color tlPurple4{199, 153, 255};
// A warm grey, with red at 199 against blue at 170, whereas `tlChatC2` is neutral.
constexpr Color tlGrey{199, 184, 170};
constexpr Color tlWhite{237, 237, 237};
constexpr Color tlChatC1{224, 0, 206};
constexpr Color tlChatC2{125, 125, 125};
constexpr Color tlChatC3{124, 113, 104};

} // namespace ember::color
