#pragma once

#include <string>
#include <vector>

// The leader boards as report text.
namespace zephra::reports {

// `PrintLeaderBoards`: appends the boards checked in the board's print
// choices to `lines`, refilling the grids it writes (all but the two "+"
// boards, which are written as they stand). A board whose grid holds too
// few rows before its refill is left out.
void PrintLeaderBoards(std::vector<std::string>& lines);

// The "View/Print" button: saves the setup, writes the checked boards into
// the league's report file "ZVQ.txt" without loading a photo, and shows the
// report by the user's output mode. False, after telling the user, when the
// file cannot be written.
bool BuildLeaderReport();

}  // namespace zephra::reports
