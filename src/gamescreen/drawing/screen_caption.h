#pragma once

#include <string>

// The texts of the game window's caption.
namespace zephra::gamescreen {

// The date label: "May 1 - Day" or "- Night" after the month and day.
std::string DateCaption();

// The park's name as the caption shows it (park 0 counts as 1).
std::string ParkCaptionName();

// How a park factor byte reads in the caption: "0" for 100, "-3" for 97,
// "+4" for 104.
std::string ParkEffectText(int factorByte);

// The window caption: the double header's game, both clubs with their
// records outside the playoffs, the date, the playoff game, the park, the
// first game's result, the weather and, with park effects on, the park's
// factors.
std::string GameWindowCaption();

}  // namespace zephra::gamescreen
