#pragma once

#include <string>
#include <vector>

// `DisplayFielding`: the "Fielding" kind of the team printout.
namespace zephra::reports {

// For team `CurrentTeam` in side 1 and stat set `StatSet`: the title, then
// for each position 1..9 its heading and its players, best fielding
// percentage first, with runs saved against the league's rate in the
// replay set.
void DisplayFielding(std::vector<std::string>& out);

}  // namespace zephra::reports
