#pragma once

#include <string>
#include <vector>

// The leader boards as the quick league report and the web site print them:
// replay statistics, the top 10 of each main list and the top 5 of each
// category, for the teams of one league or both.
namespace zephra::reports {

// Marks the teams of `filter` in `TeamSelectFlags`: 1 league 1, 2 league 2,
// any other value every team.
void SelectFilterTeams(int filter);

// The leader boards' text: the batting boards (main list and "+"
// categories) and/or the pitching boards, ranked over the board's
// candidates.
std::vector<std::string> LeaderBoardLines(bool batting, bool pitching, int filter);

}  // namespace zephra::reports
