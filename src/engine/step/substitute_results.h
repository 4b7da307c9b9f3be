#pragma once

#include "engine/game/codes.h"

namespace zephra::engine {

// Plays a result whose own resolver is still to come as the built result
// that stands for it (a hit batsman as a walk, an error as its out, a
// wild pitch as a ball), with the current play's code
// becoming that result's; or as no play at all (pickoffs, balks, the
// hidden ball), the code kept. A code that stands for nothing plays nothing.
void PlaySubstituteOf(ResultCode code);

}  // namespace zephra::engine
