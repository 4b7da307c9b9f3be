#pragma once

#include "game/parts/fixed_line.h"

namespace zephra::engine {

// The elapsed time of the game from the pitches both sides have thrown, a
// little faster in older seasons and under the clock rule. Sets the hours,
// the minutes and their two-digit text, and `CurrentYear`.
void UpdateGameTime();

// Minutes 0..59 as two digits: "00", "05", "42".
game::FixedLine<2> MinutesText(int minutes);

// Whether the game time runs on this decision: always on the screen, in a
// game without it only from the last scheduled inning while the score
// differs or the home side bats; never on an internet remote.
bool GameTimeRuns();

}  // namespace zephra::engine
