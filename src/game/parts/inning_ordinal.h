#pragma once

#include "game/parts/fixed_line.h"

namespace zephra::game {

// The inning as the play-by-play names it: "1st", "2nd", "3rd", "4th" ...
// "21st" .. "63rd"; every inning from 64 on ends in "th".
FixedLine<4> InningOrdinal(int inning);

}  // namespace zephra::game
