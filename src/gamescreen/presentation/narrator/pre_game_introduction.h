#pragma once

#include <string>

// The announcer's introduction before a game's first pitch: the welcome,
// the occasion, the matchup, streaks, the starting pitchers, batters near a
// milestone and the weather.
namespace zephra::gamescreen {

// The introduction's text at the very start of a game (the visitors at bat
// in the first inning, nobody out or on, no run); empty at any other time.
// Its draws come from the display generator.
std::string ComposePreGameText();

}  // namespace zephra::gamescreen
