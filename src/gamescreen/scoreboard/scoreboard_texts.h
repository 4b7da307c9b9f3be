#pragma once

#include <string>

// The texts and numbers of the scoreboards that follow from the game's
// counts alone.
namespace zephra::gamescreen {

// The first inning of the nine columns: 1 for innings 1..9, 10 for 10..18,
// and so on up to 37; later innings keep the last window.
int FirstInningColumn(int inning);

// The small board's count box: half-inning, outs and count on three lines
// separated by carriage returns; a finished count (ball four, strike
// three) reads "0-0".
std::string SmallCountText(bool homeBatting, int inning, int outs, int balls, int strikes);

// How many of a group's lights are lit: the count, or none when it lies
// outside 0..`lights`.
int LitLights(int count, int lights);

}  // namespace zephra::gamescreen
