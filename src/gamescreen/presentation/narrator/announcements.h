#pragma once

#include "game/parts/codes.h"

// What a shown play result does to the narrator's announcements.
namespace zephra::gamescreen {

// A result other than a ball, strike, foul, wild pitch, passed ball or balk
// ends the plate appearance for the narrator: a pinch hitter or runner may
// be announced again.
void ClearPlateAppearanceMarks(game::ResultCode result);

}  // namespace zephra::gamescreen
