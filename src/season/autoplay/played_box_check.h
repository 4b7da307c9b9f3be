#pragma once

#include <string>
#include <vector>

// Whether the schedule and the league's files agree on the games played: a
// game the schedule holds as played names its box-score file, which a
// posting writes with everything else of the game.
namespace zephra::season {

// The games held as played whose box-score file is missing from the league
// folder, in schedule order.
std::vector<int> PlayedGamesWithoutBox();

// The message naming them; empty when there are none.
std::string PlayedGamesWithoutBoxText(const std::vector<int>& games);

}  // namespace zephra::season
