#pragma once

#include <string>
#include <vector>

// The league's best single games as text: the players' top performances
// from "BbTop" and the teams' highs and lows from the played games.
namespace zephra::shell {

// "Top Performances - Player": ten slots of each printed list of a cleaned
// copy of the table (the file is not written); a slot with no value, a
// team or opponent outside 1..80 or no month is left out.
std::vector<std::string> TopPerformancesPlayerLines();

// "Top Performances - Team": the played games read again, the "High - Team"
// lists over every game, ten entries in each both-teams list.
std::vector<std::string> TopPerformancesTeamLines();

}  // namespace zephra::shell
