#pragma once

#include <string_view>

// The banner that flashes in the home team's colours over the scoreboard
// after a home run by the home side: drawn once when it starts, redrawn
// with its colours swapped on each of six ticks of its 333 ms timer, and
// hidden on the seventh.
namespace zephra::gamescreen {

inline constexpr int kHomeRunTimerInterval = 333;

// Draws the banner with `HomeRunBannerText`; a redraw while it shows swaps
// its colours.
void DisplayScoreboardHomeRunPicture();

// The timer's tick.
void ScoreBoardHomeRunTimer_Timer();

// Starts the banner for a home run when the option is on, the home side
// bats and no banner is showing; false when it does not start.
bool StartHomeRunBanner(std::string_view text);

}  // namespace zephra::gamescreen
